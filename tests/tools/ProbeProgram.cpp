// tests/tools/ProbeProgram.cpp
// A program for the tests to start and stop under any name: it writes
// "<its path>.started" (working folder, command line and process id, one per
// line), then waits up to 60 s and ends with code 0. With "/hold PATH" as its
// arguments it first opens that file, sharing only reading, and keeps it
// open; with "/cd PATH" it works in that folder.
#include <windows.h>
#include <cwchar>

namespace {

// The rest of the command line after `option` and a blank, without quotes;
// empty when the option is not there.
const wchar_t *OptionPath(const wchar_t *option, wchar_t (&path)[MAX_PATH]) {
  path[0] = 0;
  const wchar_t *at = wcsstr(GetCommandLineW(), option);
  if (!at) return path;
  at += wcslen(option);
  while (*at == L' ' || *at == L'"') ++at;
  wcsncpy(path, at, MAX_PATH - 1);
  path[MAX_PATH - 1] = 0;
  for (size_t n = wcslen(path); n > 0 && (path[n - 1] == L'"' || path[n - 1] == L' '); --n)
    path[n - 1] = 0;
  return path;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  wchar_t option[MAX_PATH];
  HANDLE held = INVALID_HANDLE_VALUE;
  if (OptionPath(L"/hold ", option)[0])
    held = CreateFileW(option, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
  if (OptionPath(L"/cd ", option)[0]) SetCurrentDirectoryW(option);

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
  if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
  return 0;
}
