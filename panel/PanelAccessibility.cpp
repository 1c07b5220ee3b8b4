// panel/PanelAccessibility.cpp
#include "panel/PanelAccessibility.h"
#include <new>
#include "panel/HighContrastFrame.h"
#include "panel/PanelAccessible.h"
#include "skin/BitmapPixels.h"
#include "skin/SystemLook.h"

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

// A dotted outline one pixel inside `target`, `border.cx` pixels wide at the
// sides and `border.cy` high at the top and bottom, as DrawFocusRect draws
// with the system's focus border: `dot` and `gap` alternate pixel by pixel.
void DrawFocusCue(Gdiplus::GpBitmap *frame, int32_t width, int32_t height, const RECT &target,
                  SIZE border, uint32_t dot, uint32_t gap) {
  RECT cue = {target.left + 1, target.top + 1, target.right - 1, target.bottom - 1};
  RECT inner = {cue.left + border.cx, cue.top + border.cy, cue.right - border.cx,
                cue.bottom - border.cy};
  if (cue.right - cue.left < 2 || cue.bottom - cue.top < 2) return;
  const RECT all = {0, 0, width, height};
  RECT drawn;
  if (!IntersectRect(&drawn, &cue, &all)) return;
  BitmapPixels pixels(frame, drawn.left, drawn.top, drawn.right - drawn.left,
                      drawn.bottom - drawn.top);
  if (!pixels.Locked()) return;
  for (LONG y = drawn.top; y < drawn.bottom; ++y) {
    uint32_t *row = pixels.Row(y - drawn.top);
    for (LONG x = drawn.left; x < drawn.right; ++x) {
      const bool inside = x >= inner.left && x < inner.right && y >= inner.top && y < inner.bottom;
      if (!inside) row[x - drawn.left] = ((x + y) & 1) == 0 ? dot : gap;
    }
  }
}

}  // namespace

PanelAccessibility::PanelAccessibility(const PanelWidgets &widgets, const AccessSystem &system)
    : widgets_(widgets), system_(system) {
  HWND canvas = Canvas();
  // The dialog gives the first tab stop the focus when it opens.
  SetWindowLongPtrW(canvas, GWL_STYLE, GetWindowLongPtrW(canvas, GWL_STYLE) | WS_TABSTOP);
  hasFocus_ = GetFocus() == canvas && canvas != nullptr;
  // The system announced the canvas itself; its focused child follows once
  // the window shows.
  announceFocus_ = hasFocus_;
  look_ = SystemLookVersion();
  highContrast_ = system_.highContrastOn != nullptr && system_.highContrastOn();
  if (system_.focusBorder != nullptr) focusBorder_ = system_.focusBorder();
  widgets_.canvas->SetExtension(this);
}

PanelAccessibility::~PanelAccessibility() {
  widgets_.canvas->SetExtension(nullptr);
  ReleaseAccessible();
  if (comStarted_) CoUninitialize();
}

// Screen readers still holding an object get errors from now on.
void PanelAccessibility::ReleaseAccessible() {
  for (PanelAccessible *&object : objects_)
    if (object != nullptr) object->Disconnect();
  for (PanelAccessible *&object : objects_) {
    if (object == nullptr) continue;
    CoDisconnectObject(object, 0);
    object->Release();
    object = nullptr;
  }
}

// A cue that may show or move asks for a paint; while the window hides focus
// cues the canvas paints only at its own ticks.
void PanelAccessibility::RepaintCue() {
  if (!uiStateKnown_ || !hideFocus_) widgets_.canvas->Invalidate();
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

bool PanelAccessibility::PressLater(LONG target) {
  if (!IsWindowEnabled(GetAncestor(Canvas(), GA_ROOT))) return false;
  return PostMessageW(Canvas(), kPressMessage, static_cast<WPARAM>(target), 0) != FALSE;
}

IAccessible *PanelAccessibility::NodeObject(int node) {
  if (node < 0 || node >= kTreeNodeCount) return nullptr;
  if (objects_[node] == nullptr) objects_[node] = new (std::nothrow) PanelAccessible(this, node);
  return objects_[node];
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
    case WM_GETOBJECT: {
      const int node = TreeNodeOfObjectId(static_cast<LONG>(static_cast<DWORD>(lParam)));
      if (node < 0) return false;
      result = AccessibleObject(wParam, node);
      return result > 0;  // a failure gets the control's default answer
    }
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
      // The server lets go of its objects with its window.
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
      announceFocus_ = false;
      Announce(EVENT_OBJECT_FOCUS, TargetOf(focus_));
      break;
    case WM_PAINT:
      // The first paint of a shown window that had the focus before the layer.
      if (announceFocus_ && hasFocus_ && IsWindowVisible(GetAncestor(Canvas(), GA_ROOT))) {
        announceFocus_ = false;
        Announce(EVENT_OBJECT_FOCUS, TargetOf(focus_));
      }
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
    // A held Space presses once; its repeats do nothing.
    if ((flags & kKeyWasDown) == 0) Press(TargetOf(focus_));
    return true;
  } else if (!ArrowKey(key, move)) {
    return false;
  }
  ShowFocusCues();
  const int32_t presets = static_cast<int32_t>(widgets_.presetList->GetPresets().size());
  const CanvasFocus to = ::MoveFocus(focus_, move, presets, PresetRows(widgets_),
                                     widgets_.presetList->GetSelected());
  const bool moved = !(to == focus_);
  MoveFocus(to);
  // In the list an arrow picks the preset it lands on, repeats included.
  if (moved && move != FocusKey::Tab && move != FocusKey::BackTab) Press(TargetOf(focus_));
  return true;
}

void PanelAccessibility::MoveFocus(const CanvasFocus &to) {
  if (to == focus_) return;
  focus_ = to;
  RepaintCue();
  if (hasFocus_) Announce(EVENT_OBJECT_FOCUS, TargetOf(focus_));
}

void PanelAccessibility::Press(LONG target) {
  if (KindOf(target) == TargetKind::None) return;
  const Shown before = Take();
  PressTarget(widgets_, target);
  AnnounceChanges(before);
}

void PanelAccessibility::ShowFocusCues() {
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

// The event names the target where the tree holds it: a group's children
// by the group's object id.
void PanelAccessibility::Announce(DWORD event, LONG target) const {
  const TreePlace place = TreePlaceOf(target);
  if (place.childId != 0) NotifyWinEvent(event, Canvas(), TreeObjectId(place.node), place.childId);
}

void PanelAccessibility::AnnounceChanges(const Shown &before) const {
  const Shown now = Take();
  for (LONG target = 1; target <= kTargetCount; ++target)
    if (now.checked[target] != before.checked[target]) Announce(EVENT_OBJECT_STATECHANGE, target);
  for (int band = 0; band < kBandCount; ++band) {
    if (now.levels[band] == before.levels[band]) continue;
    Announce(EVENT_OBJECT_VALUECHANGE, kTargetGraph);
    break;
  }
}

LRESULT PanelAccessibility::AccessibleObject(WPARAM wParam, int node) {
  // The object is marshalled to the screen reader's process through COM.
  if (!comStarted_) comStarted_ = SUCCEEDED(CoInitialize(nullptr));
  IAccessible *object = NodeObject(node);
  if (object == nullptr) return 0;
  return LresultFromObject(IID_IAccessible, wParam, object);
}

// The dialog counts the changes of the system's look it hears of
// (WM_SETTINGCHANGE, WM_SYSCOLORCHANGE among them): high contrast and the
// focus border are read again after one.
void PanelAccessibility::FollowSystemLook() {
  const uint32_t look = SystemLookVersion();
  if (look == look_) return;
  look_ = look;
  highContrast_ = system_.highContrastOn != nullptr && system_.highContrastOn();
  if (system_.focusBorder != nullptr) focusBorder_ = system_.focusBorder();
}

bool PanelAccessibility::DrawsOwnFrame() {
  FollowSystemLook();
  return highContrast_;
}

// The high-contrast look over the blank frame; then the cue, while the
// canvas has the focus and the window shows focus cues.
void PanelAccessibility::PaintOverFrame(Gdiplus::GpBitmap *frame, int32_t width,
                                        int32_t height) {
  HighContrastColours colours = {0xFFFFFFFF, 0xFF000000, 0};  // the cue on the skin
  if (highContrast_) {
    colours = SystemHighContrastColours();
    DrawHighContrastFrame(frame, width, height, widgets_, colours);
  }
  if (!hasFocus_) return;
  if (!uiStateKnown_) {
    const LRESULT state = SendMessageW(Canvas(), WM_QUERYUISTATE, 0, 0);
    hideFocus_ = (state & UISF_HIDEFOCUS) != 0;
    uiStateKnown_ = true;
  }
  if (hideFocus_) return;
  // Black dots on white on the skin (seen on the dark side panel and on the
  // light preset list alike); the text colour on the window's in high contrast.
  DrawFocusCue(frame, width, height, TargetRect(widgets_, TargetOf(focus_)), focusBorder_,
               colours.text, colours.window);
}
