// panel/PanelAccessibility.h
// The control panel for keyboard, screen-reader and high-contrast users,
// added to the canvas as its extension. The canvas becomes the dialog's tab
// stop; Tab and Shift+Tab move a focus among Boost Volume, Virtual 3D and
// the preset list, where the arrow keys move it and pick the preset they
// land on, as a radio group does; Space presses the focused target as a
// click does. A focus cue is drawn round it while the canvas has the focus
// and the window's UI state shows focus cues. WM_GETOBJECT gives screen
// readers the canvas's accessible objects (PanelAccessible.h, the tree of
// AccessibleTree.h); focus and state changes are announced with
// NotifyWinEvent. With high contrast on, the canvas shows the same layout in
// the system's colours (HighContrastFrame.h).
#pragma once
#include <windows.h>
#include <oleacc.h>
#include <cstdint>
#include "panel/AccessSystem.h"
#include "panel/AccessibleTree.h"
#include "panel/CanvasFocus.h"
#include "panel/PanelTargets.h"
#include "skin/CanvasExtension.h"

class PanelAccessible;

class PanelAccessibility : public CanvasExtension {
 public:
  // Extends `widgets.canvas`, which must be bound to its control already.
  PanelAccessibility(const PanelWidgets &widgets, const AccessSystem &system);
  // Leaves the canvas; screen readers that still hold an object get errors.
  ~PanelAccessibility() override;
  PanelAccessibility(const PanelAccessibility &) = delete;
  PanelAccessibility &operator=(const PanelAccessibility &) = delete;

  const PanelWidgets &Widgets() const { return widgets_; }
  const AccessSystem &System() const { return system_; }
  HWND Canvas() const { return widgets_.canvas->Handle(); }
  // The focused target while the canvas has the keyboard focus, else 0.
  LONG FocusedTarget() const;
  // Gives the canvas the keyboard focus, on `target`; false for the graph.
  bool TakeFocus(LONG target);
  // Presses `target` from the canvas's message loop, as soon as the caller
  // (a screen reader's call) has returned; false, and nothing posted, while
  // the dialog is disabled (a message box of its own is up).
  bool PressLater(LONG target);
  // The accessible object of tree node `node` (borrowed: one reference is
  // held until WM_DESTROY), made at the first request; null if it cannot be.
  IAccessible *NodeObject(int node);
  // Whether the canvas shows the high-contrast look, as of its last paint.
  bool HighContrast() const { return highContrast_; }

  bool BeforeMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result) override;
  void AfterMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool DrawsOwnFrame() override;
  void PaintOverFrame(Gdiplus::GpBitmap *frame, int32_t width, int32_t height) override;

 private:
  // What the targets show, to tell which changed.
  struct Shown {
    bool checked[kTargetCount + 1] = {};
    int32_t levels[kBandCount] = {};
  };
  Shown Take() const;
  void AnnounceChanges(const Shown &before) const;
  void Announce(DWORD event, LONG target) const;

  bool OnKeyDown(UINT key, LPARAM flags);
  void MoveFocus(const CanvasFocus &to);
  void Press(LONG target);
  // The keyboard was used: focus cues show from now on, in the whole window.
  void ShowFocusCues();
  void RepaintCue();
  // Reads the system's look again after the dialog heard of a change.
  void FollowSystemLook();
  void ReleaseAccessible();
  LRESULT AccessibleObject(WPARAM wParam, int node);

  PanelWidgets widgets_;
  AccessSystem system_;
  CanvasFocus focus_;
  bool hasFocus_ = false;
  bool announceFocus_ = false;   // the canvas had the focus before the layer came
  bool hideFocus_ = true;        // the canvas's UI state, as last read
  bool uiStateKnown_ = false;    // false: read it at the next paint
  bool highContrast_ = false;
  SIZE focusBorder_ = {1, 1};
  uint32_t look_ = 0;            // SystemLookVersion when the look was last read
  Shown beforeClick_;
  // One reference each, held from the first request to WM_DESTROY.
  PanelAccessible *objects_[kTreeNodeCount] = {};
  bool comStarted_ = false;
};
