// tests/faults/PanelFaultSupport.cpp
#include "PanelFaultSupport.h"

#include <psapi.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>
#include "ProcessCounts.h"
#include "tests/support/TopLevelWindows.h"

namespace faults {

namespace {

// A function of a system library, looked up at run time.
template <typename Fn>
Fn Lookup(const wchar_t *module, const char *name) {
  return reinterpret_cast<Fn>(reinterpret_cast<void *>(GetProcAddress(GetModuleHandleW(module), name)));
}

// ---- GDI objects from the process's GDI handle table (Wine)

// Wine keeps each process's GDI handles in a table that the PEB points at
// (GdiSharedHandleTable, offset 0x94 of a 32-bit PEB), one entry per handle
// index, with a type byte that is 0 for a free entry. The entry size and the
// place of that byte are found once in this process: the entry of a new brush
// has the byte set, and deleting the brush clears it.
constexpr DWORD kPebGdiTableOffset = 0x94;
constexpr size_t kGdiTableEntries = 0x10000;

struct GdiTableLayout {
  size_t stride = 0;
  size_t typeOffset = 0;
};

typedef LONG(NTAPI *QueryInformationProcessFn)(HANDLE, ULONG, PVOID, ULONG, PULONG);

// The address of the process's GDI handle table, or 0.
uintptr_t GdiTableOf(HANDLE process) {
  static QueryInformationProcessFn query = Lookup<QueryInformationProcessFn>(L"ntdll.dll", "NtQueryInformationProcess");
  if (query == nullptr) return 0;
  struct BasicInformation {  // PROCESS_BASIC_INFORMATION
    LONG exitStatus;
    PVOID pebBaseAddress;
    ULONG_PTR affinityMask;
    LONG basePriority;
    ULONG_PTR uniqueProcessId;
    ULONG_PTR parentProcessId;
  } info = {};
  if (query(process, 0 /* ProcessBasicInformation */, &info, sizeof info, nullptr) != 0)
    return 0;
  uint32_t table = 0;
  SIZE_T read = 0;
  if (!ReadProcessMemory(process, static_cast<const char *>(info.pebBaseAddress) + kPebGdiTableOffset,
                         &table, sizeof table, &read) ||
      read != sizeof table)
    return 0;
  return table;
}

GdiTableLayout FindGdiTableLayout() {
  GdiTableLayout none;
  const unsigned char *table =
      reinterpret_cast<const unsigned char *>(GdiTableOf(GetCurrentProcess()));
  if (table == nullptr) return none;
  const size_t strides[] = {16, 24, 32};
  for (size_t stride : strides) {
    for (size_t offset = 4; offset < stride; ++offset) {
      bool holds = true;
      for (int trial = 0; trial < 3 && holds; ++trial) {
        HBRUSH brush = CreateSolidBrush(RGB(trial, 2, 3));
        const size_t index = LOWORD(reinterpret_cast<uintptr_t>(brush));
        const unsigned char *entry = table + index * stride + offset;
        const bool live = *entry != 0;
        DeleteObject(brush);
        holds = live && *entry == 0;
      }
      if (holds) return {stride, offset};
    }
  }
  return none;
}

long CountGdiTable(HANDLE process) {
  static const GdiTableLayout layout = FindGdiTableLayout();
  if (layout.stride == 0) return -1;
  const uintptr_t table = GdiTableOf(process);
  if (table == 0) return -1;
  std::vector<unsigned char> entries(kGdiTableEntries * layout.stride);
  SIZE_T read = 0;
  if (!ReadProcessMemory(process, reinterpret_cast<const void *>(table), entries.data(),
                         entries.size(), &read) ||
      read != entries.size())
    return -1;
  long live = 0;
  for (size_t i = 0; i < kGdiTableEntries; ++i)
    if (entries[i * layout.stride + layout.typeOffset] != 0) ++live;
  return live;
}

// ---- windows of the process

BOOL CALLBACK CountChild(HWND, LPARAM count) {
  ++*reinterpret_cast<long *>(count);
  return TRUE;
}

// The process's top-level windows and the children of each.
long CountWindows(DWORD pid) {
  long count = 0;
  for (HWND window : testsupport::FindTopLevelWindows(pid, testsupport::WindowMatch())) {
    ++count;
    EnumChildWindows(window, CountChild, reinterpret_cast<LPARAM>(&count));
  }
  return count;
}

// GetGuiResources's count of that kind; false where the call answers
// nothing (Wine: ERROR_CALL_NOT_IMPLEMENTED).
bool GuiResources(HANDLE process, DWORD kind, long &count) {
  SetLastError(0);
  const DWORD got = GetGuiResources(process, kind);
  if (got == 0 && GetLastError() != 0) return false;
  count = long(got);
  return true;
}

}  // namespace

// ---- counts ----------------------------------------------------------------

ResourceCounts CountResources(HANDLE process, DWORD pid) {
  ResourceCounts counts;
  if (GuiResources(process, GR_GDIOBJECTS, counts.gdiObjects)) {
    counts.gdiSource = "GetGuiResources";
  } else {
    counts.gdiObjects = CountGdiTable(process);
    counts.gdiSource = "GDI handle table";
  }
  if (GuiResources(process, GR_USEROBJECTS, counts.userObjects)) {
    counts.userSource = "GetGuiResources";
  } else {
    counts.userObjects = CountWindows(pid);
    counts.userSource = "windows";
  }

  const ProcessCounts process_counts = CountProcess(process, pid);
  counts.handles = process_counts.handles;
  counts.handleSource = process_counts.handleSource;
  counts.workingSet = process_counts.workingSet;
  counts.privateBytes = process_counts.privateBytes;
  return counts;
}

std::string Describe(const ResourceCounts &counts) {
  char text[320];
  snprintf(text, sizeof text,
           "GDI objects %ld (%s), USER objects %ld (%s), handles %ld (%s), working set %lu KB, "
           "private %lu KB",
           counts.gdiObjects, counts.gdiSource.c_str(), counts.userObjects,
           counts.userSource.c_str(), counts.handles, counts.handleSource.c_str(),
           static_cast<unsigned long>(counts.workingSet / 1024),
           static_cast<unsigned long>(counts.privateBytes / 1024));
  return text;
}

// ---- the screen --------------------------------------------------------------

bool SameOutside(const testsupport::ScreenCapture &a, const testsupport::ScreenCapture &b,
                 const RECT &rect, const RECT &hole, long *differing) {
  long count = 0;
  if (a.Width() != b.Width() || a.Height() != b.Height()) {
    count = -1;
  } else {
    const int right = rect.right < a.Width() ? rect.right : a.Width();
    const int bottom = rect.bottom < a.Height() ? rect.bottom : a.Height();
    for (int y = rect.top < 0 ? 0 : rect.top; y < bottom; ++y)
      for (int x = rect.left < 0 ? 0 : rect.left; x < right; ++x) {
        if (x >= hole.left && x < hole.right && y >= hole.top && y < hole.bottom) continue;
        if (a.At(x, y) != b.At(x, y)) ++count;
      }
  }
  if (differing) *differing = count;
  return count == 0;
}

void BringToTop(HWND window) {
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  SetForegroundWindow(window);
}

long EnvironmentNumber(const wchar_t *name, long fallback) {
  wchar_t text[32];
  DWORD n = GetEnvironmentVariableW(name, text, 32);
  if (n == 0 || n >= 32) return fallback;
  wchar_t *end = nullptr;
  long value = wcstol(text, &end, 10);
  return (end == text || value <= 0) ? fallback : value;
}

}  // namespace faults
