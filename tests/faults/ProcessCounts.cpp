// tests/faults/ProcessCounts.cpp
#include "ProcessCounts.h"

#include <psapi.h>
#include <cstdio>
#include <cstring>
#include <vector>

namespace faults {

namespace {

template <typename Function>
Function Lookup(const wchar_t *module, const char *name) {
  HMODULE loaded = GetModuleHandleW(module);
  // Null when the module is not loaded in this process or lacks the export, so callers test the
  // result before calling it. The step through void * avoids a direct cast between unrelated
  // function types.
  return loaded ? reinterpret_cast<Function>(reinterpret_cast<void *>(GetProcAddress(loaded, name)))
                : nullptr;
}

long CountSystemHandles(DWORD pid) {
  typedef LONG(NTAPI * QueryFn)(ULONG, PVOID, ULONG, PULONG);
  static QueryFn query = Lookup<QueryFn>(L"ntdll.dll", "NtQuerySystemInformation");
  if (query == nullptr) return -1;
  struct Entry {  // one SYSTEM_HANDLE_INFORMATION entry
    ULONG ownerPid;
    BYTE objectType;
    BYTE flags;
    USHORT handle;
    PVOID object;
    ACCESS_MASK access;
  };
  const ULONG kSystemHandleInformation = 16;
  const LONG kLengthMismatch = static_cast<LONG>(0xC0000004);
  std::vector<unsigned char> buffer(1u << 18);
  LONG status;
  ULONG needed = 0;
  // Starts at 256 KB and doubles while the list does not fit. The query at 64 MB is the last; if
  // that is still too short, the status is nonzero and the result is -1.
  while ((status = query(kSystemHandleInformation, buffer.data(), ULONG(buffer.size()), &needed)) ==
             kLengthMismatch &&
         buffer.size() < (64u << 20))
    buffer.resize(buffer.size() * 2);
  if (status != 0) return -1;
  ULONG count = 0;
  std::memcpy(&count, buffer.data(), sizeof count);
  // The entries begin one pointer width in, after the count and its padding: at offset 8 in a
  // 64-bit build, where each entry takes 24 bytes.
  if (sizeof(ULONG_PTR) + size_t(count) * sizeof(Entry) > buffer.size()) return -1;
  const Entry *entries = reinterpret_cast<const Entry *>(buffer.data() + sizeof(ULONG_PTR));
  long owned = 0;
  for (ULONG i = 0; i < count; ++i)
    if (entries[i].ownerPid == pid) ++owned;
  return owned;
}

}  // namespace

ProcessCounts CountProcess(HANDLE process, DWORD pid) {
  ProcessCounts counts;
  typedef BOOL(WINAPI * HandleCountFn)(HANDLE, PDWORD);
  static HandleCountFn handleCount = Lookup<HandleCountFn>(L"kernel32.dll", "GetProcessHandleCount");
  DWORD handles = 0;
  if (handleCount != nullptr && handleCount(process, &handles) && handles != 0) {
    counts.handles = long(handles);
    counts.handleSource = "GetProcessHandleCount";
  } else {
    // A -1 from here is kept, so the source names the list even when counting failed.
    counts.handles = CountSystemHandles(pid);
    counts.handleSource = "system handle list";
  }
  PROCESS_MEMORY_COUNTERS memory = {};
  memory.cb = sizeof memory;
  // On failure both sizes stay 0, independently of the handle count.
  if (GetProcessMemoryInfo(process, &memory, sizeof memory)) {
    counts.workingSet = memory.WorkingSetSize;
    counts.privateBytes = memory.PagefileUsage;
  }
  return counts;
}

std::string Describe(const ProcessCounts &counts) {
  char text[160];
  // Division drops the remainder: 1,050,000 bytes print as 1025 KB.
  std::snprintf(text, sizeof text, "handles %ld (%s), working set %lu KB, private %lu KB",
                counts.handles, counts.handleSource,
                static_cast<unsigned long>(counts.workingSet / 1024),
                static_cast<unsigned long>(counts.privateBytes / 1024));
  return text;
}

}  // namespace faults
