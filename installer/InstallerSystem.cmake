# The installer's system layer: system detection, package layout, extraction
# and certificate import, the start entry and program control.
vocaro_library(vocaro_installer_system
  ${CMAKE_CURRENT_LIST_DIR}/SystemInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemFolders.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DebugTrace.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImageFileCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PackageLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OwnerOnlySecurity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TemporaryFolder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PackageExtractor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StartupEntry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgramControl.cpp
)
target_link_libraries(vocaro_installer_system PUBLIC vocaro_core advapi32 shell32 shlwapi)
