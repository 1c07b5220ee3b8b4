// tests/panel/PanelSkinImages.h
// The skin images VocaroCPL.exe carries, decoded by the test itself for
// comparisons with what the screen shows. GDI+ must be running.
#pragma once
#include "skin/GdipOwner.h"

namespace panel_test {

// PNG resource `id` of the built VocaroCPL.exe as a 32-bit ARGB bitmap;
// empty when the program has none.
GpBitmapOwner LoadSkinImage(int id);

}  // namespace panel_test
