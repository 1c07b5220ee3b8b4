// tests/skin/GlobalBlockTest.cpp
// The owner of a PNG's memory block: one unlock and one free, by whichever
// owner holds the block last, and none by a moved-from or emptied one.
#include <doctest/doctest.h>
#include <windows.h>
#include <utility>
#include "skin/GlobalBlock.h"

namespace {

// GlobalFlags returns the lock count in its low bits together with other flags, so the mask is
// needed before comparing with a number.
UINT LockCount(HGLOBAL block) { return GlobalFlags(block) & GMEM_LOCKCOUNT; }
// Asks the system about the handle, not the owner, so it shows that the block itself is gone.
bool Freed(HGLOBAL block) { return GlobalFlags(block) == GMEM_INVALID_HANDLE; }

}  // namespace

TEST_CASE("GlobalBlock unlocks and frees its block once") {
  GlobalBlock owner;
  REQUIRE(owner.Allocate(64));
  REQUIRE(owner.Lock() != nullptr);
  // The raw handle is copied here because the owner gives it up in most subcases. doctest runs the
  // case again from its top for each subcase, so each one starts with a fresh block, locked once.
  const HGLOBAL block = owner.Get();
  CHECK(owner.Locked());
  CHECK(LockCount(block) == 1);

  SUBCASE("Reset frees it, a second Reset does nothing") {
    CHECK(owner.Reset());
    CHECK(Freed(block));
    CHECK_FALSE(owner.Valid());
    CHECK_FALSE(owner.Locked());
    CHECK_FALSE(owner.Reset());
  }
  SUBCASE("a moved-from owner leaves the block to the new one, locked") {
    GlobalBlock moved(std::move(owner));
    CHECK_FALSE(owner.Valid());
    CHECK_FALSE(owner.Reset());
    CHECK(moved.Get() == block);
    CHECK(moved.Locked());
    CHECK(LockCount(block) == 1);
    moved.Reset();
    CHECK(Freed(block));
  }
  SUBCASE("a move assignment frees the block it replaces") {
    GlobalBlock other;
    REQUIRE(other.Allocate(16));
    REQUIRE(other.Lock() != nullptr);
    const HGLOBAL replaced = other.Get();
    other = std::move(owner);
    CHECK(Freed(replaced));
    CHECK(other.Get() == block);
    CHECK(LockCount(block) == 1);
  }
  SUBCASE("a move onto itself keeps the block locked") {
    // A second name for the same object. An assignment that emptied its target before reading its
    // source would free the block here.
    GlobalBlock &same = owner;
    owner = std::move(same);
    CHECK(owner.Get() == block);
    CHECK(owner.Locked());
    CHECK(LockCount(block) == 1);
  }
  SUBCASE("Release gives the block up as it is") {
    CHECK(owner.Release() == block);
    CHECK_FALSE(owner.Valid());
    CHECK_FALSE(owner.Locked());
    CHECK(LockCount(block) == 1);
    // Release neither unlocked nor freed the block, so the test does both. GlobalFree returns null
    // on success.
    GlobalUnlock(block);
    CHECK(GlobalFree(block) == nullptr);
  }
}
