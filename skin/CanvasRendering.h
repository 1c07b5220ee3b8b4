// skin/CanvasRendering.h
// The canvas's rules without a window: one animation tick over the widget
// list, and one frame of the widgets painted into an off-screen bitmap.
#pragma once
#include <cstdint>
#include <vector>
#include "skin/CAnimItem.h"
#include "skin/GdipOwner.h"

// Ticks every widget in list order, also after one has asked for a repaint;
// true when at least one asked.
bool TickAnimItems(const std::vector<CAnimItem *> &items);

// A width × height 32-bit ARGB bitmap filled with opaque white, with every
// widget painted on it in list order; empty when the bitmap cannot be made.
GpBitmapOwner RenderAnimItems(const std::vector<CAnimItem *> &items, int32_t width,
                              int32_t height);
