// tests/support/ProgramFolder.h
// Where this test program lives (the build's bin folder) and the paths
// beside it.
#pragma once
#include <windows.h>
#include <string>

namespace testsupport {

// The full path of a module's file (this program's for null); empty when
// GetModuleFileNameW fails or the path does not fit even 32767 characters
// (a cut-off name is never given as a path).
std::wstring ModuleFileName(HMODULE module = nullptr);

// The folder of a path: all before its last backslash or slash; empty when
// it has none.
std::wstring FolderOf(const std::wstring &path);

// The folder of this program, without a trailing backslash; empty when its
// name cannot be read.
std::wstring ThisProgramFolder();

// `file` in this program's folder; empty when that folder is unknown.
std::wstring BesideThisProgram(const std::wstring &file);

// `file` (or a path below) in the build folder, the parent of the bin folder
// this program lives in; empty when that folder is unknown.
std::wstring InBuildFolder(const std::wstring &file);

}  // namespace testsupport
