// tests/framework/MenuTest.cpp
// The menu object on the test's menu resource, and a tracked menu whose
// chosen item reaches the owner window as WM_COMMAND.
#include <doctest/doctest.h>
#include <string>
#include <utility>
#include <vector>
#include "FrameworkTestIds.h"
#include "framework/Menu.h"
#include "framework/Window.h"
#include "tests/support/MessagePump.h"

using framework::Menu;

namespace {

// The buffer starts zeroed, so an id the menu does not have gives an empty string. Text beyond 63
// characters would be cut off.
std::wstring TextOf(HMENU menu, UINT id) {
  wchar_t text[64] = {};
  GetMenuStringW(menu, id, text, 64, MF_BYCOMMAND);
  return text;
}

constexpr UINT_PTR kMenuDeadline = 77;

class Owner : public framework::Window {
 public:
  std::vector<UINT> commands;
  bool Open() {
    return Create(0, L"menu owner", WS_POPUP | WS_VISIBLE, 50, 50, 60, 40, nullptr, nullptr);
  }

 protected:
  bool OnCommand(UINT id, UINT, HWND) override {
    commands.push_back(id);
    return true;
  }
  // Should the keys not reach the menu, it closes at the deadline.
  bool OnTimer(UINT_PTR id) override {
    // Timer messages are still dispatched while a menu is tracked, so EndMenu can be called from
    // here to make a blocked TrackAt return.
    if (id != kMenuDeadline) return false;
    KillTimer(id);
    EndMenu();
    return true;
  }
};

}  // namespace

TEST_CASE("a loaded menu: sub-menu, text by command, check marks") {
  Menu menu;
  REQUIRE(menu.LoadFromResource(IDM_TEST_MENU));
  HMENU popup = menu.SubMenu(0);
  REQUIRE(popup != nullptr);
  CHECK(GetMenuItemCount(popup) == 4);
  CHECK(menu.SubMenu(1) == nullptr);

  // Text replaced by command id, which stays the same.
  CHECK(TextOf(menu.Handle(), ID_SECOND) == L"Second");
  REQUIRE(menu.ModifyByCommand(ID_SECOND, L"Boost Volume"));
  CHECK(TextOf(menu.Handle(), ID_SECOND) == L"Boost Volume");
  // The item is looked up by position this time, to show that the new text left both its place and
  // its id alone.
  CHECK(GetMenuItemID(popup, 2) == ID_SECOND);
  CHECK_FALSE(menu.ModifyByCommand(12345, L"none"));

  // The return value is the state before the call, not the one just set, so checking an unchecked
  // item gives MF_UNCHECKED. An unknown id gives -1.
  CHECK(menu.CheckByCommand(ID_THIRD, true) == MF_UNCHECKED);
  CHECK(menu.IsCheckedByCommand(ID_THIRD));
  CHECK(menu.CheckByCommand(ID_THIRD, false) == MF_CHECKED);
  CHECK_FALSE(menu.IsCheckedByCommand(ID_THIRD));
  CHECK(menu.CheckByCommand(12345, true) == static_cast<DWORD>(-1));

  // A failed load keeps what was held.
  HMENU held = menu.Handle();
  CHECK_FALSE(menu.LoadFromResource(999));
  CHECK(menu.Handle() == held);
}

TEST_CASE("a menu handle has one owner") {
  HMENU handle = nullptr;
  {
    Menu first;
    REQUIRE(first.LoadFromResource(IDM_TEST_MENU));
    handle = first.Handle();
    Menu second(std::move(first));
    // Each move must leave its source empty; otherwise two destructors would destroy the same
    // handle at the end of this block.
    CHECK(first.Handle() == nullptr);
    CHECK(second.Handle() == handle);
    Menu third;
    third = std::move(second);
    CHECK(third.Handle() == handle);
    CHECK(IsMenu(handle));
  }
  CHECK_FALSE(IsMenu(handle));  // destroyed once, by the last owner

  Menu menu;
  REQUIRE(menu.LoadFromResource(IDM_TEST_MENU));
  HMENU detached = menu.Detach();
  CHECK(menu.Handle() == nullptr);
  // Detach gives the handle up without destroying it. Attaching it again returns the duty of
  // destroying it to the object.
  CHECK(IsMenu(detached));
  menu.Attach(detached);
  CHECK(menu.Handle() == detached);
}

TEST_CASE("the item chosen in a tracked menu reaches the owner as WM_COMMAND") {
  struct Case {
    int downs;
    UINT command;  // 0: closed without a choice
  } cases[] = {{1, ID_FIRST}, {2, ID_SECOND}, {3, ID_THIRD}, {0, 0}};
  Menu menu;
  REQUIRE(menu.LoadFromResource(IDM_TEST_MENU));
  Owner owner;
  REQUIRE(owner.Open());
  for (const Case &c : cases) {
    CAPTURE(c.downs);
    owner.commands.clear();
    SetForegroundWindow(owner.Handle());
    // The menu's own loop reads the thread's keyboard messages.
    for (int i = 0; i < c.downs; ++i) owner.Post(WM_KEYDOWN, VK_DOWN, 0);
    owner.Post(WM_KEYDOWN, c.command != 0 ? VK_RETURN : VK_ESCAPE, 0);
    owner.SetTimer(kMenuDeadline, 5000);
    const BOOL tracked = Menu::TrackAt(menu.SubMenu(0), TPM_RIGHTBUTTON, 60, 60, owner.Handle());
    owner.KillTimer(kMenuDeadline);
    if (c.command != 0) {
      CHECK(tracked != FALSE);
      // The command is posted to the owner and may still be queued when TrackAt returns, so
      // messages are pumped until it arrives.
      REQUIRE(testsupport::PumpUntil([&] { return !owner.commands.empty(); }));
      CHECK(owner.commands == std::vector<UINT>{c.command});
    } else {
      // Pumping first gives an unwanted command the chance to arrive before the list is checked
      // for being empty.
      testsupport::PumpPending();
      CHECK(owner.commands.empty());
    }
  }
}

TEST_CASE("TPM_RETURNCMD gives the item instead of a WM_COMMAND") {
  Menu menu;
  REQUIRE(menu.LoadFromResource(IDM_TEST_MENU));
  Owner owner;
  REQUIRE(owner.Open());
  SetForegroundWindow(owner.Handle());
  owner.Post(WM_KEYDOWN, VK_DOWN, 0);
  owner.Post(WM_KEYDOWN, VK_RETURN, 0);
  owner.SetTimer(kMenuDeadline, 5000);
  // With TPM_RETURNCMD the BOOL carries the chosen item's id, or 0 when nothing was chosen, so it
  // is compared with ID_FIRST and not with TRUE.
  const BOOL chosen =
      Menu::TrackAt(menu.SubMenu(0), TPM_RIGHTBUTTON | TPM_RETURNCMD, 60, 60, owner.Handle());
  owner.KillTimer(kMenuDeadline);
  CHECK(chosen == ID_FIRST);
  testsupport::PumpPending();
  CHECK(owner.commands.empty());
}
