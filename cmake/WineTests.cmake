# Test programs run under Wine, each inside a private prefix of this build.

set(VOCARO_WINE_DIR "${CMAKE_BINARY_DIR}/wine")

# doctest is given to the cross compiler alone, never /usr/include as a whole.
set(VOCARO_DOCTEST_INCLUDE "${CMAKE_BINARY_DIR}/doctest-include")
file(MAKE_DIRECTORY "${VOCARO_DOCTEST_INCLUDE}/doctest")
file(CREATE_LINK /usr/include/doctest/doctest.h
     "${VOCARO_DOCTEST_INCLUDE}/doctest/doctest.h" SYMBOLIC)

add_library(doctest_main OBJECT "${PROJECT_SOURCE_DIR}/tests/doctest_main.cpp")
target_include_directories(doctest_main PUBLIC "${VOCARO_DOCTEST_INCLUDE}" "${PROJECT_SOURCE_DIR}")
target_compile_definitions(doctest_main PUBLIC DOCTEST_CONFIG_NO_MULTITHREADING)

# vocaro_wine_prefix(NAME [LANGUAGE l] [VERSION v] [ARCH a] [DPI n])
# Declares a prefix that tests can ask for; its language is a row of
# tests/languages.txt (main when not given). The fixture prefix_NAME (a prefix
# made before its first test and ended after its last) is defined when the
# first test asks for it, so a prefix no test uses is never made.
function(vocaro_wine_prefix name)
  cmake_parse_arguments(P "" "LANGUAGE;VERSION;ARCH;DPI" "" ${ARGN})
  if(NOT P_LANGUAGE)
    set(P_LANGUAGE main)
  endif()
  get_property(known GLOBAL PROPERTY VOCARO_LANGUAGE_DEFINITIONS_${P_LANGUAGE} SET)
  if(NOT known)
    message(FATAL_ERROR "no language ${P_LANGUAGE} in tests/languages.txt")
  endif()
  set(opts --language ${P_LANGUAGE})
  if(P_VERSION)
    list(APPEND opts --version ${P_VERSION})
  endif()
  if(P_ARCH)
    list(APPEND opts --arch ${P_ARCH})
  endif()
  if(P_DPI)
    list(APPEND opts --dpi ${P_DPI})
  endif()
  set_property(GLOBAL PROPERTY VOCARO_PREFIX_OPTIONS_${name} "${opts}")
  set_property(GLOBAL PROPERTY VOCARO_PREFIX_LANGUAGE_${name} ${P_LANGUAGE})
  set_property(GLOBAL PROPERTY VOCARO_PREFIX_DECLARED_${name} TRUE)
endfunction()

# The languages of the prefixes, one row each of tests/languages.txt: each row
# declares the prefix of its name and gives the programs built for that prefix
# what the row expects there (tests/support/PrefixLanguage.h reads it).
set(VOCARO_LANGUAGES_FILE "${PROJECT_SOURCE_DIR}/tests/languages.txt")
set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             "${VOCARO_LANGUAGES_FILE}")
file(STRINGS "${VOCARO_LANGUAGES_FILE}" _vocaro_language_rows REGEX "^[^#]*[|]")
set(VOCARO_LANGUAGES)
foreach(row IN LISTS _vocaro_language_rows)
  string(REPLACE "|" ";" fields "${row}")
  set(values)
  foreach(field IN LISTS fields)
    string(STRIP "${field}" field)
    list(APPEND values "${field}")
  endforeach()
  list(LENGTH values count)
  if(NOT count EQUAL 9)
    message(FATAL_ERROR "tests/languages.txt: a row of 9 fields, not ${count}: ${row}")
  endif()
  list(GET values 0 name)
  list(GET values 2 system_language)
  list(GET values 3 code_page)
  list(GET values 4 picked)
  list(GET values 5 shown)
  list(APPEND VOCARO_LANGUAGES ${name})
  set_property(GLOBAL PROPERTY VOCARO_LANGUAGE_DEFINITIONS_${name}
    VOCARO_PREFIX_LANGUAGE="${name}"
    VOCARO_PREFIX_SYSTEM_LANGUAGE=${system_language}
    VOCARO_PREFIX_CODE_PAGE=${code_page}
    VOCARO_PREFIX_TEXTS_PICKED=${picked}
    VOCARO_PREFIX_TEXTS_SHOWN=${shown})
endforeach()

function(_vocaro_ensure_prefix name)
  get_property(declared GLOBAL PROPERTY VOCARO_PREFIX_DECLARED_${name})
  if(NOT declared)
    message(FATAL_ERROR "no Wine prefix named ${name} is declared")
  endif()
  get_property(defined GLOBAL PROPERTY VOCARO_PREFIX_DEFINED_${name})
  if(defined)
    return()
  endif()
  set_property(GLOBAL PROPERTY VOCARO_PREFIX_DEFINED_${name} TRUE)
  get_property(opts GLOBAL PROPERTY VOCARO_PREFIX_OPTIONS_${name})
  set(dir "${VOCARO_WINE_DIR}/${name}")
  add_test(NAME prefix_${name}_up
           COMMAND "${PROJECT_SOURCE_DIR}/scripts/wine-prefix" up "${dir}" ${opts})
  add_test(NAME prefix_${name}_down
           COMMAND "${PROJECT_SOURCE_DIR}/scripts/wine-prefix" down "${dir}")
  # Tests of one prefix share its registry, driver and display, so they run
  # one at a time; tests of different prefixes may run side by side.
  set_tests_properties(prefix_${name}_up PROPERTIES
    FIXTURES_SETUP prefix_${name} RESOURCE_LOCK prefix_${name} TIMEOUT 180)
  set_tests_properties(prefix_${name}_down PROPERTIES
    FIXTURES_CLEANUP prefix_${name} RESOURCE_LOCK prefix_${name})
endfunction()

# The prefixes tests can ask for. One per language, named after it: "main" is
# the Windows 7 prefix with the C locale; each test area (a folder of tests/)
# gets one of its own, so that programs and state one area leaves behind never
# meet another area's tests, and the areas run side by side.
foreach(language IN LISTS VOCARO_LANGUAGES)
  vocaro_wine_prefix(${language} LANGUAGE ${language})
endforeach()
vocaro_wine_prefix(win2k VERSION win2k)               # Windows 2000 (5.0)
vocaro_wine_prefix(winxp VERSION winxp)               # Windows XP (5.1)
vocaro_wine_prefix(vista VERSION vista)               # Windows Vista (6.0)
vocaro_wine_prefix(win8 VERSION win8)                 # Windows 8 (6.2)
vocaro_wine_prefix(win10 VERSION win10)               # Windows 10 (6.2 to programs not manifested for it)
vocaro_wine_prefix(win64 ARCH win64)                  # 64-bit Windows: IsWow64Process is true
vocaro_wine_prefix(dpi120 DPI 120)                    # large fonts (2000/XP), 125 % (7): LogPixels 120
# The areas that run whole programs and windows get a prefix of their own.
set(VOCARO_ISOLATED_AREAS framework panel tray installer faults bench)
foreach(area IN LISTS VOCARO_ISOLATED_AREAS)
  vocaro_wine_prefix(${area})                         # like main, for one test area
endforeach()

set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_BINARY_DIR}/wine-run" CACHE FILEPATH "" FORCE)
set(VOCARO_PREFIX_DIR "${VOCARO_WINE_DIR}/main")
configure_file("${PROJECT_SOURCE_DIR}/scripts/wine-run.in" "${CMAKE_BINARY_DIR}/wine-run"
               @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Properties every test of a prefix gets.
function(_vocaro_prefix_properties test prefix timeout)
  # "main" in a test area means that area's own Windows 7 prefix.
  if(prefix STREQUAL "main" AND VOCARO_TEST_AREA)
    set(prefix ${VOCARO_TEST_AREA})
  endif()
  _vocaro_ensure_prefix(${prefix})
  set_tests_properties(${test} PROPERTIES
    FIXTURES_REQUIRED prefix_${prefix}
    RESOURCE_LOCK prefix_${prefix}
    ENVIRONMENT "PREFIX_DIR=${VOCARO_WINE_DIR}/${prefix};VOCARO_BIN=${CMAKE_BINARY_DIR}/bin;VOCARO_BUILD=${CMAKE_BINARY_DIR};VOCARO_SOURCE=${PROJECT_SOURCE_DIR}"
    TIMEOUT ${timeout})
endfunction()

# vocaro_test(NAME SOURCES files... [LIBS libs...] [PREFIX p] [TIMEOUT s] [WRAPPER script])
# A doctest program run in a prefix (default: main). A wrapper script sets up
# what the program needs around it (and takes it down again) and runs it
# with wine-run; it gets the program's path as its argument.
function(vocaro_test name)
  cmake_parse_arguments(T "" "PREFIX;TIMEOUT;WRAPPER" "SOURCES;LIBS" ${ARGN})
  if(NOT T_PREFIX)
    set(T_PREFIX main)
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  add_executable(${name} ${T_SOURCES} $<TARGET_OBJECTS:doctest_main>)
  target_include_directories(${name} PRIVATE "${VOCARO_DOCTEST_INCLUDE}" "${PROJECT_SOURCE_DIR}")
  get_property(language GLOBAL PROPERTY VOCARO_PREFIX_LANGUAGE_${T_PREFIX})
  get_property(language_definitions GLOBAL PROPERTY VOCARO_LANGUAGE_DEFINITIONS_${language})
  target_compile_definitions(${name} PRIVATE DOCTEST_CONFIG_NO_MULTITHREADING ${language_definitions})
  target_link_libraries(${name} PRIVATE ${T_LIBS})
  if(T_WRAPPER)
    add_test(NAME ${name} COMMAND "${T_WRAPPER}" "$<TARGET_FILE:${name}>")
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  _vocaro_prefix_properties(${name} ${T_PREFIX} ${T_TIMEOUT})
endfunction()

# vocaro_script_test(NAME COMMAND cmd... [PREFIX p] [TIMEOUT s])
# A test driven from the Linux side (a shell script that runs programs in the prefix).
function(vocaro_script_test name)
  cmake_parse_arguments(T "" "PREFIX;TIMEOUT" "COMMAND" ${ARGN})
  if(NOT T_PREFIX)
    set(T_PREFIX main)
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  add_test(NAME ${name} COMMAND ${T_COMMAND})
  _vocaro_prefix_properties(${name} ${T_PREFIX} ${T_TIMEOUT})
endfunction()
