// bench/PanelInProcess.cpp
#include "bench/PanelInProcess.h"
#include "DialogInProcess.h"

namespace {

struct Job {
  PanelMeasurement measure;
  void *context;
};

void Measure(CAnimCtrl *canvas, HWND canvasWindow, int, int, void *context) {
  const Job *job = static_cast<const Job *>(context);
  const PanelUnderTest panel = {GetParent(canvasWindow), canvasWindow, canvas};
  job->measure(panel, job->context);
}

}  // namespace

// The tests' way of running the dialog in this process, with the system's
// own answers to the accessibility layer.
bool RunWithPanel(PanelMeasurement measure, void *context) {
  Job job = {measure, context};
  return panel_test::RunPanelDialog(SystemAccess(), Measure, &job);
}

CAnimItem *FindWidget(const PanelUnderTest &panel, int32_t id) {
  return panel_test::Widget(panel.canvas, id);
}
