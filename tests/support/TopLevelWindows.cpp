// tests/support/TopLevelWindows.cpp
#include "tests/support/TopLevelWindows.h"

namespace testsupport {

namespace {

// Collects the top-level windows that pass tests of process, visibility, class and caption.
// FindTopLevelWindows passes a Search through EnumWindows to Visit, which appends each match, and
// FindTopLevelWindow returns the first. WindowText is separate and asks a window for its text by
// message.
bool CaptionIs(HWND window, const wchar_t *caption) {
  const int length = lstrlenW(caption);
  // Room for one character more, so that a longer caption cannot pass.
  std::vector<wchar_t> text(static_cast<size_t>(length) + 2);
  // For the caption "Box" the limit is 5 with the terminator, so "Boxes" comes back as 4
  // characters and fails the length test.
  const int got = GetWindowTextW(window, text.data(), length + 2);
  return got == length && lstrcmpW(text.data(), caption) == 0;
}

bool ClassIs(HWND window, const wchar_t *className) {
  wchar_t name[257];  // class names have at most 256 characters
  return GetClassNameW(window, name, 257) > 0 && lstrcmpW(name, className) == 0;
}

struct Search {
  DWORD processId;
  const WindowMatch *match;
  std::vector<HWND> found;
};

// Returns TRUE for rejected windows too, since FALSE would end the enumeration.
BOOL CALLBACK Visit(HWND window, LPARAM context) {
  Search &search = *reinterpret_cast<Search *>(context);
  if (search.processId != 0) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search.processId) return TRUE;
  }
  const WindowMatch &match = *search.match;
  if (match.visibleOnly && !IsWindowVisible(window)) return TRUE;
  if (match.className != nullptr && !ClassIs(window, match.className)) return TRUE;
  if (match.caption != nullptr && !CaptionIs(window, match.caption)) return TRUE;
  search.found.push_back(window);
  return TRUE;
}

}  // namespace

std::vector<HWND> FindTopLevelWindows(DWORD processId, const WindowMatch &match) {
  // Can live on the stack because EnumWindows makes its callbacks before it returns.
  Search search = {processId, &match, {}};
  EnumWindows(Visit, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND FindTopLevelWindow(DWORD processId, const WindowMatch &match) {
  const std::vector<HWND> found = FindTopLevelWindows(processId, match);
  return found.empty() ? nullptr : found.front();
}

// Asks for the length first and then for the text, so the text may change in between; the buffer's
// size limits what is kept.
std::wstring WindowText(HWND window) {
  if (window == nullptr) return L"";
  const LRESULT length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
  if (length <= 0) return L"";
  std::vector<wchar_t> text(static_cast<size_t>(length) + 1);
  const LRESULT got = SendMessageW(window, WM_GETTEXT, text.size(),
                                   reinterpret_cast<LPARAM>(text.data()));
  size_t kept = got > 0 ? static_cast<size_t>(got) : 0;
  // Leaves room for the terminator whatever count the window reports.
  if (kept >= text.size()) kept = text.size() - 1;
  return std::wstring(text.data(), kept);
}

}  // namespace testsupport
