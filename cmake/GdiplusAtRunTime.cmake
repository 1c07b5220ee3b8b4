# GDI+ as the programs link it. Tests and benchmarks import gdiplus.dll
# directly. A shipped program that loads it at run time (the control panel:
# Windows 2000 has no GDI+ of its own) is marked with vocaro_gdiplus_at_run_time
# and links a delay-load import library of it instead, so that it starts
# without gdiplus.dll and can say what is missing before its first GDI+ call.
# Libraries that call GDI+ link vocaro_gdiplus, which picks one of the two
# for the program being linked.

find_library(VOCARO_GDIPLUS_IMPORT_LIBRARY gdiplus REQUIRED)
find_program(VOCARO_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT VOCARO_PYTHON3)
  find_program(VOCARO_PYTHON3 python3 REQUIRED)
endif()

set(_gdiplus_delayed "${CMAKE_BINARY_DIR}/gdiplus-delay-load/libgdiplus_delayed.a")
add_custom_command(
  OUTPUT "${_gdiplus_delayed}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/gdiplus-delay-load"
  COMMAND "${VOCARO_PYTHON3}" "${PROJECT_SOURCE_DIR}/cmake/delay-import.py" library
          "${CMAKE_NM}" "${CMAKE_DLLTOOL}" "${VOCARO_GDIPLUS_IMPORT_LIBRARY}" gdiplus.dll
          "${_gdiplus_delayed}"
  DEPENDS "${PROJECT_SOURCE_DIR}/cmake/delay-import.py" "${PROJECT_SOURCE_DIR}/scripts/lib/pe_image.py"
          "${VOCARO_GDIPLUS_IMPORT_LIBRARY}"
  COMMENT "Delay-load import library of gdiplus.dll"
  VERBATIM)
add_custom_target(vocaro_gdiplus_delayed DEPENDS "${_gdiplus_delayed}")

add_library(vocaro_gdiplus INTERFACE)
target_link_libraries(vocaro_gdiplus INTERFACE
  "$<IF:$<BOOL:$<TARGET_PROPERTY:VOCARO_GDIPLUS_AT_RUN_TIME>>,${_gdiplus_delayed},gdiplus>")

# Gives `program`, which links delay-load import libraries, the delay-load
# import directory in its header that the linker leaves empty (the tools that
# list its imports, and the import audit, read it).
function(vocaro_delay_import_directory program)
  target_sources(${program} PRIVATE "${PROJECT_SOURCE_DIR}/cmake/delay-import-end.c")
  set(link_map "${CMAKE_CURRENT_BINARY_DIR}/${program}.map")
  target_link_options(${program} PRIVATE "LINKER:-Map=${link_map}")
  add_custom_command(TARGET ${program} POST_BUILD
    COMMAND "${VOCARO_PYTHON3}" "${PROJECT_SOURCE_DIR}/cmake/delay-import.py" directory
            "$<TARGET_FILE:${program}>" "${link_map}"
    VERBATIM)
endfunction()

# Makes `program` delay-load gdiplus.dll; it must load the DLL itself before
# its first GDI+ call, so that a missing one is a message and not a crash.
function(vocaro_gdiplus_at_run_time program)
  set_target_properties(${program} PROPERTIES VOCARO_GDIPLUS_AT_RUN_TIME ON)
  add_dependencies(${program} vocaro_gdiplus_delayed)
  vocaro_delay_import_directory(${program})
endfunction()
