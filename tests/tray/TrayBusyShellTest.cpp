// tests/tray/TrayBusyShellTest.cpp
// A notification area that is slow at logon: the test's own area takes 2 s
// before it refuses each request. The real VocaroTray, with the device
// present, offers its icon again only now and then, so that its only thread
// keeps answering what other programs send it; once the area takes icons and
// says so with "TaskbarCreated", the icon is there at once, with one push in
// all. Windows' shell32 waits for the area with a timed send that answers
// nobody meanwhile; Wine's waits with a plain send, during which the tray
// still answers other senders, so here the cost of each offer shows in the
// number of requests and the time the area held them.
#include <doctest/doctest.h>
#include <windows.h>
#include <shellapi.h>
#include <utility>
#include <vector>
#include "StandinClient.h"
#include "TrayProcess.h"
#include "core/KernelHandle.h"
#include "tests/support/DriverRequests.h"
#include "tests/support/MessagePump.h"
#include "tests/support/NotificationArea.h"
#include "tests/support/PrintableText.h"
#include "tests/support/UserStore.h"

using namespace testsupport;
using namespace traytest;

namespace {

constexpr DWORD kAnswerDelay = 2000;     // the busy area's time for each request
constexpr DWORD kWatchedTime = 60000;    // how long the tray meets it
constexpr DWORD kSamplePeriod = 250;     // one message to each window this often
constexpr UINT kAnswerTime = 100;        // an answer within this counts

// Sends WM_NULL to each of a program's windows every kSamplePeriod from a
// thread of its own, and counts the answers that came within kAnswerTime.
class Sampler {
 public:
  explicit Sampler(std::vector<HWND> windows)
      : windows_(std::move(windows)), stop_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
    thread_.Reset(CreateThread(nullptr, 0, Run, this, 0, nullptr));
  }
  ~Sampler() { Stop(); }
  Sampler(const Sampler &) = delete;
  Sampler &operator=(const Sampler &) = delete;

  void Stop() {
    if (!thread_.Get()) return;
    SetEvent(stop_.Get());
    WaitForSingleObject(thread_.Get(), INFINITE);
    thread_.Reset();
  }
  bool Started() const { return thread_.Get() != nullptr; }
  LONG Sent() const { return sent_; }
  LONG Answered() const { return answered_; }

 private:
  static DWORD WINAPI Run(void *self) {
    static_cast<Sampler *>(self)->Sample();
    return 0;
  }
  void Sample() {
    DWORD next = GetTickCount();
    for (;;) {
      for (HWND window : windows_) {
        DWORD_PTR result = 0;
        if (SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, kAnswerTime, &result) != 0) {
          InterlockedIncrement(&answered_);
        }
        InterlockedIncrement(&sent_);
      }
      next += kSamplePeriod;
      const LONG left = static_cast<LONG>(next - GetTickCount());
      if (WaitForSingleObject(stop_.Get(), left > 0 ? static_cast<DWORD>(left) : 0) ==
          WAIT_OBJECT_0) {
        return;
      }
    }
  }

  std::vector<HWND> windows_;
  KernelHandle stop_;
  KernelHandle thread_;
  volatile LONG sent_ = 0;
  volatile LONG answered_ = 0;
};

int AllRequests(const FakeNotificationArea &area) {
  return area.Count(NIM_ADD) + area.Count(NIM_MODIFY) + area.Count(NIM_DELETE);
}

}  // namespace

TEST_CASE("a busy notification area is offered the icon now and then; the tray keeps answering") {
  REQUIRE(standin::Plug() == L"");
  DeleteStore();
  REQUIRE(standin::ClearLog() == L"");
  FakeNotificationArea busy(FALSE, FALSE, kAnswerDelay);
  REQUIRE(busy.Open());
  TrayProcess tray;
  REQUIRE(tray.Started());
  HWND dialog = tray.Dialog();
  HWND callback = tray.CallbackWindow();
  REQUIRE(dialog != nullptr);
  REQUIRE(callback != nullptr);

  Sampler sampler({dialog, callback});
  REQUIRE(sampler.Started());
  const DWORD start = GetTickCount();
  PumpUntil([&] { return GetTickCount() - start >= kWatchedTime; }, kWatchedTime + 1000);
  sampler.Stop();
  const int requests = AllRequests(busy);
  MESSAGE(requests << " requests in " << kWatchedTime / 1000 << " s (" << busy.Count(NIM_ADD)
                   << " adds, " << busy.Count(NIM_MODIFY) << " updates), "
                   << requests * kAnswerDelay / 1000 << " s of them waiting for the area; "
                   << sampler.Answered() << " of " << sampler.Sent() << " samples answered within "
                   << kAnswerTime << " ms");
  CHECK(requests <= 7);
  CHECK(sampler.Answered() * 4 >= sampler.Sent() * 3);
  std::vector<DriverRequest> log = ReadRequests();
  CAPTURE(Printable(DescribeRequests(log)));
  CHECK(log == std::vector<DriverRequest>{SetEffects(0x0), Activate()});

  // The area is ready now and says so, as a restarted shell does.
  busy.Answer(TRUE, TRUE);
  const DWORD ready = GetTickCount();
  PostMessageW(HWND_BROADCAST, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
  CHECK(PumpUntil([&] { return busy.TakenAdds() == 1; }, 1000));
  MESSAGE("icon taken " << GetTickCount() - ready << " ms after TaskbarCreated");
  // Over more than two ticks: still the one push of the appearance, one icon.
  CHECK_FALSE(PumpUntil([] { return ReadRequests().size() > 2; }, kQuietPeriod));
  log = ReadRequests();
  CAPTURE(Printable(DescribeRequests(log)));
  CHECK(log == std::vector<DriverRequest>{SetEffects(0x0), Activate()});
  CHECK(busy.TakenAdds() == 1);
  busy.Close();
}
