# The release: the folder that ships and its zip, assembled in the build tree
# (release/Vocaro-VERSION/ and release/Vocaro-VERSION.zip). It holds exactly
# the installer and the three libraries, signed, a README.txt for the person
# installing and SHA256SUMS. scripts/package copies both to dist/; the
# installer's whole-program tests and the demo install from this folder.

# The version, from the header the version records use.
file(STRINGS "${PROJECT_SOURCE_DIR}/resources/Version.h" version_lines
     REGEX "^#define VOCARO_VERSION_(MAJOR|MINOR|PATCH|BUILD) [0-9]+$")
set(version_numbers)
foreach(part MAJOR MINOR PATCH BUILD)
  foreach(line IN LISTS version_lines)
    if(line MATCHES "^#define VOCARO_VERSION_${part} ([0-9]+)$")
      list(APPEND version_numbers ${CMAKE_MATCH_1})
    endif()
  endforeach()
endforeach()
list(LENGTH version_numbers version_parts)
if(NOT version_parts EQUAL 4)
  message(FATAL_ERROR "resources/Version.h: four version numbers expected, found ${version_numbers}")
endif()
list(JOIN version_numbers "." VOCARO_VERSION)
if(VOCARO_VERSION_OVERRIDE)
  set(VOCARO_VERSION "${VOCARO_VERSION_OVERRIDE}")
endif()
set(VOCARO_VERSION "${VOCARO_VERSION}" CACHE INTERNAL "the system's version")
set(release_name "Vocaro-${VOCARO_VERSION}")
set(release_root "${CMAKE_BINARY_DIR}/release")
set(release "${release_root}/${release_name}")
set(VOCARO_RELEASE_DIR "${release}" CACHE INTERNAL "the release folder in the build tree")
set(VOCARO_RELEASE_ZIP "${release}.zip" CACHE INTERNAL "the release's zip in the build tree")
# For the scripts (scripts/package, scripts/demo): the folder's name.
file(WRITE "${release_root}/name.new" "${release_name}\n")
file(COPY_FILE "${release_root}/name.new" "${release_root}/name" ONLY_IF_DIFFERENT)
file(REMOVE "${release_root}/name.new")

vocaro_sign("${release}/VocaroInstaller.exe" "$<TARGET_FILE:VocaroInstaller>"
            "Vocaro Install Tool" VocaroInstaller)
# The libraries have no version record; their signatures name the package.
set(VOCARO_LIBRARY_DESCRIPTION "Vocaro driver package" CACHE INTERNAL
    "the description the libraries' signatures carry")
foreach(library VocaroRes2000XP VocaroResVista7x86 VocaroResVista7x64)
  vocaro_sign("${release}/${library}.dll" "$<TARGET_FILE:${library}>"
              "${VOCARO_LIBRARY_DESCRIPTION}" ${library})
endforeach()
# Line ends for Notepad on Windows 2000 and XP.
configure_file(release/README.txt "${release}/README.txt" @ONLY NEWLINE_STYLE CRLF)

set(shipped VocaroInstaller.exe VocaroRes2000XP.dll VocaroResVista7x86.dll VocaroResVista7x64.dll
    README.txt)
list(TRANSFORM shipped PREPEND "${release}/" OUTPUT_VARIABLE shipped_paths)
add_custom_command(
  OUTPUT "${release}/SHA256SUMS" "${release}.zip"
  COMMAND "${VOCARO_PYTHON3}" "${CMAKE_CURRENT_SOURCE_DIR}/release/make-release.py"
          "${release}" "${VOCARO_SOURCE_DATE_EPOCH}" ${shipped}
  DEPENDS release/make-release.py ${shipped_paths}
  COMMENT "Release ${release_name}: SHA256SUMS and ${release_name}.zip"
  VERBATIM)
add_custom_target(vocaro_release ALL DEPENDS "${release}/SHA256SUMS" "${release}.zip")
