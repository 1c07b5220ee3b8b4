// installer/setup/SetupEnum.h
// The two enumerations that hand every device, or every OEM INF of the
// system's INF store, to a visitor.
#pragma once
#include "installer/setup/SetupTypes.h"

// Every device of every class (present ones only when asked), visited as
// (owner, index from 0, Device, item). SETUP_SUCCESS, SETUP_NO_VISITOR or
// SETUP_NO_DEVICE_LIST.
int EnumDevices(bool presentOnly, SetupVisitor visitor, const SetupContext *context);

// Every file matching <Windows folder>\INF\OEM*.INF, in the file system's
// order, visited as (owner, index from 0, InfFile, item). SETUP_NO_VISITOR
// without a visitor or context, else SETUP_SUCCESS (nothing matching is no error).
int EnumOemInfs(SetupVisitor visitor, const SetupContext *context);
