// tray/TrayMenu.cpp
#include "tray/TrayMenu.h"
#include "core/LabelTable.h"
#include "core/SettingsKey.h"
#include "core/SettingsPush.h"
#include "core/SettingsStore.h"
#include "framework/Module.h"
#include "resources/tray/TrayResourceIds.h"

const wchar_t kTrayIconTip[] = L"Vocaro";

namespace {

// The label each command of menu 129 shows; the resource's texts are
// placeholders, the labels follow the system's language.
struct MenuLabel {
  UINT command;
  LabelId label;
};
constexpr MenuLabel kMenuLabels[] = {
    {ID_CONTROL_PANEL, LBL_SETTINGS},
    {ID_ENABLE_BOOST, LBL_BOOST_VOLUME},
    {ID_ENABLE_SURROUND, LBL_VIRTUAL_3D},
};

}  // namespace

TrayMenu::TrayMenu() : icon_(nullptr), ownerWindow_(nullptr), boostOn_(0), surroundOn_(0) {
  menu_.LoadFromResource(IDR_TRAY_MENU);
  icon_ = framework::LoadSharedIcon(IDR_MAINFRAME);
  AddIcon(icon_, kTrayIconId, kTrayIconTip);
  LabelTable labels;
  for (const MenuLabel &item : kMenuLabels) {
    menu_.ModifyByCommand(item.command, labels.GetLabel(item.label).c_str());
  }
  curves_.Label(menu_, labels);
}

// The channel and the menu go with the members, the record with the base.
TrayMenu::~TrayMenu() { HideIcon(kTrayIconId); }

// Runs for the right-button press on any icon of this manager. Both
// switches, Surround first, then the bands and the own curve are read
// through one handle of the key, which is closed before the menu runs.
void TrayMenu::OnRButtonDown(UINT, int x, int y) {
  {
    const SettingsKey store(SettingsKey::kReading);
    surroundOn_ = store.LoadSurround() != 0 ? 1 : 0;
    boostOn_ = store.LoadBoost() ? 1 : 0;
    curves_.Refresh(menu_, store);
  }
  menu_.CheckByCommand(ID_ENABLE_BOOST, boostOn_ == 1);
  menu_.CheckByCommand(ID_ENABLE_SURROUND, surroundOn_ == 1);
  TrackMenu(menu_.SubMenu(0), x, y, ownerWindow_);
}

void TrayMenu::ToggleBoost() {
  boostOn_ = boostOn_ == 0 ? 1 : 0;
  SettingsStore::SaveBoost(boostOn_ != 0);
  ApplyToDriver();
}

void TrayMenu::ToggleSurround() {
  surroundOn_ = surroundOn_ == 0 ? 1 : 0;
  SettingsStore::SaveSurround(surroundOn_ != 0);
  ApplyToDriver();
}

void TrayMenu::ApplyToDriver() { SendMenuSwitches(channel_, boostOn_ != 0, surroundOn_ != 0); }

// As an edit on the control panel's graph does, the curve switches Boost
// Volume on: picked from a menu that shows no graph, it must be heard.
void TrayMenu::ChooseCurve(int32_t position) {
  const int32_t *levels = curves_.Levels(position);
  if (levels == nullptr) return;
  boostOn_ = 1;
  StoreAndSendCurve(channel_, levels, surroundOn_ != 0);
}
