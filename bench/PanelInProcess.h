// bench/PanelInProcess.h
// The control panel's own dialog (ControlPanelDialog of vocaro_panel, linked
// into the benchmark with the program's resources) run in this process, with GDI+
// and the skin images around it as the program has them. A measurement runs
// inside the dialog's modal loop once the window shows, on the dialog's own
// canvas and widgets, and then the dialog ends.
#pragma once
#include <windows.h>
#include "skin/CAnimCtrl.h"
#include "skin/CAnimItem.h"

struct PanelUnderTest {
  HWND dialog;        // the main dialog's window
  HWND canvasWindow;  // control 1000
  CAnimCtrl *canvas;  // the object bound to it, with the nine widgets
};

typedef void (*PanelMeasurement)(const PanelUnderTest &panel, void *context);

// False when the dialog or its canvas could not be reached; the measurement
// has then not run.
bool RunWithPanel(PanelMeasurement measure, void *context);

// The widget of the canvas with that id (panel/WidgetIds.h), or null.
CAnimItem *FindWidget(const PanelUnderTest &panel, int32_t id);
