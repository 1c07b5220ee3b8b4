// installer/setup/ItemProperty.h
// Reading what the visitor needs of a visited device or INF.
#pragma once
#include "installer/setup/SetupTypes.h"

// Characters of the buffer an INF field is read into.
constexpr DWORD kInfFieldChars = 4096;

// Copies the property into buffer (at most capacity characters, terminated).
// DeviceInstanceId: SETUP_SUCCESS or, with an empty text, SETUP_FAILED.
// InfProvider, InfClass (section "Version", field 1, substitutions resolved)
// and InfFileName: SETUP_SUCCESS or SETUP_NO_PROPERTY. A property of the
// other kind of item gives SETUP_NO_PROPERTY.
int GetItemProperty(const SetupItem &item, SetupItemProperty property, wchar_t *buffer,
                    DWORD capacity);
