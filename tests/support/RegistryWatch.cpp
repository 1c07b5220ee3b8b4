// tests/support/RegistryWatch.cpp
#include "tests/support/RegistryWatch.h"
#include <windows.h>
#include "tests/support/PrintableText.h"

namespace testsupport {

namespace {

using OpenFn = LONG(WINAPI *)(HKEY, LPCWSTR, DWORD, REGSAM, PHKEY);
using CreateFn = LONG(WINAPI *)(HKEY, LPCWSTR, DWORD, LPWSTR, DWORD, REGSAM,
                                const SECURITY_ATTRIBUTES *, PHKEY, LPDWORD);
using CloseFn = LONG(WINAPI *)(HKEY);
using QueryFn = LONG(WINAPI *)(HKEY, LPCWSTR, LPDWORD, LPDWORD, LPBYTE, LPDWORD);
using SetFn = LONG(WINAPI *)(HKEY, LPCWSTR, DWORD, DWORD, const BYTE *, DWORD);

// The originals and the record; one watch at a time, on one thread.
struct Calls {
  OpenFn open = nullptr;
  CreateFn create = nullptr;
  CloseFn close = nullptr;
  QueryFn query = nullptr;
  SetFn set = nullptr;
  std::vector<std::wstring> made;
};
Calls g_calls;

LONG WINAPI WatchedOpen(HKEY root, LPCWSTR path, DWORD options, REGSAM access, PHKEY key) {
  g_calls.made.push_back(L"open");
  return g_calls.open(root, path, options, access, key);
}
LONG WINAPI WatchedCreate(HKEY root, LPCWSTR path, DWORD reserved, LPWSTR cls, DWORD options,
                          REGSAM access, const SECURITY_ATTRIBUTES *security, PHKEY key,
                          LPDWORD disposition) {
  g_calls.made.push_back(L"create");
  return g_calls.create(root, path, reserved, cls, options, access, security, key, disposition);
}
LONG WINAPI WatchedClose(HKEY key) {
  g_calls.made.push_back(L"close");
  return g_calls.close(key);
}
LONG WINAPI WatchedQuery(HKEY key, LPCWSTR name, LPDWORD reserved, LPDWORD type, LPBYTE data,
                         LPDWORD bytes) {
  const std::wstring word = L"read " + std::wstring(name ? name : L"");
  if (g_calls.made.empty() || g_calls.made.back() != word) g_calls.made.push_back(word);
  return g_calls.query(key, name, reserved, type, data, bytes);
}
LONG WINAPI WatchedSet(HKEY key, LPCWSTR name, DWORD reserved, DWORD type, const BYTE *data,
                       DWORD bytes) {
  g_calls.made.push_back(L"write " + std::wstring(name ? name : L"") + L"=" +
                         std::wstring(reinterpret_cast<const wchar_t *>(data)));
  return g_calls.set(key, name, reserved, type, data, bytes);
}

}  // namespace

RegistryWatch::RegistryWatch()
    : open_("advapi32.dll", "RegOpenKeyExW", reinterpret_cast<void *>(&WatchedOpen)),
      create_("advapi32.dll", "RegCreateKeyExW", reinterpret_cast<void *>(&WatchedCreate)),
      close_("advapi32.dll", "RegCloseKey", reinterpret_cast<void *>(&WatchedClose)),
      query_("advapi32.dll", "RegQueryValueExW", reinterpret_cast<void *>(&WatchedQuery)),
      set_("advapi32.dll", "RegSetValueExW", reinterpret_cast<void *>(&WatchedSet)) {
  g_calls = Calls();
  g_calls.open = reinterpret_cast<OpenFn>(open_.Original());
  g_calls.create = reinterpret_cast<CreateFn>(create_.Original());
  g_calls.close = reinterpret_cast<CloseFn>(close_.Original());
  g_calls.query = reinterpret_cast<QueryFn>(query_.Original());
  g_calls.set = reinterpret_cast<SetFn>(set_.Original());
}

RegistryWatch::~RegistryWatch() = default;

bool RegistryWatch::Watching() const {
  return open_.Patched() && create_.Patched() && close_.Patched() && query_.Patched() &&
         set_.Patched();
}

std::string RegistryWatch::Take() {
  const std::string text = Join(g_calls.made);
  g_calls.made.clear();
  return text;
}

std::string RegistryWatch::Join(const std::vector<std::wstring> &words) {
  std::wstring text;
  for (const std::wstring &word : words) text += word + L"; ";
  return Printable(text);
}

}  // namespace testsupport
