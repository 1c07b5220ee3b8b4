// tests/panel/DialogInProcess.cpp
#include "DialogInProcess.h"
#include "resources/panel/PanelResourceIds.h"
#include "skin/GdiplusSession.h"
#include "skin/SkinImageStore.h"

namespace panel_test {

CAnimItem *Widget(CAnimCtrl *canvas, int32_t id) {
  for (CAnimItem *item : canvas->Items())
    if (item->GetId() == id) return item;
  return nullptr;
}

CAnimCtrl *CanvasOf(HWND canvasWindow) {
  // The window's user data is taken as a control pointer, and its runtime class is checked before
  // the downcast. A null window or one with nothing bound gives null.
  auto *bound = reinterpret_cast<framework::SubclassedControl *>(
      GetWindowLongPtrW(canvasWindow, GWLP_USERDATA));
  if (bound == nullptr || !bound->IsKindOf(CAnimCtrl::runtimeClass)) return nullptr;
  return static_cast<CAnimCtrl *>(bound);
}

namespace {

struct Modal {
  ControlPanelDialog *dialog;
  DialogSteps steps;
  void *context;
  bool ran;
};
// A timer callback has no context argument, so the running dialog is reached through this pointer.
// It is set only around the modal loop, which allows one such dialog at a time.
Modal *theModal = nullptr;

void CALLBACK RunSteps(HWND, UINT, UINT_PTR id, DWORD) {
  // The timer repeats until killed, so it goes first: steps that pump messages would otherwise
  // start themselves again.
  KillTimer(nullptr, id);
  Modal *modal = theModal;
  if (modal == nullptr) return;
  HWND canvasWindow = GetDlgItem(modal->dialog->Handle(), IDC_CANVAS);
  CAnimCtrl *canvas = CanvasOf(canvasWindow);
  if (canvas != nullptr) {
    RECT client;
    GetClientRect(canvasWindow, &client);
    modal->steps(canvas, canvasWindow, client.right, client.bottom, modal->context);
    modal->ran = true;
  }
  // The dialog ends even when no canvas was bound; otherwise DoModal would not return.
  modal->dialog->EndDialog(IDOK);
}

}  // namespace

bool RunPanelDialog(const AccessSystem &system, DialogSteps steps, void *context) {
  // Declared first so that GDI+ outlasts the rest: the inner block destroys the dialog, then the
  // skin images go, then the session.
  GdiplusSession gdiplus;
  if (!gdiplus.Started()) return false;
  CreateSkinImages();
  bool ran = false;
  {
    ControlPanelDialog dialog(system);
    Modal modal = {&dialog, steps, context, false};
    theModal = &modal;
    // After the canvas's first tick, which shows the window, and well before
    // the device check.
    const UINT_PTR timer =
        SetTimer(nullptr, 0, CAnimCtrl::kAnimationPeriodMs + CAnimCtrl::kAnimationPeriodMs / 2,
                 RunSteps);
    dialog.DoModal();
    KillTimer(nullptr, timer);  // the steps never ran
    theModal = nullptr;
    ran = modal.ran;
  }
  DestroySkinImages();
  return ran;
}

// The coordinates are packed as two 16-bit halves, x in the low one: (30, 40) becomes 0x0028001E.
void Press(HWND canvas, Point at) {
  const LPARAM where = MAKELPARAM(at.x, at.y);
  SendMessageW(canvas, WM_MOUSEMOVE, 0, where);
  SendMessageW(canvas, WM_LBUTTONDOWN, MK_LBUTTON, where);
  SendMessageW(canvas, WM_LBUTTONUP, 0, where);
}

}  // namespace panel_test
