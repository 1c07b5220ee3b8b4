// skin/PanelSlicing.h
// How the side panel covers a length with an image 50 pixels long: a 15-pixel
// cap, 20-pixel middles repeated, and the last part of the image at the end.
#pragma once
#include <cstdint>
#include <vector>

struct PanelSlice {
  int32_t offset;  // from the start of the rectangle
  int32_t source;  // first row (or column) of the image
  int32_t length;  // rows (or columns) drawn
};

// The pieces that cover `length` pixels, in drawing order. None for a length
// of 0 or less; a length shorter than the cap gets the cap cut to it.
std::vector<PanelSlice> SlicePanel(int32_t length);
