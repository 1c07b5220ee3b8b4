// tests/panel/CaptionRendering.h
// A caption on the screen compared with its text drawn the way the control
// panel draws its labels, over the background the canvas shows there.
// GDI+ must be running.
#pragma once
#include <cstdint>
#include <vector>
#include "tests/support/ScreenCapture.h"

namespace panel_test {

// How well a caption on the screen matches `text` drawn as the control
// panel draws its labels (face, points, ARGB colour at (x, y) of the canvas)
// over `background` (a canvas-sized picture 0x00RRGGBB): the mean difference
// per colour channel over the text's box, 0 for an exact match.
double CaptionDifference(const testsupport::ScreenCapture &capture, int x, int y,
                         const wchar_t *text, const wchar_t *face, float points, uint32_t argb,
                         const std::vector<uint32_t> &background);
// The background under a caption: skin image `id` of VocaroCPL.exe drawn at
// (imageX, imageY) over white, as a canvas-sized picture 0x00RRGGBB; id 0
// gives plain white.
std::vector<uint32_t> CanvasBackground(int width, int height, int id, int imageX, int imageY);

}  // namespace panel_test
