// tests/tray/TrayIconManagerTest.cpp
// The icon records and the shell calls of TrayIconManager, against the real
// notification area of the prefix: a record is made hidden, ShowIcon adds
// the icon once and updates it afterwards, HideIcon keeps the record,
// RemoveIcon and the destructor free it.
#include <doctest/doctest.h>
#include <cstring>
#include <string>
#include "framework/Window.h"
#include "tests/support/NotificationArea.h"
#include "tests/support/PopupMenus.h"
#include "tray/TrayIconManager.h"

using testsupport::IconShown;

namespace {

HICON SomeIcon() { return LoadIconW(nullptr, IDI_APPLICATION); }

// Ends a menu of this thread from a timer once it shows.
bool g_sawMenu = false;
void CALLBACK EndMenuOnceShown(HWND, UINT, UINT_PTR, DWORD) {
  if (testsupport::VisibleMenu() != nullptr) {
    g_sawMenu = true;
    EndMenu();
  }
}

bool AllZero(const void *data, size_t size) {
  const unsigned char *bytes = static_cast<const unsigned char *>(data);
  for (size_t i = 0; i < size; ++i) {
    if (bytes[i] != 0) return false;
  }
  return true;
}

}  // namespace

TEST_CASE("AddIcon makes a zero-filled 936-byte record that is not shown") {
  TrayIconManager manager;
  HWND window = manager.WindowHandle();
  REQUIRE(window != nullptr);
  REQUIRE(manager.AddIcon(SomeIcon(), 5, L"Vocaro"));
  NOTIFYICONDATAW *record = manager.FindIcon(5);
  REQUIRE(record != nullptr);
  CHECK(record->cbSize == 936u);
  CHECK(record->hWnd == window);
  CHECK(record->uID == 5u);
  CHECK(record->uFlags == 0u);
  CHECK(record->uCallbackMessage == 0x0401u);
  CHECK(record->hIcon == SomeIcon());
  CHECK(std::wstring(record->szTip) == L"Vocaro");
  // Everything else is zero: the state, the balloon fields and what follows them.
  CHECK(record->dwState == 0u);
  CHECK(record->dwStateMask == 0u);
  CHECK(AllZero(record->szInfo, sizeof record->szInfo));
  CHECK(record->uTimeout == 0u);
  CHECK(AllZero(record->szInfoTitle, sizeof record->szInfoTitle));
  CHECK(record->dwInfoFlags == 0u);
  CHECK(AllZero(&record->guidItem, sizeof record->guidItem));
  const size_t tipUsed = (wcslen(record->szTip) + 1) * sizeof(wchar_t);
  CHECK(AllZero(reinterpret_cast<const char *>(record->szTip) + tipUsed,
                sizeof record->szTip - tipUsed));
  // The shell was not told.
  CHECK_FALSE(IconShown(window, 5));
}

TEST_CASE("AddIcon refuses a second record for an id, and a null icon") {
  TrayIconManager manager;
  REQUIRE(manager.AddIcon(SomeIcon(), 1, L"first"));
  CHECK_FALSE(manager.AddIcon(LoadIconW(nullptr, IDI_HAND), 1, L"second"));
  CHECK(std::wstring(manager.FindIcon(1)->szTip) == L"first");
  CHECK(manager.FindIcon(1)->hIcon == SomeIcon());

  CHECK_FALSE(manager.AddIcon(nullptr, 2, L"no icon"));
  CHECK_FALSE(manager.HasIcon(2));
  CHECK(manager.HasIcon(1));
}

TEST_CASE("a tip longer than 127 characters is cut to fit with its terminator") {
  TrayIconManager manager;
  const std::wstring tip(300, L't');
  REQUIRE(manager.AddIcon(SomeIcon(), 3, tip.c_str()));
  CHECK(std::wstring(manager.FindIcon(3)->szTip) == std::wstring(127, L't'));
  REQUIRE(manager.AddIcon(SomeIcon(), 4, nullptr));
  CHECK(manager.FindIcon(4)->szTip[0] == L'\0');
}

TEST_CASE("ShowIcon adds the icon, then updates it; HideIcon keeps the record") {
  TrayIconManager manager;
  HWND window = manager.WindowHandle();
  REQUIRE(manager.AddIcon(SomeIcon(), 1, L"Vocaro"));
  CHECK(manager.ShowIcon(1) != FALSE);
  CHECK(manager.FindIcon(1)->uFlags == 7u);
  CHECK(IconShown(window, 1));
  // A second NIM_ADD for the same icon would fail: this one is an update.
  CHECK(manager.ShowIcon(1) != FALSE);
  CHECK(IconShown(window, 1));

  CHECK(manager.HideIcon(1) != FALSE);
  CHECK(manager.FindIcon(1) != nullptr);
  CHECK(manager.FindIcon(1)->uFlags == 0u);
  CHECK_FALSE(IconShown(window, 1));
  // Hiding a hidden icon still asks the shell, which has nothing to delete.
  CHECK(manager.HideIcon(1) == FALSE);
  CHECK(manager.HasIcon(1));
  // And it comes back.
  CHECK(manager.ShowIcon(1) != FALSE);
  CHECK(IconShown(window, 1));
}

TEST_CASE("operations on an id without a record give zero") {
  TrayIconManager manager;
  CHECK(manager.ShowIcon(9) == FALSE);
  CHECK(manager.HideIcon(9) == FALSE);
  CHECK(manager.RemoveIcon(9) == FALSE);
  CHECK(manager.FindIcon(9) == nullptr);
  CHECK_FALSE(manager.HasIcon(9));
  CHECK_FALSE(IconShown(manager.WindowHandle(), 9));
}

TEST_CASE("RemoveIcon deletes the icon and frees the record; the others stay") {
  TrayIconManager manager;
  HWND window = manager.WindowHandle();
  REQUIRE(manager.AddIcon(SomeIcon(), 1, L"one"));
  REQUIRE(manager.AddIcon(SomeIcon(), 2, L"two"));
  REQUIRE(manager.ShowIcon(1));
  REQUIRE(manager.ShowIcon(2));
  CHECK(manager.RemoveIcon(1) != FALSE);
  CHECK_FALSE(manager.HasIcon(1));
  CHECK_FALSE(IconShown(window, 1));
  CHECK(IconShown(window, 2));
  CHECK(std::wstring(manager.FindIcon(2)->szTip) == L"two");
  // A removed id can be added anew.
  CHECK(manager.AddIcon(SomeIcon(), 1, L"again"));
  // A record that was never shown: the shell has nothing to delete.
  CHECK(manager.RemoveIcon(1) == FALSE);
  CHECK_FALSE(manager.HasIcon(1));
}

TEST_CASE("the destructor takes every icon out of the notification area") {
  HWND window = nullptr;
  {
    TrayIconManager manager;
    window = manager.WindowHandle();
    REQUIRE(manager.AddIcon(SomeIcon(), 1, L"one"));
    REQUIRE(manager.AddIcon(SomeIcon(), 2, L"two"));
    REQUIRE(manager.AddIcon(SomeIcon(), 3, L"three"));
    REQUIRE(manager.ShowIcon(1));
    REQUIRE(manager.ShowIcon(3));
    REQUIRE(IconShown(window, 1));
  }
  CHECK_FALSE(IsWindow(window));
  CHECK_FALSE(IconShown(window, 1));
  CHECK_FALSE(IconShown(window, 3));
}

TEST_CASE("after TaskbarCreated the shown icons are added again, the hidden ones not") {
  TrayIconManager manager;
  HWND window = manager.WindowHandle();
  REQUIRE(manager.AddIcon(SomeIcon(), 1, L"shown"));
  REQUIRE(manager.AddIcon(SomeIcon(), 2, L"hidden"));
  REQUIRE(manager.AddIcon(SomeIcon(), 3, L"shown too"));
  REQUIRE(manager.ShowIcon(1));
  REQUIRE(manager.ShowIcon(3));
  // The restarted notification area has lost them.
  REQUIRE(testsupport::DeleteIconBehindOwner(window, 1));
  REQUIRE(testsupport::DeleteIconBehindOwner(window, 3));

  SUBCASE("RestoreShownIcons") { CHECK(manager.RestoreShownIcons() == 2); }
  SUBCASE("the registered message reaches the hidden window") {
    CHECK(SendMessageW(window, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0) == 0);
  }
  CHECK(IconShown(window, 1));
  CHECK_FALSE(IconShown(window, 2));
  CHECK(IconShown(window, 3));
  CHECK(manager.FindIcon(1)->uFlags == 7u);
  CHECK(manager.FindIcon(2)->uFlags == 0u);
}

TEST_CASE("TrackMenu without an owner window runs no menu") {
  TrayIconManager manager;
  HMENU popup = CreatePopupMenu();
  AppendMenuW(popup, MF_STRING, 1, L"item");
  CHECK(manager.TrackMenu(popup, 10, 10, nullptr) == FALSE);
  CHECK(testsupport::VisibleMenu() == nullptr);
  DestroyMenu(popup);
}

TEST_CASE("an add the shell refuses leaves the icon not shown, and the next ShowIcon adds it") {
  TrayIconManager manager;
  HWND window = manager.WindowHandle();
  REQUIRE(manager.AddIcon(SomeIcon(), 1, L"Vocaro"));
  {
    // A notification area that is not ready: it refuses the add, and it has
    // no icon to update either.
    testsupport::FakeNotificationArea refusing(FALSE, FALSE);
    REQUIRE(refusing.Open());
    CHECK(manager.ShowIcon(1) == FALSE);
    CHECK(manager.FindIcon(1)->uFlags == 0u);
    CHECK_FALSE(manager.IsIconShown(1));
    CHECK(manager.ShowIcon(1) == FALSE);  // asked again: an add again, not an update
    CHECK(refusing.Count(NIM_ADD) == 2);
  }
  CHECK(manager.ShowIcon(1) != FALSE);
  CHECK(manager.IsIconShown(1));
  CHECK(manager.FindIcon(1)->uFlags == 7u);
  CHECK(IconShown(window, 1));
}

TEST_CASE("an add that failed while the shell took the icon all the same counts as shown") {
  TrayIconManager manager;
  REQUIRE(manager.AddIcon(SomeIcon(), 1, L"Vocaro"));
  // A timed-out add: refused after XP's 4 s, yet the shell has the icon, so
  // an update succeeds.
  testsupport::FakeNotificationArea busy(FALSE, TRUE, 4000);
  REQUIRE(busy.Open());
  CHECK(manager.ShowIcon(1) != FALSE);
  CHECK(manager.IsIconShown(1));
  CHECK_FALSE(manager.IsIconRefused(1));
  CHECK(busy.Count(NIM_ADD) == 1);
  CHECK(busy.Count(NIM_MODIFY) == 1);
  // Shown: the next ShowIcon is an update only.
  busy.Answer(FALSE, TRUE);
  CHECK(manager.ShowIcon(1) != FALSE);
  CHECK(busy.Count(NIM_ADD) == 1);
  CHECK(busy.Count(NIM_MODIFY) == 2);
  busy.Close();
  manager.HideIcon(1);  // the real area never had it
}

TEST_CASE("an add refused in time, or with no notification-area window, is not followed by an update") {
  struct Case {
    DWORD waited;
    bool areaWindow;
    bool mayHaveHappened;
  };
  const Case cases[] = {
      {0, true, false},
      {2000, true, false},
      {kShellAnswerTime - 1, true, false},
      {kShellAnswerTime, true, true},
      {4000, true, true},  // XP's timeout
      {7000, true, true},  // Vista's and 7's
      {0, false, false},
      {7000, false, false},
  };
  for (const Case &c : cases) {
    CAPTURE(c.waited);
    CAPTURE(c.areaWindow);
    CHECK(RefusedAddMayHaveHappened(c.waited, c.areaWindow) == c.mayHaveHappened);
  }

  // The area answered no at once: the add did not happen, and nothing more is asked.
  TrayIconManager manager;
  REQUIRE(manager.AddIcon(SomeIcon(), 1, L"Vocaro"));
  testsupport::FakeNotificationArea refusing(FALSE, TRUE);
  REQUIRE(refusing.Open());
  CHECK(manager.ShowIcon(1) == FALSE);
  CHECK(refusing.Count(NIM_ADD) == 1);
  CHECK(refusing.Count(NIM_MODIFY) == 0);
  CHECK_FALSE(manager.IsIconShown(1));
  CHECK(manager.IsIconRefused(1));
}

TEST_CASE("TaskbarCreated offers a refused icon at once; a hidden one it leaves") {
  TrayIconManager manager;
  HWND window = manager.WindowHandle();
  const UINT taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
  REQUIRE(manager.AddIcon(SomeIcon(), 1, L"refused"));
  REQUIRE(manager.AddIcon(SomeIcon(), 2, L"refused, then hidden"));
  {
    testsupport::FakeNotificationArea refusing(FALSE, FALSE);
    REQUIRE(refusing.Open());
    CHECK(manager.ShowIcon(1) == FALSE);
    CHECK(manager.ShowIcon(2) == FALSE);
    CHECK(manager.IsIconRefused(1));
    // While the area still refuses, the broadcast finds them refused again.
    CHECK(SendMessageW(window, taskbarCreated, 0, 0) == 0);
    CHECK(refusing.Count(NIM_ADD) == 4);
    CHECK(manager.IsIconRefused(2));
  }
  manager.HideIcon(2);
  CHECK_FALSE(manager.IsIconRefused(2));
  // The area is ready and says so.
  CHECK(SendMessageW(window, taskbarCreated, 0, 0) == 0);
  CHECK(IconShown(window, 1));
  CHECK(manager.IsIconShown(1));
  CHECK_FALSE(manager.IsIconRefused(1));
  CHECK_FALSE(IconShown(window, 2));
  CHECK_FALSE(manager.IsIconShown(2));
}

TEST_CASE("a shown icon the restarted notification area refuses is marked not shown") {
  TrayIconManager manager;
  HWND window = manager.WindowHandle();
  REQUIRE(manager.AddIcon(SomeIcon(), 1, L"Vocaro"));
  REQUIRE(manager.ShowIcon(1));
  REQUIRE(testsupport::DeleteIconBehindOwner(window, 1));
  {
    testsupport::FakeNotificationArea refusing(FALSE, FALSE);
    CHECK(manager.RestoreShownIcons() == 0);
    CHECK_FALSE(manager.IsIconShown(1));
  }
  // So the next ShowIcon adds it again.
  CHECK(manager.ShowIcon(1) != FALSE);
  CHECK(IconShown(window, 1));
}

TEST_CASE("after the menu returns, the owner is posted the benign WM_NULL") {
  TrayIconManager manager;
  framework::Window owner;
  REQUIRE(owner.Create(0, L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr));
  HMENU popup = CreatePopupMenu();
  AppendMenuW(popup, MF_STRING, 1, L"item");
  MSG message;
  while (PeekMessageW(&message, owner.Handle(), WM_NULL, WM_NULL, PM_REMOVE)) {
  }
  g_sawMenu = false;
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, EndMenuOnceShown);
  manager.TrackMenu(popup, 40, 40, &owner);
  KillTimer(nullptr, timer);
  CHECK(g_sawMenu);
  CHECK(PeekMessageW(&message, owner.Handle(), WM_NULL, WM_NULL, PM_REMOVE) != FALSE);
  CHECK(message.message == static_cast<UINT>(WM_NULL));
  CHECK(message.hwnd == owner.Handle());
  DestroyMenu(popup);
  testsupport::WaitForNoMenu(2000);
}
