// panel/HighContrastFrame.h
// The control panel's canvas in high contrast: the same layout drawn in the
// system's colours instead of the skin. The window colour behind everything,
// no skin image and no emblem; captions, preset names, the graph's grid and
// labels in the window's text colour; the presets' check boxes as framed
// squares, the picked one marked; each switch a framed box with its caption
// and a state word ("On"/"Off"); the graph's bars in the highlight colour.
// Text is drawn without smoothing, so that every pixel is one of the colours.
#pragma once
#include <cstdint>
#include "panel/PanelTargets.h"
#include "skin/GdiplusApi.h"

// Opaque ARGB.
struct HighContrastColours {
  uint32_t window;     // COLOR_WINDOW
  uint32_t text;       // COLOR_WINDOWTEXT
  uint32_t highlight;  // COLOR_HIGHLIGHT
};
HighContrastColours SystemHighContrastColours();

// Where a switch writes its state word: the part of its box left of its
// caption (the whole box without one), canvas client coordinates.
RECT StateWordRect(const CAnimToggle &toggle, const CAnimLabel *caption);

// Draws the whole frame (width x height) from what the widgets hold.
void DrawHighContrastFrame(Gdiplus::GpBitmap *frame, int32_t width, int32_t height,
                           const PanelWidgets &widgets, const HighContrastColours &colours);
