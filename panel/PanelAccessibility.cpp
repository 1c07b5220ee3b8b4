// panel/PanelAccessibility.cpp
#include "panel/PanelAccessibility.h"
#include <new>
#include "panel/PanelAccessible.h"
#include "skin/GdipOwner.h"

namespace {

// Posted to the canvas: wParam is the target to press.
constexpr UINT kPressMessage = WM_APP + 1;

// Bit 30 of a key message: the key was down before (an auto-repeat).
constexpr LPARAM kKeyWasDown = LPARAM(1) << 30;

bool ArrowKey(UINT key, FocusKey &move) {
  switch (key) {
    case VK_UP: move = FocusKey::Up; return true;
    case VK_DOWN: move = FocusKey::Down; return true;
    case VK_LEFT: move = FocusKey::Left; return true;
    case VK_RIGHT: move = FocusKey::Right; return true;
    default: return false;
  }
}

}  // namespace

PanelAccessibility::PanelAccessibility(const PanelWidgets &widgets) : widgets_(widgets) {
  HWND canvas = Canvas();
  // The dialog gives the first tab stop the focus when it opens.
  SetWindowLongPtrW(canvas, GWL_STYLE, GetWindowLongPtrW(canvas, GWL_STYLE) | WS_TABSTOP);
  hasFocus_ = GetFocus() == canvas && canvas != nullptr;
  widgets_.canvas->SetExtension(this);
}

PanelAccessibility::~PanelAccessibility() {
  widgets_.canvas->SetExtension(nullptr);
  ReleaseAccessible();
  if (comStarted_) CoUninitialize();
}

// Screen readers still holding the object get errors from now on.
void PanelAccessibility::ReleaseAccessible() {
  if (accessible_ == nullptr) return;
  accessible_->Disconnect();
  CoDisconnectObject(accessible_, 0);
  accessible_->Release();
  accessible_ = nullptr;
}

// Before any key the canvas paints as it would without this layer: only
// its own ticks; a cue that may show or move asks for a paint.
void PanelAccessibility::RepaintCue() {
  if (keyboardUsed_) widgets_.canvas->Invalidate();
}

LONG PanelAccessibility::FocusedTarget() const {
  return hasFocus_ ? TargetOf(focus_) : 0;
}

bool PanelAccessibility::TakeFocus(LONG target) {
  CanvasFocus to = focus_;
  if (!FocusOf(target, to)) return false;
  MoveFocus(to);
  SetFocus(Canvas());
  return true;
}

void PanelAccessibility::PressLater(LONG target) {
  PostMessageW(Canvas(), kPressMessage, static_cast<WPARAM>(target), 0);
}

bool PanelAccessibility::BeforeMessage(UINT message, WPARAM wParam, LPARAM lParam,
                                       LRESULT &result) {
  switch (message) {
    case WM_GETDLGCODE:
      // Tab, the arrows and Space come to the canvas; Enter and Esc stay the dialog's.
      result = DLGC_WANTTAB | DLGC_WANTARROWS | DLGC_WANTCHARS;
      return true;
    case WM_KEYDOWN:
      result = 0;
      return OnKeyDown(static_cast<UINT>(wParam), lParam);
    case kPressMessage:
      Press(static_cast<LONG>(wParam));
      result = 0;
      return true;
    case WM_GETOBJECT:
      if (static_cast<DWORD>(lParam) != static_cast<DWORD>(OBJID_CLIENT)) return false;
      result = AccessibleObject(wParam);
      return result > 0;  // a failure gets the control's default answer
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      beforeClick_ = Take();
      return false;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      hasFocus_ = message == WM_SETFOCUS;
      RepaintCue();
      return false;
    case WM_UPDATEUISTATE:
      // The control's default handling takes the new state; read it at the next paint.
      uiStateKnown_ = false;
      RepaintCue();
      return false;
    case WM_DESTROY:
      // The server lets go of its object with its window.
      ReleaseAccessible();
      return false;
    default:
      return false;
  }
}

void PanelAccessibility::AfterMessage(UINT message, WPARAM, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      AnnounceChanges(beforeClick_);
      // The focus follows the pointer to what it clicked, as it does on a control.
      CanvasFocus to = focus_;
      if (FocusOf(TargetAt(widgets_, static_cast<short>(LOWORD(lParam)),
                           static_cast<short>(HIWORD(lParam))),
                  to))
        MoveFocus(to);
      break;
    }
    case WM_SETFOCUS:
      NotifyWinEvent(EVENT_OBJECT_FOCUS, Canvas(), OBJID_CLIENT, TargetOf(focus_));
      break;
    default:
      break;
  }
}

bool PanelAccessibility::OnKeyDown(UINT key, LPARAM flags) {
  FocusKey move = FocusKey::Tab;
  if (key == VK_TAB) {
    move = GetKeyState(VK_SHIFT) < 0 ? FocusKey::BackTab : FocusKey::Tab;
  } else if (key == VK_SPACE) {
    ShowFocusCues();
    if ((flags & kKeyWasDown) == 0) Press(TargetOf(focus_));
    return true;
  } else if (!ArrowKey(key, move)) {
    return false;
  }
  ShowFocusCues();
  const int32_t presets = static_cast<int32_t>(widgets_.presetList->GetPresets().size());
  MoveFocus(::MoveFocus(focus_, move, presets, PresetRows(widgets_)));
  return true;
}

void PanelAccessibility::MoveFocus(const CanvasFocus &to) {
  if (to == focus_) return;
  focus_ = to;
  RepaintCue();
  if (hasFocus_) NotifyWinEvent(EVENT_OBJECT_FOCUS, Canvas(), OBJID_CLIENT, TargetOf(focus_));
}

void PanelAccessibility::Press(LONG target) {
  if (KindOf(target) == TargetKind::None) return;
  const Shown before = Take();
  PressTarget(widgets_, target);
  AnnounceChanges(before);
}

void PanelAccessibility::ShowFocusCues() {
  if (!keyboardUsed_) {
    keyboardUsed_ = true;
    RepaintCue();
  }
  if (uiStateKnown_ && !hideFocus_) return;
  // Sent to the control itself, the change goes up to the dialog, which
  // passes WM_UPDATEUISTATE down to every window in it.
  SendMessageW(Canvas(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
  uiStateKnown_ = false;
  RepaintCue();
}

PanelAccessibility::Shown PanelAccessibility::Take() const {
  Shown shown;
  for (LONG target = 1; target <= kTargetCount; ++target)
    shown.checked[target] = TargetChecked(widgets_, target);
  const int32_t *levels = widgets_.bandGraph->GetBands();
  for (int band = 0; band < kBandCount; ++band) shown.levels[band] = levels[band];
  return shown;
}

void PanelAccessibility::AnnounceChanges(const Shown &before) const {
  const Shown now = Take();
  for (LONG target = 1; target <= kTargetCount; ++target)
    if (now.checked[target] != before.checked[target])
      NotifyWinEvent(EVENT_OBJECT_STATECHANGE, Canvas(), OBJID_CLIENT, target);
  for (int band = 0; band < kBandCount; ++band) {
    if (now.levels[band] == before.levels[band]) continue;
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, Canvas(), OBJID_CLIENT, kTargetGraph);
    break;
  }
}

LRESULT PanelAccessibility::AccessibleObject(WPARAM wParam) {
  // The object is marshalled to the screen reader's process through COM.
  if (!comStarted_) comStarted_ = SUCCEEDED(CoInitialize(nullptr));
  if (accessible_ == nullptr) accessible_ = new (std::nothrow) PanelAccessible(this);
  if (accessible_ == nullptr) return 0;
  return LresultFromObject(IID_IAccessible, wParam, accessible_);
}

// Only while the canvas has the focus, once the keyboard has been used, and
// while the window shows focus cues.
void PanelAccessibility::PaintOverFrame(Gdiplus::GpBitmap *frame, int32_t, int32_t) {
  if (!hasFocus_ || !keyboardUsed_) return;
  if (!uiStateKnown_) {
    const LRESULT state = SendMessageW(Canvas(), WM_QUERYUISTATE, 0, 0);
    hideFocus_ = (state & UISF_HIDEFOCUS) != 0;
    uiStateKnown_ = true;
  }
  if (hideFocus_) return;
  const RECT r = TargetRect(widgets_, TargetOf(focus_));
  const INT width = r.right - r.left - 3;
  const INT height = r.bottom - r.top - 3;
  if (width <= 0 || height <= 0) return;
  GpGraphicsOwner graphics;
  GpPenOwner light;
  GpPenOwner dots;
  if (gp::GdipGetImageGraphicsContext(frame, graphics.Receive()) != Gdiplus::Ok ||
      gp::GdipCreatePen1(0xFFFFFFFF, 1.0f, Gdiplus::UnitWorld, light.Receive()) != Gdiplus::Ok ||
      gp::GdipCreatePen1(0xFF000000, 1.0f, Gdiplus::UnitWorld, dots.Receive()) != Gdiplus::Ok)
    return;
  // Black dots on white, one pixel inside the target: seen on the dark side
  // panel and on the light preset list alike.
  gp::GdipSetPenDashStyle(dots.Get(), Gdiplus::DashStyleDot);
  gp::GdipDrawRectangleI(graphics.Get(), light.Get(), r.left + 1, r.top + 1, width, height);
  gp::GdipDrawRectangleI(graphics.Get(), dots.Get(), r.left + 1, r.top + 1, width, height);
}
