// panel/PanelAccessibility.h
// The control panel for keyboard and screen-reader users, added to the
// canvas as its extension. The canvas becomes the dialog's tab stop; Tab,
// Shift+Tab and the arrow keys move a focus among the targets (PanelTargets.h)
// and Space presses the focused one as a click does. A focus cue is drawn
// round it only while the window's UI state shows focus (hidden until the
// keyboard is used, as dialogs do). WM_GETOBJECT gives screen readers the
// canvas's IAccessible (PanelAccessible.h); focus and state changes are
// announced with NotifyWinEvent.
#pragma once
#include <windows.h>
#include <cstdint>
#include "panel/CanvasFocus.h"
#include "panel/PanelTargets.h"
#include "skin/CanvasExtension.h"

class PanelAccessible;

class PanelAccessibility : public CanvasExtension {
 public:
  // Extends `widgets.canvas`, which must be bound to its control already.
  explicit PanelAccessibility(const PanelWidgets &widgets);
  // Leaves the canvas; screen readers that still hold the object get errors.
  ~PanelAccessibility() override;
  PanelAccessibility(const PanelAccessibility &) = delete;
  PanelAccessibility &operator=(const PanelAccessibility &) = delete;

  const PanelWidgets &Widgets() const { return widgets_; }
  HWND Canvas() const { return widgets_.canvas->Handle(); }
  // The focused target while the canvas has the keyboard focus, else 0.
  LONG FocusedTarget() const;
  // Gives the canvas the keyboard focus, on `target`; false for the graph.
  bool TakeFocus(LONG target);
  // Presses `target` from the canvas's message loop, as soon as the caller
  // (a screen reader's call) has returned.
  void PressLater(LONG target);

  bool BeforeMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result) override;
  void AfterMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void PaintOverFrame(Gdiplus::GpBitmap *frame, int32_t width, int32_t height) override;

 private:
  // What the targets show, to tell which changed.
  struct Shown {
    bool checked[kTargetCount + 1] = {};
    int32_t levels[kBandCount] = {};
  };
  Shown Take() const;
  void AnnounceChanges(const Shown &before) const;

  bool OnKeyDown(UINT key, LPARAM flags);
  void MoveFocus(const CanvasFocus &to);
  void Press(LONG target);
  // The keyboard was used: focus cues show from now on, in the whole window.
  void ShowFocusCues();
  void RepaintCue();
  void ReleaseAccessible();
  LRESULT AccessibleObject(WPARAM wParam);

  PanelWidgets widgets_;
  CanvasFocus focus_;
  bool hasFocus_ = false;
  bool keyboardUsed_ = false;    // a key has acted in the canvas
  bool hideFocus_ = true;        // the canvas's UI state, as last read
  bool uiStateKnown_ = false;    // false: read it at the next paint
  Shown beforeClick_;
  PanelAccessible *accessible_ = nullptr;  // one reference held, from the first request to WM_DESTROY
  bool comStarted_ = false;
};
