// tests/panel/DialogInProcess.cpp
#include "DialogInProcess.h"
#include "resources/panel/PanelResourceIds.h"

namespace panel_test {

CAnimItem *Widget(CAnimCtrl *canvas, int32_t id) {
  for (CAnimItem *item : canvas->Items())
    if (item->GetId() == id) return item;
  return nullptr;
}

CAnimCtrl *CanvasOf(HWND canvasWindow) {
  auto *bound = reinterpret_cast<framework::SubclassedControl *>(
      GetWindowLongPtrW(canvasWindow, GWLP_USERDATA));
  if (bound == nullptr || !bound->IsKindOf(CAnimCtrl::runtimeClass)) return nullptr;
  return static_cast<CAnimCtrl *>(bound);
}

void RunModal(ControlPanelDialog &dialog, TIMERPROC steps) {
  // After the canvas's first tick, which shows the window, and well before
  // the device check.
  const UINT_PTR timer =
      SetTimer(nullptr, 0, CAnimCtrl::kAnimationPeriodMs + CAnimCtrl::kAnimationPeriodMs / 2, steps);
  dialog.DoModal();
  KillTimer(nullptr, timer);  // the steps never ran
}

void Press(HWND canvas, Point at) {
  const LPARAM where = MAKELPARAM(at.x, at.y);
  SendMessageW(canvas, WM_MOUSEMOVE, 0, where);
  SendMessageW(canvas, WM_LBUTTONDOWN, MK_LBUTTON, where);
  SendMessageW(canvas, WM_LBUTTONUP, 0, where);
}

CAnimCtrl *BoundCanvas(ControlPanelDialog &dialog, HWND &canvasWindow, int &w, int &h) {
  canvasWindow = GetDlgItem(dialog.Handle(), IDC_CANVAS);
  CAnimCtrl *canvas = CanvasOf(canvasWindow);
  if (canvas == nullptr) {
    dialog.EndDialog(IDOK);
    return nullptr;
  }
  RECT client;
  GetClientRect(canvasWindow, &client);
  w = client.right;
  h = client.bottom;
  return canvas;
}

}  // namespace panel_test
