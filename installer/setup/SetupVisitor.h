// installer/setup/SetupVisitor.h
// The visitor the enumerations call for each device and OEM INF: during the
// checks it notes what it finds, once the operation runs it removes it.
#pragma once
#include "installer/setup/SetupTypes.h"

// owner is the SetupHost (borrowed). A supported device sets deviceFound and,
// with the operation started, is removed; a package INF sets installed or,
// with the operation started, is removed. Each item moves the progress bar
// one on and pumps messages. Always SETUP_SUCCESS.
int VisitSetupItem(void *owner, int index, SetupItemKind kind, const SetupItem &item);
