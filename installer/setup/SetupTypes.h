// installer/setup/SetupTypes.h
// What the device and INF enumerations hand to their visitor, and the result
// codes of the setup operations.
#pragma once
#include <windows.h>
#include <setupapi.h>

static_assert(sizeof(SP_DEVINFO_DATA) == 28, "SP_DEVINFO_DATA as Windows 2000 has it");
static_assert(sizeof(SP_DEVINFO_LIST_DETAIL_DATA_W) == 550, "SP_DEVINFO_LIST_DETAIL_DATA_W size");

// Results of the setup operations.
constexpr int SETUP_SUCCESS = 0;
constexpr int SETUP_RESTART = 99;          // success, but Windows asks for a restart
constexpr int SETUP_NO_VISITOR = -1;       // missing visitor or context
constexpr int SETUP_NO_SET = -1;           // no device information set could be created
constexpr int SETUP_NO_PROPERTY = -2;      // not available for the item, or unreadable
constexpr int SETUP_INF_IN_USE = -3;       // the INF is in use by devices
constexpr int SETUP_NOT_OEM_INF = -4;      // the INF is not an installed OEM INF
constexpr int SETUP_NO_DEVICE_LIST = -2002;
constexpr int SETUP_FAILED = -9999;

enum SetupItemKind { Device = 1, InfFile = 2 };

// One visited device or OEM INF. Every pointer is borrowed from the enumeration.
struct SetupItem {
  SetupItemKind kind;
  const SP_DEVINFO_DATA *device;                     // Device only
  const SP_DEVINFO_LIST_DETAIL_DATA_W *listDetail;   // Device only: the machine handle
  HDEVINFO deviceSet;                                // Device only
  const char *fileName;                              // InfFile only: ANSI, no folder
};

// Called for each item; owner is the context's owner.
typedef int (*SetupVisitor)(void *owner, int index, SetupItemKind kind, const SetupItem &item);

struct SetupContext {
  const wchar_t *machineName;  // always none: the local machine
  void *owner;                 // handed to the visitor, borrowed
};

enum SetupItemProperty { DeviceInstanceId, InfProvider, InfClass, InfFileName };
