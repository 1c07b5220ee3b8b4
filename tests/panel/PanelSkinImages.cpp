// tests/panel/PanelSkinImages.cpp
#include "PanelSkinImages.h"

#include "tests/support/Bitmaps.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ResourceBytes.h"

namespace panel_test {

// The bytes come from the program beside the test, so comparisons use the images that this very
// build carries.
GpBitmapOwner LoadSkinImage(int id) {
  return testsupport::DecodeBitmap(testsupport::ModuleResourceBytes(
      testsupport::BesideThisProgram(L"VocaroCPL.exe"), L"PNG", MAKEINTRESOURCEW(id)));
}

}  // namespace panel_test
