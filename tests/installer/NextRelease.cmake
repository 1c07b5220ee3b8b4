# The next release, for the upgrade tests and scripts/fleet: the same sources
# built again in a folder of their own (next-release/ of this build folder)
# with a later version, PATCH and BUILD one more than resources/Version.h's,
# signed with this build's publisher key. Only its release folder is built
# there; the shipped build is not touched.
string(REPLACE "." ";" version_parts "${VOCARO_VERSION}")
list(GET version_parts 0 major)
list(GET version_parts 1 minor)
list(GET version_parts 2 patch)
list(GET version_parts 3 build_number)
math(EXPR patch "${patch} + 1")
math(EXPR build_number "${build_number} + 1")
set(VOCARO_NEXT_VERSION "${major}.${minor}.${patch}.${build_number}" CACHE INTERNAL
    "the version of the release the upgrade tests install over the shipped one")
set(next_build "${CMAKE_BINARY_DIR}/next-release")
set(VOCARO_NEXT_RELEASE_DIR "${next_build}/release/Vocaro-${VOCARO_NEXT_VERSION}" CACHE INTERNAL
    "the next release's folder")
add_custom_command(
  OUTPUT "${next_build}/CMakeCache.txt"
  COMMAND ${CMAKE_COMMAND} -S "${PROJECT_SOURCE_DIR}" -B "${next_build}"
          -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE} -DVOCARO_VERSION_OVERRIDE=${VOCARO_NEXT_VERSION}
          "-DVOCARO_PUBLISHER_KEY=${VOCARO_PUBLISHER_KEY_FILE}"
          "-DVOCARO_PUBLISHER_CERTIFICATE=${VOCARO_PACKAGE_STAGE}/orvancodesign.cer"
          -DVOCARO_TIMESTAMP_URL= > "${next_build}.configure.log"
  DEPENDS "${VOCARO_PACKAGE_STAGE}/orvancodesign.cer"
  COMMENT "Next release ${VOCARO_NEXT_VERSION}: configuring next-release/"
  VERBATIM)
# Always asked to build: its own build folder knows what is up to date.
add_custom_target(vocaro_next_release ALL
  COMMAND ${CMAKE_COMMAND} -E env --unset=MAKEFLAGS --unset=MFLAGS
          ${CMAKE_COMMAND} --build "${next_build}" --target vocaro_release -j 4
          > "${next_build}.build.log"
  DEPENDS "${next_build}/CMakeCache.txt"
  COMMENT "Next release ${VOCARO_NEXT_VERSION} in next-release/"
  VERBATIM)
add_dependencies(vocaro_next_release vocaro_release)
