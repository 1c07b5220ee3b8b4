# The real installer against broken package libraries, locked and running
# program files, install folders it cannot make, Program Files paths close to
# 260 characters, and a window closed while it works.

# Vista/7 package libraries for the faults, made from the package's own
# resource script and stage: FaultResNo<id>.dll lacks one id; FaultResCut*.dll
# are VocaroResVista7x86.dll cut short (inside its headers, in the middle, and
# the last bytes of its last resource).
set(fault_libraries)
file(STRINGS "${PROJECT_SOURCE_DIR}/package/VocaroResVista7.rc" package_rc_lines)
set(stage_files Vocaro_Vista7.inf vocaro.cat Vocaro.sys VocaroCPL.exe VocaroTray.exe)
list(TRANSFORM stage_files PREPEND "${VOCARO_PACKAGE_STAGE}/")
foreach(id 101 104)
  set(rc "${CMAKE_CURRENT_BINARY_DIR}/FaultResNo${id}.rc")
  set(text "// The Vista/7 package without resource ${id}.\n")
  foreach(line IN LISTS package_rc_lines)
    if(line MATCHES "^[0-9]+ BIN" AND NOT line MATCHES "^${id} ")
      string(APPEND text "${line}\n")
    endif()
  endforeach()
  file(WRITE "${rc}.in" "${text}")
  configure_file("${rc}.in" "${rc}" COPYONLY)
  set(name FaultResNo${id})
  add_library(${name} SHARED "${rc}")
  add_dependencies(${name} vocaro_package_files)
  target_include_directories(${name} PRIVATE "${VOCARO_PACKAGE_STAGE}")
  set_source_files_properties("${rc}" PROPERTIES OBJECT_DEPENDS "${stage_files}")
  set_target_properties(${name} PROPERTIES PREFIX "" LINKER_LANGUAGE C
                        RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin/faults")
  target_link_options(${name} PRIVATE -nostdlib -s -Wl,-e,0 -Wl,--no-insert-timestamp
                      -Wl,--disable-dynamicbase -Wl,--subsystem,windows)
  list(APPEND fault_libraries ${name})
endforeach()

set(cut_dir "${CMAKE_BINARY_DIR}/bin/faults")
set(cut_outputs)
foreach(cut header:200 half:half tail:16)
  string(REPLACE ":" ";" cut "${cut}")
  list(GET cut 0 label)
  list(GET cut 1 amount)
  set(output "${cut_dir}/FaultResCut-${label}.dll")
  # A number keeps that many bytes; "half" keeps half; the tail case drops the last bytes.
  if(label STREQUAL "tail")
    set(keep "len(d)-${amount}")
  elseif(amount STREQUAL "half")
    set(keep "len(d)//2")
  else()
    set(keep "${amount}")
  endif()
  add_custom_command(OUTPUT "${output}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${cut_dir}"
    COMMAND "${VOCARO_PYTHON3}" -c
            "import sys; d=open(sys.argv[1],'rb').read(); open(sys.argv[2],'wb').write(d[:${keep}])"
            "$<TARGET_FILE:VocaroResVista7x86>" "${output}"
    DEPENDS VocaroResVista7x86
    VERBATIM)
  list(APPEND cut_outputs "${output}")
endforeach()
add_custom_target(faults_installer_data DEPENDS ${cut_outputs})
add_dependencies(faults_installer_data ${fault_libraries})

set(fault_installer_programs vocaro_release VocaroInstaller VocaroRes2000XP VocaroResVista7x86
    VocaroResVista7x64 VocaroDriver installer_test_probe faults_installer_data)

add_library(faults_installer_support STATIC InstallerMachineState.cpp)
target_link_libraries(faults_installer_support PUBLIC installer_run_support
                      installer_system_test_support)
target_include_directories(faults_installer_support PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")

vocaro_test(faults_installer_test TIMEOUT 240
            SOURCES InstallerFaultsTest.cpp LIBS faults_installer_support)
vocaro_test(faults_installer_close_test TIMEOUT 120
            SOURCES InstallerCloseTest.cpp LIBS faults_installer_support)
vocaro_test(faults_installer_close_winxp_test PREFIX winxp TIMEOUT 120
            SOURCES InstallerCloseTest.cpp LIBS faults_installer_support)
target_compile_definitions(faults_installer_close_winxp_test PRIVATE INSTALLER_TEST_XP)
foreach(test faults_installer_test faults_installer_close_test faults_installer_close_winxp_test)
  add_dependencies(${test} ${fault_installer_programs})
endforeach()
