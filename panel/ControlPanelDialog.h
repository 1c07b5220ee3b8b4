// panel/ControlPanelDialog.h
// The control panel's only window: a modal dialog on template 102 whose one
// control, the skin canvas, draws nine widgets. Every click on a widget is
// stored and sent to the driver at once; the window closes itself when the
// control device can no longer be opened.
#pragma once
#include <windows.h>
#include <cstdint>
#include <memory>
#include "core/DriverChannel.h"
#include "core/EffectSettings.h"
#include "framework/Dialog.h"
#include "panel/PanelAccessibility.h"
#include "skin/CAnimCtrl.h"
#include "skin/CAnimEqualizer.h"
#include "skin/CAnimImage.h"
#include "skin/CAnimLabel.h"
#include "skin/CAnimPanel.h"
#include "skin/CAnimToggle.h"

class ControlPanelDialog : public framework::Dialog {
 public:
  // `system` is what the accessibility layer asks of the system (a test
  // stands in for it).
  explicit ControlPanelDialog(const AccessSystem &system = SystemAccess());
  ~ControlPanelDialog() override;

  // The keyboard and screen-reader layer; null before the dialog is initialised.
  PanelAccessibility *Accessibility() const { return access_.get(); }

  // The notification callback every widget gets, with the dialog as context.
  // Runs inside the canvas's left-button-down handling.
  static void OnWidgetEvent(uint32_t event, CAnimItem *sender, void *context);

 protected:
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result) override;
  void DoDataExchange() override;
  bool OnInitDialog() override;
  bool OnTimer(UINT_PTR id) override;
  bool OnPaint() override;
  HICON OnQueryDragIcon() override;

 private:
  void HandleWidgetEvent(uint32_t event, CAnimItem *sender);
  // Stores the whole state and pushes it to the driver; on a missing device
  // tells the user and ends the dialog.
  void ApplySettings();

  CAnimCtrl canvas_;
  HICON icon_;  // shared icon resource 128: borrowed, never destroyed
  std::unique_ptr<CAnimPanel> panel_;
  std::unique_ptr<CAnimImage> emblem_;
  std::unique_ptr<CAnimToggle> boostToggle_;
  std::unique_ptr<CAnimEqualizer> bandGraph_;
  std::unique_ptr<CAnimLabel> boostLabel_;
  std::unique_ptr<CAnimLabel> equalizerLabel_;
  std::unique_ptr<CAnimLabel> surroundLabel_;
  std::unique_ptr<CAnimToggle> surroundToggle_;
  DriverChannel channel_;  // open only during an apply
  std::unique_ptr<CAnimEqualizer> presetList_;
  EffectSettings settings_;
  AccessSystem system_;
  // The keyboard and screen-reader layer over the canvas; goes first.
  std::unique_ptr<PanelAccessibility> access_;
};
