// panel/GdiplusLibrary.cpp
#include "panel/GdiplusLibrary.h"

#include "core/LoadedModule.h"
#include "framework/MessageBoxes.h"
#include "panel/ApplyFailure.h"

std::wstring GdiplusMissingText(const std::wstring &systemFolder) {
  return L"The Vocaro control panel needs Microsoft GDI+ (gdiplus.dll), which was not found "
         L"on this computer.\r\n\r\n"
         L"GDI+ is part of Windows XP and later. On Windows 2000, download the GDI+ "
         L"redistributable from the Microsoft Download Center, copy the gdiplus.dll it "
         L"contains into " + systemFolder + L", and then open the control panel again.";
}

bool LoadGdiplusLibrary() {
  // The bare name, searched for as the program's own imports are (its own
  // folder, then the system folder); the delay-load helper then finds the
  // module loaded. Held until the process ends: the calls through the
  // delay-load table need it to the last.
  static LoadedModule gdiplus;
  if (!gdiplus.Valid()) gdiplus.Reset(LoadLibraryW(L"gdiplus.dll"));
  if (gdiplus.Valid()) return true;
  wchar_t folder[MAX_PATH] = {};
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  const std::wstring text = GdiplusMissingText(
      length > 0 && length < MAX_PATH ? folder : L"the System32 folder of Windows");
  framework::ShowMessageBox(nullptr, text.c_str(), ApplyFailureCaption, GdiplusMissingStyle);
  return false;
}
