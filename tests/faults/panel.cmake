# The control panel under faults: a long run (no leak per paint, tick or
# click), hostile data in the store (panel and tray), and a build with a
# broken skin.
add_library(panel_fault_support STATIC PanelFaultSupport.cpp)
target_include_directories(panel_fault_support PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
target_link_libraries(panel_fault_support PUBLIC panel_test_support psapi gdi32 user32)

# The short form; scripts/faults-long runs the same program for ten minutes.
vocaro_test(faults_panel_long_run_test SOURCES PanelLongRunTest.cpp LIBS panel_fault_support
            TIMEOUT 300)
add_dependencies(faults_panel_long_run_test VocaroCPL VocaroDriver VocaroDevice)
