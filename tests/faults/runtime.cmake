# The programs at run time under faults: the device failing in the middle of
# a push, the control panel and the tray writing the store at the same time,
# rapid plug cycles, and the tray started from a folder with a long path. The
# long cases run a short form here; scripts/faults-runtime runs the full form
# (VOCARO_FAULTS_FULL=1).
add_library(faults_runtime_support STATIC RuntimeSupport.cpp)
target_include_directories(faults_runtime_support PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
target_link_libraries(faults_runtime_support PUBLIC panel_test_support faults_process_counts
                      tray_test_support vocaro_test_support standin_client)

vocaro_test(faults_runtime_vanish_test SOURCES RuntimeVanishTest.cpp
            LIBS faults_runtime_support TIMEOUT 600)
add_dependencies(faults_runtime_vanish_test VocaroCPL VocaroTray VocaroDriver VocaroDevice)

vocaro_test(faults_runtime_concurrent_write_test SOURCES RuntimeConcurrentWriteTest.cpp
            LIBS faults_runtime_support vocaro_core TIMEOUT 900)
add_dependencies(faults_runtime_concurrent_write_test VocaroCPL VocaroTray VocaroDriver VocaroDevice)

vocaro_test(faults_runtime_plug_cycle_test SOURCES RuntimePlugCycleTest.cpp
            LIBS faults_runtime_support TIMEOUT 900)
add_dependencies(faults_runtime_plug_cycle_test VocaroCPL VocaroTray VocaroDriver VocaroDevice)

vocaro_test(faults_runtime_long_path_test SOURCES RuntimeLongPathTest.cpp
            LIBS faults_runtime_support TIMEOUT 300)
add_dependencies(faults_runtime_long_path_test VocaroTray VocaroCPL TrayStandinPanel VocaroDriver
                 VocaroDevice)
