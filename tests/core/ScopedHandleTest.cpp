// tests/core/ScopedHandleTest.cpp
// The one owner of every handle: each release call made exactly once, none
// by a moved-from or emptied owner, none for a value that means no handle.
#include <doctest/doctest.h>
#include <windows.h>
#include <string>
#include <utility>
#include <vector>
#include "core/KernelHandle.h"
#include "core/RegKeyHandle.h"
#include "core/ScopedHandle.h"

namespace {

// Fake handles, small numbers; 0 and -1 mean none, as null and
// INVALID_HANDLE_VALUE do for kernel handles. Every release call is recorded;
// the release of 13 fails.
std::vector<int> closed;

struct FakeTraits {
  using Type = int;
  static int None() { return 0; }
  static bool IsNone(int handle) { return handle == 0 || handle == -1; }
  static bool Close(int handle) {
    closed.push_back(handle);
    return handle != 13;
  }
};
using FakeHandle = ScopedHandle<FakeTraits>;

using Closes = std::vector<int>;

struct OwnerCase {
  const char *what;
  void (*run)();    // the owners live and end inside it
  Closes expected;  // every release call, in order, once all have ended
};

const OwnerCase kCases[] = {
    {"an owner closes its handle once, when it ends",
     [] {
       FakeHandle owner(1);
       CHECK(owner.Valid());
       CHECK(owner.Get() == 1);
     },
     {1}},
    {"an empty owner closes nothing",
     [] {
       FakeHandle owner;
       CHECK_FALSE(owner);
     },
     {}},
    {"a value meaning none is held as none and never closed",
     [] {
       FakeHandle owner(-1);
       CHECK_FALSE(owner.Valid());
       CHECK(owner.Get() == 0);
       CHECK_FALSE(owner.Reset());
     },
     {}},
    {"a moved-from owner closes nothing",
     [] {
       FakeHandle from(1);
       FakeHandle to(std::move(from));
       CHECK_FALSE(from.Valid());
       CHECK(to.Get() == 1);
     },
     {1}},
    {"a move assignment closes the handle it replaces at once",
     [] {
       FakeHandle from(1);
       FakeHandle to(2);
       to = std::move(from);
       CHECK(closed == Closes{2});
       CHECK(to.Get() == 1);
       CHECK_FALSE(from.Valid());
     },
     {2, 1}},
    {"a move onto itself keeps the handle open",
     [] {
       FakeHandle owner(1);
       FakeHandle &same = owner;
       owner = std::move(same);
       CHECK(owner.Get() == 1);
       CHECK(closed.empty());
     },
     {1}},
    {"a Reset to the handle held keeps it open",
     [] {
       FakeHandle owner(1);
       CHECK_FALSE(owner.Reset(1));
       CHECK(owner.Get() == 1);
       CHECK(closed.empty());
     },
     {1}},
    {"a Reset closes the old handle and takes the new one",
     [] {
       FakeHandle owner(1);
       CHECK(owner.Reset(2));
       CHECK(closed == Closes{1});
       CHECK(owner.Get() == 2);
     },
     {1, 2}},
    {"a second Reset closes nothing",
     [] {
       FakeHandle owner(1);
       CHECK(owner.Reset());
       CHECK_FALSE(owner.Reset());
       CHECK_FALSE(owner.Valid());
     },
     {1}},
    {"a Reset to a value meaning none closes the old handle and holds none",
     [] {
       FakeHandle owner(1);
       CHECK(owner.Reset(-1));
       CHECK(owner.Get() == 0);
     },
     {1}},
    {"a Release gives the handle up without closing it",
     [] {
       FakeHandle owner(1);
       CHECK(owner.Release() == 1);
       CHECK_FALSE(owner.Valid());
     },
     {}},
    {"a failed release call is reported and not tried again",
     [] {
       FakeHandle owner(13);
       CHECK_FALSE(owner.Reset());
       CHECK_FALSE(owner.Valid());
     },
     {13}},
    {"Receive closes what was held; the owner keeps what the call writes",
     [] {
       FakeHandle owner(1);
       *owner.Receive() = 2;
       CHECK(closed == Closes{1});
       CHECK(owner.Get() == 2);
     },
     {1, 2}},
};

}  // namespace

TEST_CASE("ScopedHandle makes each release call once") {
  for (const OwnerCase &c : kCases) {
    const std::string what = c.what;
    CAPTURE(what);
    closed.clear();
    c.run();
    CHECK(closed == c.expected);
  }
}

namespace {

HANDLE NewEvent() { return CreateEventW(nullptr, TRUE, FALSE, nullptr); }

// True while `handle` names an open object of this process.
bool IsOpen(HANDLE handle) {
  DWORD flags = 0;
  return GetHandleInformation(handle, &flags) != FALSE;
}

}  // namespace

// The system hands a freed handle value to the next object: an owner that
// closes twice, or a moved-from one that still closes, closes that object.
TEST_CASE("KernelHandle closes its object once, and never another's") {
  SUBCASE("closed when the owner ends") {
    HANDLE raw = nullptr;
    {
      KernelHandle owner(NewEvent());
      raw = owner.Get();
      REQUIRE(IsOpen(raw));
    }
    CHECK_FALSE(IsOpen(raw));
  }
  SUBCASE("a second Reset leaves the next object open") {
    KernelHandle first(NewEvent());
    REQUIRE(first.Valid());
    CHECK(first.Reset());
    KernelHandle next(NewEvent());
    REQUIRE(next.Valid());
    CHECK_FALSE(first.Reset());
    first = KernelHandle();
    CHECK(IsOpen(next.Get()));
  }
  SUBCASE("a moved-from owner leaves the next object open") {
    KernelHandle from(NewEvent());
    {
      KernelHandle to(std::move(from));
      REQUIRE(IsOpen(to.Get()));
    }
    KernelHandle next(NewEvent());
    REQUIRE(next.Valid());
    from = KernelHandle();
    CHECK(IsOpen(next.Get()));
  }
  SUBCASE("a Reset to the handle held keeps it open") {
    KernelHandle owner(NewEvent());
    const HANDLE raw = owner.Get();
    owner.Reset(raw);
    CHECK(IsOpen(raw));
    CHECK(owner.Get() == raw);
  }
}

TEST_CASE("KernelHandle holds INVALID_HANDLE_VALUE as none") {
  // A failed CreateFileW gives INVALID_HANDLE_VALUE; a failed OpenProcess, null.
  KernelHandle missing(CreateFileW(L"C:\\no such folder\\no such file", GENERIC_READ, 0, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  CHECK_FALSE(missing.Valid());
  CHECK(missing.Get() == nullptr);
  CHECK_FALSE(missing.Reset());

  KernelHandle owner(NewEvent());
  const HANDLE raw = owner.Get();
  CHECK(owner.Reset(INVALID_HANDLE_VALUE));
  CHECK(owner.Get() == nullptr);
  CHECK_FALSE(IsOpen(raw));
}

TEST_CASE("RegKeyHandle: an open key is owned, a missing one gives an empty owner") {
  CHECK_FALSE(OpenRegKey(HKEY_CURRENT_USER, L"Software\\no such key of the tests", KEY_READ));
  RegKeyHandle key = OpenRegKey(HKEY_CURRENT_USER, L"Software", KEY_READ);
  REQUIRE(key);
  CHECK(key.Reset());
  CHECK_FALSE(key.Reset());
}
