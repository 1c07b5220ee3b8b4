// panel/GdiplusLibrary.cpp
#include "panel/GdiplusLibrary.h"

#include "core/LoadedModule.h"
#include "framework/MessageBoxes.h"
#include "panel/ApplyFailure.h"

const wchar_t GdiplusMissingText[] =
    L"The Vocaro control panel cannot open because Microsoft GDI+ (gdiplus.dll) "
    L"was not found on this computer.\r\n\r\n"
    L"GDI+ is part of Windows XP and later. On Windows 2000, download the GDI+ "
    L"redistributable from Microsoft, copy the gdiplus.dll it contains into the "
    L"System32 folder of Windows, and open the control panel again.";

bool LoadGdiplusLibrary() {
  // The bare name, searched for as the program's own imports are; the
  // delay-load helper then finds the module loaded. Held until the process
  // ends: the calls through the delay-load table need it to the last.
  static LoadedModule gdiplus;
  if (!gdiplus.Valid()) gdiplus.Reset(LoadLibraryW(L"gdiplus.dll"));
  if (gdiplus.Valid()) return true;
  framework::ShowMessageBox(nullptr, GdiplusMissingText, ApplyFailureCaption,
                            GdiplusMissingStyle);
  return false;
}
