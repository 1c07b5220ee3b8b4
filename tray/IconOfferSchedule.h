// tray/IconOfferSchedule.h
// When the device watch offers the notification area an icon it refused
// again. Each offer can hold the tray's only thread for seconds, since
// Shell_NotifyIconW waits for a busy area, so offers thin out: 1, 2, 4, 8 and
// 16 ticks after the one before, then every 30 ticks. The spacing starts
// again at each appearance of the device, when a new notification area
// announces itself ("TaskbarCreated") and whenever the area has the icon.
#pragma once

// Ticks of the device watch between two offers of a refused icon; the last
// gap repeats.
constexpr int kIconOfferGaps[] = {1, 2, 4, 8, 16, 30};
constexpr int kIconOfferGapCount = static_cast<int>(sizeof kIconOfferGaps / sizeof kIconOfferGaps[0]);

class IconOfferSchedule {
 public:
  // At an appearance of the device, which makes the first offer, and when a
  // new notification area announces itself.
  void Restart();
  // One tick of the watch while the device is present: `taken` when the area
  // has the icon (the spacing starts again), else it is still refused. True
  // when this tick offers it again.
  bool Tick(bool taken);

 private:
  int gap_ = 0;         // index into kIconOfferGaps; its last entry repeats
  int sinceOffer_ = 0;  // refused ticks since the last offer
};
