// tests/panel/DialogInProcess.h
// The control panel's own dialog run in the test's process (with the
// program's resources compiled in): its modal loop with the test's steps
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
// The dialog's modal loop, with `steps` run from it once, after the first
// paint and before the device check's first tick.
void RunModal(ControlPanelDialog &dialog, TIMERPROC steps);
// A move, a press and a release at `at`, sent: handled when this returns.
void Press(HWND canvas, Point at);
// The canvas object bound to the dialog's control 1000, its window and its
// client size; null, with the dialog ended, when there is none.
CAnimCtrl *BoundCanvas(ControlPanelDialog &dialog, HWND &canvasWindow, int &w, int &h);

}  // namespace panel_test
