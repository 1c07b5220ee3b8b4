// resources/panel/PanelResourceIds.h
// Resource and control ids of the control panel, shared by VocaroCPL.rc and panel/.
#pragma once

#define IDR_MAINFRAME          128    // icon group: the application icon
#define IDD_VOCAROCPL_DIALOG   102    // the main dialog
#define IDC_CANVAS             1000   // the static control the skin canvas is bound to
