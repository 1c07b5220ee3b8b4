// installer/files/ProgramControl.h
// Starting a program, and stopping a running one by its executable name.
#pragma once
#include <windows.h>
#include <shellapi.h>
#include <tlhelp32.h>

static_assert(sizeof(SHELLEXECUTEINFOW) == 60, "SHELLEXECUTEINFOW as Windows 2000 has it");
static_assert(sizeof(PROCESSENTRY32W) == 556, "PROCESSENTRY32W as Windows 2000 has it");

// Starts file with the default verb; parameters may be null. 1 when started.
int RunProgram(HWND owner, const wchar_t *file, const wchar_t *parameters,
               const wchar_t *folder);
// The same for a run that nobody watches: no owner, and the shell shows no
// error box (SEE_MASK_FLAG_NO_UI) but hands the error back in error (0 when
// started). show is the program's show state. 1 when started.
int RunProgramWithoutUi(const wchar_t *file, const wchar_t *parameters, const wchar_t *folder,
                        int show, DWORD &error);

// How a process is terminated; TerminateProcess unless a caller says otherwise.
typedef BOOL (WINAPI *TerminateFunction)(HANDLE process, UINT exitCode);

// Terminates the first process whose executable name is exactly exeName
// (case-sensitive) with exit code 1 and waits until it has ended. A process
// that cannot be opened or terminated is passed over. 1 when one was stopped.
int KillProcessByName(const wchar_t *exeName, TerminateFunction terminate = TerminateProcess);
