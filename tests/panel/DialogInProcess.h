// tests/panel/DialogInProcess.h
// The control panel's own dialog run in the test's (or the benchmark's)
// process, with the program's resources compiled in and GDI+ and the skin
// images around it as the program has them: its modal loop with the steps
// run from it, its canvas and widgets, and clicks sent to the canvas.
#pragma once
#include <windows.h>
#include <cstdint>
#include "PanelInput.h"
#include "panel/ControlPanelDialog.h"

namespace panel_test {

// The widget of the canvas with id `id`, or null.
CAnimItem *Widget(CAnimCtrl *canvas, int32_t id);
// The canvas object bound to the dialog's control, or null.
CAnimCtrl *CanvasOf(HWND canvasWindow);
// What a test runs from the dialog's modal loop: the canvas object bound to
// the dialog's control 1000, its window and its client size, and the test's
// own record.
using DialogSteps = void (*)(CAnimCtrl *canvas, HWND canvasWindow, int width, int height,
                             void *context);
// A dialog told `system` of the system, its modal loop with `steps` run
// from it once, after the first paint and before the device check's first
// tick; the dialog ends after them. False when they did not run (no GDI+,
// no canvas bound).
bool RunPanelDialog(const AccessSystem &system, DialogSteps steps, void *context);
// A move, a press and a release at `at`, sent: handled when this returns.
void Press(HWND canvas, Point at);

}  // namespace panel_test
