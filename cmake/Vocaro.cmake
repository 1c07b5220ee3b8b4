# Compiler settings and target helpers shared by every folder.

# Declarations for Windows 2000 and later, wide text everywhere.
add_compile_definitions(_WIN32_WINNT=0x0500 WINVER=0x0500 UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN)
add_compile_options(-Wall -Wextra)
# Static runtime: the programs need only system DLLs.
add_link_options(-static -static-libgcc -static-libstdc++)

# Reproducible binaries: two builds of one commit, in any two folders at any
# two times, give the same bytes. No link time in the PE headers, and the
# source and build folders written as "." and "build" wherever the compiler
# would name them (debug information, __FILE__).
add_link_options(-Wl,--no-insert-timestamp)
add_compile_options(
  "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>"
  "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${CMAKE_BINARY_DIR}=build>")

# Settings for code that ships: no exceptions, no RTTI; a program carries no
# symbol table (static libraries ignore link options).
function(vocaro_shipped_code target)
  target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-fno-exceptions -fno-rtti>)
  target_link_options(${target} PRIVATE -s)
endfunction()

# A static library of the system (core, framework, skin, ...).
function(vocaro_library name)
  add_library(${name} STATIC ${ARGN})
  vocaro_shipped_code(${name})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
endfunction()

# A shipped Windows GUI program with a wide entry point. Its imports are audited.
function(vocaro_program name)
  add_executable(${name} WIN32 ${ARGN})
  vocaro_shipped_code(${name})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_link_options(${name} PRIVATE -municode)
  set_property(GLOBAL APPEND PROPERTY VOCARO_AUDITED_TARGETS ${name})
endfunction()

# Marks a target (a stand-in or library that runs on the target) for the import audit.
function(vocaro_audit target)
  set_property(GLOBAL APPEND PROPERTY VOCARO_AUDITED_TARGETS ${target})
endfunction()

# The import audit: no shipped binary imports what 32-bit Windows 2000 lacks.
function(vocaro_add_import_audit)
  get_property(targets GLOBAL PROPERTY VOCARO_AUDITED_TARGETS)
  set(files)
  foreach(t IN LISTS targets)
    list(APPEND files "$<TARGET_FILE:${t}>")
  endforeach()
  if(files)
    add_test(NAME import_audit
             COMMAND "${PROJECT_SOURCE_DIR}/scripts/check-imports" ${files})
  endif()
endfunction()

include("${CMAKE_CURRENT_LIST_DIR}/GdiplusAtRunTime.cmake")
