// tests/core/SingleInstanceTest.cpp
// The single-instance mutex: the first claim of a name runs, a second one
// while it is held does not, and nothing else stops a program from running.
#include <doctest/doctest.h>
#include <windows.h>
#include <string>
#include "core/KernelHandle.h"
#include "core/SingleInstance.h"

namespace {

// A name no other process of the prefix uses.
std::wstring UniqueName(const wchar_t *what) {
  return std::wstring(L"VocaroCoreTest-") + what + L"-" + std::to_wstring(GetCurrentProcessId());
}

}  // namespace

TEST_CASE("a name claimed once runs; claimed again while held it does not") {
  const std::wstring name = UniqueName(L"claim");
  KernelHandle first;
  REQUIRE(ClaimSingleInstance(name.c_str(), first));
  CHECK(first.Valid());
  {
    KernelHandle second;
    CHECK_FALSE(ClaimSingleInstance(name.c_str(), second));
  }
  // The refused claim gave up only its own handle: the name is still taken.
  KernelHandle third;
  CHECK_FALSE(ClaimSingleInstance(name.c_str(), third));
  third.Reset();
  first.Reset();
  // Once every handle is gone, the next claim runs again.
  KernelHandle again;
  CHECK(ClaimSingleInstance(name.c_str(), again));
}

TEST_CASE("an error left from before is not taken for another instance") {
  const std::wstring name = UniqueName(L"stale-error");
  SetLastError(ERROR_ALREADY_EXISTS);
  KernelHandle mutex;
  CHECK(ClaimSingleInstance(name.c_str(), mutex));
  CHECK(mutex.Valid());
}

TEST_CASE("a mutex that cannot be made is no reason not to run") {
  // The name belongs to an event: CreateMutexW fails.
  const std::wstring name = UniqueName(L"event");
  KernelHandle event(CreateEventW(nullptr, FALSE, FALSE, name.c_str()));
  REQUIRE(event.Valid());
  KernelHandle mutex;
  CHECK(ClaimSingleInstance(name.c_str(), mutex));
  CHECK_FALSE(mutex.Valid());
}
