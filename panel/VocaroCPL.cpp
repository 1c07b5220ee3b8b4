// panel/VocaroCPL.cpp
// The control panel program: the application object and the entry point.
// TheLabelTable (core) is built during static initialisation before this
// object, so the language of every label is fixed before the program starts.
#include "panel/ControlPanelApp.h"

static ControlPanelApp theApp;

FRAMEWORK_ENTRY_POINT()
