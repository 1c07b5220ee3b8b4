# Tests of the installer system layer: system detection, package layout, the
# package libraries, extraction and certificate import, the start entry and
# program control.
add_library(installer_system_test_support STATIC
  ${CMAKE_CURRENT_LIST_DIR}/SystemTestSupport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Probe.cpp)
target_include_directories(installer_system_test_support PUBLIC "${CMAKE_CURRENT_LIST_DIR}"
                           "${PROJECT_SOURCE_DIR}")
target_compile_definitions(installer_system_test_support PRIVATE
                           VOCARO_PACKAGE_STAGE="${VOCARO_PACKAGE_STAGE}")
target_link_libraries(installer_system_test_support PUBLIC vocaro_installer_files
                      vocaro_test_support)

set(package_libraries VocaroRes2000XP VocaroResVista7x86 VocaroResVista7x64)

vocaro_test(installer_system_info_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/SystemInfoTest.cpp
            LIBS installer_system_test_support)
vocaro_test(installer_package_layout_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/PackageLayoutTest.cpp
            LIBS installer_system_test_support)
vocaro_test(installer_package_library_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/PackageLibraryTest.cpp
            LIBS installer_system_test_support)
vocaro_test(installer_package_extractor_test
            SOURCES ${CMAKE_CURRENT_LIST_DIR}/PackageExtractorTest.cpp
            LIBS installer_system_test_support)
# A link to another folder, which Wine shows as a reparse point, made around the run.
vocaro_test(installer_temporary_folder_test
            SOURCES ${CMAKE_CURRENT_LIST_DIR}/TemporaryFolderTest.cpp
            WRAPPER ${CMAKE_CURRENT_LIST_DIR}/with-folder-link
            LIBS installer_system_test_support advapi32)
vocaro_test(installer_certificate_import_test PREFIX winxp
            SOURCES ${CMAKE_CURRENT_LIST_DIR}/CertificateImportTest.cpp
            LIBS installer_system_test_support installer_run_support)
vocaro_test(installer_startup_entry_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/StartupEntryTest.cpp
            LIBS installer_system_test_support)
vocaro_test(installer_program_control_test
            SOURCES ${CMAKE_CURRENT_LIST_DIR}/ProgramControlTest.cpp
            LIBS installer_system_test_support)
foreach(system 7 5 64)
  set(prefix main)
  if(system STREQUAL 5)
    set(prefix winxp)
  elseif(system STREQUAL 64)
    set(prefix win64)
  endif()
  vocaro_test(installer_running_system_${prefix}_test PREFIX ${prefix}
              SOURCES ${CMAKE_CURRENT_LIST_DIR}/RunningSystemTest.cpp
              LIBS installer_system_test_support)
  target_compile_definitions(installer_running_system_${prefix}_test PRIVATE EXPECT_SYSTEM=${system})
endforeach()
foreach(test installer_package_library_test installer_package_extractor_test
        installer_certificate_import_test installer_running_system_main_test
        installer_running_system_winxp_test installer_running_system_win64_test)
  add_dependencies(${test} ${package_libraries})
endforeach()
foreach(test installer_startup_entry_test installer_program_control_test
        installer_package_extractor_test)
  add_dependencies(${test} installer_test_probe)
endforeach()
