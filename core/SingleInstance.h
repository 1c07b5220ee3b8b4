// core/SingleInstance.h
// One instance of a program per logon session: a named mutex, created with no
// security attributes and not owned, held until the process ends.
#pragma once
#include "core/KernelHandle.h"

// Creates the mutex `name` into `mutex` (which the caller keeps for the life
// of the process). False when it already existed: another instance holds the
// name. A mutex that cannot be made at all is no reason not to run: true,
// with nothing held.
bool ClaimSingleInstance(const wchar_t *name, KernelHandle &mutex);
