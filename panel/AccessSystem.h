// panel/AccessSystem.h
// What the control panel's accessibility layer asks of the system, given to
// the dialog so that a test can stand in for it: the high-contrast setting,
// the focus border's size, and the conversion between the logical
// coordinates of a program that Vista and 7 scale and the physical ones that
// Active Accessibility uses.
#pragma once
#include <windows.h>

struct AccessSystem {
  // SPI_GETHIGHCONTRAST reports HCF_HIGHCONTRASTON.
  bool (*highContrastOn)();
  // The focus cue's width and height in pixels.
  SIZE (*focusBorder)();
  // A screen point of the window's logical coordinates to physical ones, and
  // back; null where the system has no such scaling (before Vista).
  BOOL(WINAPI *logicalToPhysical)(HWND, LPPOINT);
  BOOL(WINAPI *physicalToLogical)(HWND, LPPOINT);
};

// The real answers: SystemParametersInfoW, and LogicalToPhysicalPoint and
// PhysicalToLogicalPoint of user32 where it has them (Vista and later).
AccessSystem SystemAccess();

bool SystemHighContrastOn();
// SPI_GETFOCUSBORDERWIDTH and SPI_GETFOCUSBORDERHEIGHT (XP and later); 1 by
// 1 where the system does not know them (2000) or gives less than 1.
SIZE SystemFocusBorder();

// `point` (screen) converted with `convert`; unchanged without it.
POINT Converted(BOOL(WINAPI *convert)(HWND, LPPOINT), HWND window, POINT point);
