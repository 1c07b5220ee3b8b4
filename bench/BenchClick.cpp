// bench/BenchClick.cpp
// A click: from the mouse press on the Boost Volume switch of a running
// VocaroCPL to the Activate request reaching the stand-in driver (its log
// polled with standin::ReadLog), against the four requests alone on an open
// channel. The store holds Virtual 3D on, so the timed clicks, which switch
// Boost Volume on, write all twelve values and send all four requests; an
// untimed click switches it off again between them. Then the pieces of a
// click, each on its own.
//   BenchClick [clicks]
#include <windows.h>
#include <cstdio>
#include <vector>
#include "StandinClient.h"
#include "bench/BenchFigures.h"
#include "bench/RunningPanel.h"
#include "core/DriverChannel.h"
#include "core/EffectPayload.h"
#include "core/SettingsKey.h"
#include "core/SettingsPush.h"
#include "core/SettingsStore.h"
#include "tests/support/Poll.h"
#include "tests/support/Process.h"

namespace {

const LPARAM kBoostToggle = MAKELPARAM(100, 59);  // inside the switch at (30, 40), 140 x 39

// True once the driver's log ends with an Activate; the log in `log`.
bool ActivateReached(std::vector<StandinRequest> &log) {
  return standin::ReadLog(log).empty() && !log.empty() && log.back().code == STANDIN_IOCTL_ACTIVATE;
}

// Press and release on the switch; milliseconds from the press to the Activate
// request in the driver's log, negative when none came. `requests` gets the
// number the push held.
double TimedClick(HWND canvas, size_t &requests) {
  std::vector<StandinRequest> log;
  standin::ClearLog();
  PostMessageW(canvas, WM_MOUSEMOVE, 0, kBoostToggle);
  Stopwatch watch;
  PostMessageW(canvas, WM_LBUTTONDOWN, MK_LBUTTON, kBoostToggle);
  PostMessageW(canvas, WM_LBUTTONUP, 0, kBoostToggle);
  bool reached = testsupport::WaitFor([&] { return ActivateReached(log); }, 10000, 0);
  double elapsed = watch.ElapsedMs();
  requests = log.size();
  return reached ? elapsed : -1.0;
}

void SendFour(DriverChannel &channel) {
  EffectSettings settings;
  settings.boost = 1;
  settings.surround = 1;
  const EqualizerPayload payload = BuildEqualizerPayload(settings);
  channel.SetEqualizer(payload.values, sizeof payload.values);
  const double level = SurroundLevel;
  channel.SetSurroundLevel(&level);
  const EffectFlags flags = BuildEffectFlags(settings);
  channel.SetEffects(&flags);
  channel.Activate();
}

}  // namespace

int wmain(int argc, wchar_t **argv) {
  const int clicks = CountArgument(argc, argv, 1, 20);
  SettingsStore::SaveBoost(false);
  SettingsStore::SaveSurround(true);

  testsupport::Process panel;
  RunningPanel shown;
  if (!StartRunningPanel(panel, "BenchClick", shown)) return 1;
  const HWND window = shown.window, canvas = shown.canvas;

  std::vector<double> times;
  size_t wrongPushes = 0;
  for (int i = 0; i < clicks; ++i) {
    size_t requests = 0;
    double t = TimedClick(canvas, requests);  // Boost Volume on: four requests
    if (t >= 0 && requests == 4) times.push_back(t); else ++wrongPushes;
    TimedClick(canvas, requests);  // and off again, untimed
  }
  std::printf("note %d clicks timed, %u without a push of four requests\n", clicks,
              static_cast<unsigned>(wrongPushes));
  if (times.empty()) {
    std::fprintf(stderr, "BenchClick: no click reached the driver\n");
    return 1;
  }
  PrintFigure("click", Median(times), "ms");

  // Message delivery to the panel's thread and back, with nothing to do.
  PrintPart("click.message_round_trip", MedianMs(clicks, [&] {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(canvas, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
  }), "ms");
  panel.End(window);

  DriverChannel channel;
  if (channel.Open() == CHANNEL_OK) {
    SendFour(channel);
    PrintFigure("click_floor", MedianMs(clicks, [&] { SendFour(channel); }), "ms");
    PrintFloor("click", "click_floor");
    channel.Close();
  }
  // The pieces of the click's apply, as the control panel makes them.
  PrintPart("click.channel_open_close", MedianMs(clicks, [] {
    DriverChannel c;
    c.Open();
    c.Close();
  }), "ms");
  // The twelve writes each opening the key for itself, and through one
  // handle of it, as the apply makes them.
  PrintPart("click.twelve_registry_writes", MedianMs(clicks, [] {
    SettingsStore::SaveBoost(true);
    for (int band = 0; band < kBandCount; ++band) SettingsStore::SaveBandValue(band, BandOffset);
    SettingsStore::SaveSurround(true);
  }), "ms");
  PrintPart("click.twelve_registry_writes_one_key", MedianMs(clicks, [] {
    SettingsKey key(SettingsKey::kWriting);
    key.SaveBoost(true);
    for (int band = 0; band < kBandCount; ++band) key.SaveBandValue(band, BandOffset);
    key.SaveSurround(true);
  }), "ms");
  // The whole apply of a Boost Volume click, as ApplySettings makes it, in
  // this process: open, the stores and the four requests, close.
  PrintPart("click.apply_in_process", MedianMs(clicks, [] {
    EffectSettings settings;
    settings.boost = 1;
    settings.surround = 1;
    DriverChannel c;
    StoreAndSendSettings(c, settings);
  }), "ms");
  std::vector<StandinRequest> log;
  PrintPart("click.one_log_poll", MedianMs(clicks, [&] { standin::ReadLog(log); }), "ms");
  SettingsStore::SaveBoost(false);
  standin::ClearLog();
  return 0;
}
