// tests/framework/FrameworkTestIds.h
// Resource ids of the framework tests' own templates and menu.
#pragma once

#define IDD_CANVAS_DIALOG 200  // like the control panel: one notify static, no buttons
#define IDD_BUTTON_DIALOG 201  // like the installer: a plain push button, no default one
#define IDC_CANVAS 1000
#define IDC_ACTION 1001
#define IDM_TEST_MENU 300
#define ID_FIRST 40001
#define ID_SECOND 40002
#define ID_THIRD 40003
