// panel/VocaroCPL.cpp
// The control panel program: the application object and the entry point.
//
// Static initialisation runs in this order: TheLabelTable of the core library
// (MinGW's start-up code runs the constructor list last-linked first, and the
// libraries are linked after this file), so the language of every label is
// fixed before the program starts; then the application object; then the GDI+
// session with its start-up record, defined after it in this file.
#include "panel/ControlPanelApp.h"

static ControlPanelApp theApp;

GdiplusSession ControlPanelGdiplus(GdiplusSession::NotStarted);

FRAMEWORK_ENTRY_POINT()
