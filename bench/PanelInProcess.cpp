// bench/PanelInProcess.cpp
#include "bench/PanelInProcess.h"
#include "panel/ControlPanelDialog.h"
#include "resources/panel/PanelResourceIds.h"
#include "skin/GdiplusSession.h"
#include "skin/SkinImageStore.h"

namespace {

struct Run {
  ControlPanelDialog *dialog;
  PanelMeasurement measure;
  void *context;
  bool measured;
};

Run *theRun = nullptr;

// Runs once, from the dialog's modal loop, after the window has shown.
void CALLBACK MeasureOnce(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  Run *run = theRun;
  if (run == nullptr) return;
  HWND dialog = run->dialog->Handle();
  HWND canvasWindow = dialog != nullptr ? GetDlgItem(dialog, IDC_CANVAS) : nullptr;
  // The framework keeps the bound object in the control's user data.
  auto *bound = canvasWindow != nullptr ? reinterpret_cast<framework::SubclassedControl *>(
                                              GetWindowLongPtrW(canvasWindow, GWLP_USERDATA))
                                        : nullptr;
  if (bound != nullptr && bound->IsKindOf(CAnimCtrl::runtimeClass)) {
    PanelUnderTest panel = {dialog, canvasWindow, static_cast<CAnimCtrl *>(bound)};
    run->measure(panel, run->context);
    run->measured = true;
  }
  run->dialog->EndDialog(IDOK);
}

}  // namespace

bool RunWithPanel(PanelMeasurement measure, void *context) {
  GdiplusSession gdiplus;
  if (!gdiplus.Started()) return false;
  CreateSkinImages();
  bool measured = false;
  {
    ControlPanelDialog dialog;
    Run run = {&dialog, measure, context, false};
    theRun = &run;
    // Past the first paint; before the device check's first tick at one second.
    UINT_PTR timer = SetTimer(nullptr, 0, 400, MeasureOnce);
    dialog.DoModal();
    if (!run.measured) KillTimer(nullptr, timer);
    theRun = nullptr;
    measured = run.measured;
  }
  DestroySkinImages();
  return measured;
}

CAnimItem *FindWidget(const PanelUnderTest &panel, int32_t id) {
  for (CAnimItem *item : panel.canvas->Items())
    if (item->GetId() == id) return item;
  return nullptr;
}
