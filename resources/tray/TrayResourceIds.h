// resources/tray/TrayResourceIds.h
// Resource and command ids of the tray tool, shared by VocaroTray.rc and tray/.
#pragma once

#define IDR_MAINFRAME       128    // icon group: the application icon
#define IDI_TRAY_NOTIFY     1      // icon of the notification area's art
#define IDD_TRAY_HOST       102    // the hidden host dialog
#define IDR_TRAY_MENU       129    // the icon's pop-up menu

#define ID_CONTROL_PANEL    32771
#define ID_ENABLE_BOOST     32772
#define ID_ENABLE_SURROUND  32773

// The "Equalizer" submenu: the curves in the list's order, consecutive ids.
#define ID_CURVE_POP        32774
#define ID_CURVE_LIVE       32775
#define ID_CURVE_ROCK       32776
#define ID_CURVE_DANCE      32777
#define ID_CURVE_JAZZ       32778
#define ID_CURVE_CLASSICAL  32779
#define ID_CURVE_FLAT       32780
#define ID_CURVE_PIANO      32781
#define ID_CURVE_CUSTOM     32782
