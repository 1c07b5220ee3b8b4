// skin/CanvasExtension.h
// What an owner may add to the canvas's own handling (the control panel's
// keyboard and accessibility layer): it sees every message of the canvas
// first and may take it, hears when the canvas has handled one, may draw the
// frame itself instead of the widgets, and may draw over each finished frame
// before it goes to the screen.
#pragma once
#include <windows.h>
#include <cstdint>
#include "skin/GdiplusApi.h"

class CanvasExtension {
 public:
  virtual ~CanvasExtension() = default;
  // True when the extension took the message, with its result in `result`.
  virtual bool BeforeMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result) = 0;
  // After the canvas's own handler ran for a message the extension left.
  virtual void AfterMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
  // Asked at the start of each paint: true when the extension draws the
  // whole frame in PaintOverFrame, which then gets it white, no widget painted.
  virtual bool DrawsOwnFrame() { return false; }
  // The frame (width x height, 32-bit ARGB) once every widget has painted.
  virtual void PaintOverFrame(Gdiplus::GpBitmap *frame, int32_t width, int32_t height) = 0;
};
