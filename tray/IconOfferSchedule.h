// tray/IconOfferSchedule.h
// When the device watch offers the notification area an icon it refused
// again. Each offer can hold the tray's only thread for seconds, since
// Shell_NotifyIconW waits for a busy area, so offers thin out: 1, 2, 4, 8 and
// 16 ticks after the one before, then every 30 ticks. Each appearance of the
// device starts the spacing again.
#pragma once

class IconOfferSchedule {
 public:
  // At an appearance of the device, which makes the first offer.
  void Restart();
  // One tick of the watch on which the icon is still refused: true when this
  // tick offers it again.
  bool Tick();

 private:
  int gap_ = 0;         // index into the spacing; its last entry repeats
  int sinceOffer_ = 0;  // refused ticks since the last offer
};
