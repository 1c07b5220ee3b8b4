// tray/TrayMenu.h
// The tray tool's one icon and its pop-up menu: "Settings", "Boost Volume",
// "Virtual 3D" and the "Equalizer" curves in the system's language, the check
// marks read from the store when the menu opens, and the two switches and
// the curves, each stored and sent to the driver at once.
#pragma once
#include <windows.h>
#include <cstdint>
#include "core/DriverChannel.h"
#include "framework/Menu.h"
#include "tray/TrayCurves.h"
#include "tray/TrayIconManager.h"

namespace framework {
class Window;
}

// The id of the tray tool's icon and its tip.
constexpr UINT kTrayIconId = 1;
extern const wchar_t kTrayIconTip[];  // L"Vocaro"

class TrayMenu : public TrayIconManager {
 public:
  // Loads menu 129 and icon group 128, adds icon 1 (not shown) and puts the
  // labels into the menu.
  TrayMenu();
  // Takes icon 1 out of the notification area.
  ~TrayMenu() override;

  // The window that receives the menu's commands (borrowed).
  void SetOwnerWindow(framework::Window *window) { ownerWindow_ = window; }

  // Refreshes the check marks from the store and opens the menu at (x, y).
  void OnRButtonDown(UINT id, int x, int y) override;

  // Each switches its setting, stores it and sends both switches.
  void ToggleBoost();
  void ToggleSurround();
  // SetSurroundLevel (always), SetEffects, Activate; nothing when the
  // device cannot be opened.
  void ApplyToDriver();
  // The curve at `position` of the "Equalizer" submenu, as the last opening
  // read it: stored with Boost Volume on and sent.
  void ChooseCurve(int32_t position);

  int32_t BoostOn() const { return boostOn_; }
  int32_t SurroundOn() const { return surroundOn_; }
  const framework::Menu &LoadedMenu() const { return menu_; }
  const TrayCurves &Curves() const { return curves_; }

 private:
  framework::Menu menu_;              // menu resource 129
  HICON icon_;                        // shared application icon, not owned
  framework::Window *ownerWindow_;    // borrowed
  int32_t boostOn_;
  int32_t surroundOn_;
  DriverChannel channel_;             // open only during ApplyToDriver and ChooseCurve
  TrayCurves curves_;
};
