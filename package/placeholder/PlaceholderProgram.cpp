// package/placeholder/PlaceholderProgram.cpp
// Stands in the package for a program whose target is not built yet
// (VocaroCPL, VocaroTray): a Windows program that ends at once with code 0.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return 0; }
