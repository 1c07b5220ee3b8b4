// tests/tray/MenuPictures.cpp
#include "MenuPictures.h"

#include <algorithm>
#include "ExpectedLabels.h"
#include "tests/support/Poll.h"
#include "tests/support/PopupMenus.h"
#include "tests/support/ScreenCapture.h"

namespace traytest {

using testsupport::ExpectedMenuItem;
using testsupport::MenuItemSeen;

namespace {

// The checks run in this order because kNoLabel must not be used as an index into kExpectedLabels.
// kResource has returned by the time of the switch, so its default case is English alone.
std::wstring TextOf(const ExpectedMenuItem &item, MenuTexts texts) {
  if (item.Separator()) return L"";
  if (texts == MenuTexts::kResource || item.label == testsupport::kNoLabel) return item.resourceText;
  const ExpectedLabel &label = kExpectedLabels[item.label];
  switch (texts) {
    case MenuTexts::kTraditional: return label.traditional;
    case MenuTexts::kSimplified: return label.simplified;
    default: return label.english;
  }
}

// Calls itself for each submenu and ends where a submenu is empty. An item that opens a submenu is
// expected to have id 0, since it sends no command.
std::vector<MenuItemSeen> ItemsOf(const std::vector<ExpectedMenuItem> &items, MenuTexts texts) {
  std::vector<MenuItemSeen> seen;
  for (const ExpectedMenuItem &item : items) {
    MenuItemSeen one;
    one.id = item.submenu.empty() ? item.id : 0;
    one.text = TextOf(item, texts);
    one.separator = item.Separator();
    one.submenu = ItemsOf(item.submenu, texts);
    seen.push_back(one);
  }
  return seen;
}

// Appends the items to `popup` as the resource and the labels make them.
void AppendItems(HMENU popup, const std::vector<MenuItemSeen> &items,
                 const std::vector<UINT> &checked) {
  for (const MenuItemSeen &item : items) {
    if (item.separator) {
      AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
    } else if (!item.submenu.empty()) {
      // Once appended with MF_POPUP the submenu belongs to `popup`, so destroying the top menu
      // destroys it too.
      HMENU submenu = CreatePopupMenu();
      AppendItems(submenu, item.submenu, checked);
      AppendMenuW(popup, MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), item.text.c_str());
    } else {
      // `checked` is passed down unchanged, so an id gets its mark at whatever depth it stands.
      const bool check = std::find(checked.begin(), checked.end(), item.id) != checked.end();
      AppendMenuW(popup, MF_STRING | (check ? MF_CHECKED : 0), item.id, item.text.c_str());
    }
  }
}

// Reads the screen and not the window, so anything lying over the rectangle is in the pixels too.
std::vector<uint32_t> ScreenPixels(const RECT &rect) {
  testsupport::ScreenCapture capture;
  capture.TakeRect(rect);
  return capture.Pixels();
}

// The picture of this process's own menu is taken from a timer while the
// menu runs: once two looks a tick apart agree, the menu is drawn.
struct ReferenceCapture {
  MenuPicture picture;
  std::vector<uint32_t> last;
  int ticks = 0;
  bool done = false;
};
// A timer procedure gets no context argument, so ReferenceMenu leaves the address of its local
// capture here for as long as the menu runs.
ReferenceCapture *g_capture = nullptr;

// Runs inside TrackPopupMenu, whose own message loop dispatches the timer while ReferenceMenu is
// blocked there.
void CALLBACK CaptureTick(HWND, UINT, UINT_PTR id, DWORD) {
  ReferenceCapture &capture = *g_capture;
  HWND menu = testsupport::VisibleMenu();
  // Ticks before the menu is visible are not counted as looks.
  if (menu == nullptr || capture.done) return;
  ++capture.ticks;
  RECT rect;
  GetWindowRect(menu, &rect);
  std::vector<uint32_t> now = ScreenPixels(rect);
  // Looks 1 to 3 only fill `last`; the fourth is the first that can be accepted, if it equals the
  // third.
  if (capture.ticks > 3 && now == capture.last) {
    capture.picture.rect = rect;
    capture.picture.pixels = now;
    capture.done = true;
    KillTimer(nullptr, id);
    // Makes TrackPopupMenu return, which lets ReferenceMenu go on.
    EndMenu();
    return;
  }
  capture.last = now;
  // A menu that never settles is closed at look 101, about five seconds in at 50 ms a tick, with
  // `done` still false.
  if (capture.ticks > 100) {
    KillTimer(nullptr, id);
    EndMenu();
  }
}

}  // namespace

std::vector<MenuItemSeen> ExpectedItems(MenuTexts texts) {
  return ItemsOf(testsupport::ExpectedTrayMenu(), texts);
}

MenuPicture ReferenceMenu(int x, int y, MenuTexts texts, const std::vector<UINT> &checked) {
  // The class is registered once per process; later calls reuse it.
  static ATOM registered = 0;
  if (registered == 0) {
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"TrayTestMenuOwner";
    registered = RegisterClassW(&windowClass);
  }
  HWND owner = CreateWindowExW(0, L"TrayTestMenuOwner", L"", WS_POPUP, 0, 0, 1, 1, nullptr,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
  HMENU popup = CreatePopupMenu();
  AppendItems(popup, ExpectedItems(texts), checked);
  ReferenceCapture capture;
  g_capture = &capture;
  // With no window the system picks the timer's id, so CaptureTick stops it by the id it is
  // handed. The timer must be set before TrackPopupMenu, which blocks.
  SetTimer(nullptr, 0, 50, CaptureTick);
  SetForegroundWindow(owner);
  TrackPopupMenu(popup, TPM_RIGHTBUTTON, x, y, 0, owner, nullptr);
  g_capture = nullptr;
  DestroyMenu(popup);
  DestroyWindow(owner);
  // Let the menu window go before the next one is looked for.
  testsupport::WaitForNoMenu(2000);
  return capture.picture;
}

int DifferingPixels(HWND menu, const MenuPicture &expected, DWORD milliseconds) {
  // Stays -1 until a look finds a menu of the expected size.
  int differing = -1;
  testsupport::WaitFor(
      [&] {
        RECT rect;
        if (!GetWindowRect(menu, &rect)) return false;
        // Only width and height are compared, so a menu at another position can still match. A 200
        // by 100 menu against an expected 200 by 120 gives -1 and another look.
        if (rect.right - rect.left != expected.rect.right - expected.rect.left ||
            rect.bottom - rect.top != expected.rect.bottom - expected.rect.top) {
          differing = -1;
          return false;
        }
        std::vector<uint32_t> now = ScreenPixels(rect);
        differing = 0;
        for (size_t i = 0; i < now.size() && i < expected.pixels.size(); ++i) {
          if (now[i] != expected.pixels[i]) ++differing;
        }
        // Any difference asks for another look, so a menu still being drawn has until the time
        // runs out.
        return differing == 0;
      },
      milliseconds);
  return differing;
}

}  // namespace traytest
