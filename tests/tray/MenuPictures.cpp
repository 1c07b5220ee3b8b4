// tests/tray/MenuPictures.cpp
#include "MenuPictures.h"

#include "tests/support/Poll.h"
#include "tests/support/PopupMenus.h"
#include "tests/support/ScreenCapture.h"

namespace traytest {

namespace {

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
ReferenceCapture *g_capture = nullptr;

void CALLBACK CaptureTick(HWND, UINT, UINT_PTR id, DWORD) {
  ReferenceCapture &capture = *g_capture;
  HWND menu = testsupport::VisibleMenu();
  if (menu == nullptr || capture.done) return;
  ++capture.ticks;
  RECT rect;
  GetWindowRect(menu, &rect);
  std::vector<uint32_t> now = ScreenPixels(rect);
  if (capture.ticks > 3 && now == capture.last) {
    capture.picture.rect = rect;
    capture.picture.pixels = now;
    capture.done = true;
    KillTimer(nullptr, id);
    EndMenu();
    return;
  }
  capture.last = now;
  if (capture.ticks > 100) {
    KillTimer(nullptr, id);
    EndMenu();
  }
}

}  // namespace

MenuPicture ReferenceMenu(int x, int y, const wchar_t *settings, const wchar_t *boost,
                          bool boostChecked, const wchar_t *surround, bool surroundChecked) {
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
  AppendMenuW(popup, MF_STRING, 32771, settings);
  AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(popup, MF_STRING | (boostChecked ? MF_CHECKED : 0), 32772, boost);
  AppendMenuW(popup, MF_STRING | (surroundChecked ? MF_CHECKED : 0), 32773, surround);
  HMENU curves = CreatePopupMenu();
  AppendMenuW(curves, MF_STRING, 32774, L"POP");
  AppendMenuW(popup, MF_POPUP, reinterpret_cast<UINT_PTR>(curves), L"Equalizer");
  ReferenceCapture capture;
  g_capture = &capture;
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
  int differing = -1;
  testsupport::WaitFor(
      [&] {
        RECT rect;
        if (!GetWindowRect(menu, &rect)) return false;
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
        return differing == 0;
      },
      milliseconds);
  return differing;
}

}  // namespace traytest
