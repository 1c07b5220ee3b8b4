// resources/installer/InstallerResourceIds.h
// Resource and control ids of the installer, shared by VocaroInstaller.rc and installer/.
#pragma once

#define IDD_INSTALLER       102    // the installer's dialog
#define IDR_MAINFRAME       128    // icon group: the dialog's icon
#define IDB_INSTALLER_LOGO  129    // 80 x 80, 24-bit logo on the white panel

#define ID_STATUS_GROUP     1000   // group box "Process Status"
#define ID_ACTION_BUTTON    1001   // "Install" or "Uninstall"
#define ID_STATUS_BOX       1002   // the status log
#define ID_PROGRESS         1003
#define ID_WHITE_PANEL      1004
