// panel/AccessSystem.cpp
#include "panel/AccessSystem.h"

bool SystemHighContrastOn() {
  HIGHCONTRASTW contrast = {};
  contrast.cbSize = sizeof contrast;
  if (!SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0)) return false;
  return (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

SIZE SystemFocusBorder() {
  UINT width = 1, height = 1;
  if (!SystemParametersInfoW(SPI_GETFOCUSBORDERWIDTH, 0, &width, 0) || width < 1) width = 1;
  if (!SystemParametersInfoW(SPI_GETFOCUSBORDERHEIGHT, 0, &height, 0) || height < 1) height = 1;
  return SIZE{static_cast<LONG>(width), static_cast<LONG>(height)};
}

AccessSystem SystemAccess() {
  using Convert = BOOL(WINAPI *)(HWND, LPPOINT);
  // user32 is loaded in every GUI program; the handle is borrowed.
  HMODULE user32 = GetModuleHandleW(L"user32.dll");
  AccessSystem system = {SystemHighContrastOn, SystemFocusBorder, nullptr, nullptr};
  if (user32 != nullptr) {
    system.logicalToPhysical =
        reinterpret_cast<Convert>(
            reinterpret_cast<void *>(GetProcAddress(user32, "LogicalToPhysicalPoint")));
    system.physicalToLogical =
        reinterpret_cast<Convert>(
            reinterpret_cast<void *>(GetProcAddress(user32, "PhysicalToLogicalPoint")));
  }
  return system;
}

POINT Converted(BOOL(WINAPI *convert)(HWND, LPPOINT), HWND window, POINT point) {
  POINT converted = point;
  if (convert != nullptr && !convert(window, &converted)) converted = point;
  return converted;
}
