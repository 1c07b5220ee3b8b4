// tests/tools/ProbeProgram.cpp
// A program for the tests to start and stop under any name: it writes
// "<its path>.started" (working folder, command line and process id, one per
// line), then waits up to 60 s and ends with code 0.
#include <windows.h>
#include <cwchar>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  wchar_t self[MAX_PATH];
  DWORD n = GetModuleFileNameW(nullptr, self, MAX_PATH - 9);
  if (n == 0 || n >= MAX_PATH - 9) return 2;
  wchar_t marker[MAX_PATH];
  _snwprintf(marker, MAX_PATH - 1, L"%ls.started", self);
  marker[MAX_PATH - 1] = 0;

  wchar_t folder[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, folder);
  wchar_t text[1024];
  _snwprintf(text, 1023, L"%ls\n%ls\n%lu\n", folder, GetCommandLineW(), GetCurrentProcessId());
  text[1023] = 0;

  // Written under a temporary name and renamed, so a reader never sees half of it.
  wchar_t partial[MAX_PATH];
  _snwprintf(partial, MAX_PATH - 1, L"%ls.%lu", marker, GetCurrentProcessId());
  partial[MAX_PATH - 1] = 0;
  HANDLE file = CreateFileW(partial, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE) {
    DWORD written = 0;
    WriteFile(file, text, static_cast<DWORD>(wcslen(text) * sizeof(wchar_t)), &written, nullptr);
    CloseHandle(file);
    MoveFileExW(partial, marker, MOVEFILE_REPLACE_EXISTING);
  }
  for (int i = 0; i < 600; ++i) Sleep(100);
  return 0;
}
