// installer/setup/ItemProperty.cpp
#include "installer/setup/ItemProperty.h"

#include <cfgmgr32.h>
#include <cwchar>
#include "core/TextConversion.h"
#include "installer/system/AnsiText.h"
#include "installer/setup/SetupHandles.h"

namespace {

void CopyText(const wchar_t *text, wchar_t *buffer, DWORD capacity) {
  if (capacity == 0) return;
  wcsncpy(buffer, text, capacity - 1);
  buffer[capacity - 1] = 0;
}

int ReadInstanceId(const SetupItem &item, wchar_t *buffer, DWORD capacity) {
  if (capacity == 0) return SETUP_FAILED;
  buffer[0] = 0;
  if (!item.device || !item.listDetail) return SETUP_FAILED;
  wchar_t id[MAX_DEVICE_ID_LEN + 1] = {};
  if (CM_Get_Device_ID_ExW(item.device->DevInst, id, MAX_DEVICE_ID_LEN, 0,
                           item.listDetail->RemoteMachineHandle) != CR_SUCCESS)
    return SETUP_FAILED;
  // Wine's configuration manager reports success without writing the id; the
  // device set knows it too.
  if (id[0] == 0 &&
      !SetupDiGetDeviceInstanceIdW(item.deviceSet, const_cast<SP_DEVINFO_DATA *>(item.device), id,
                                   MAX_DEVICE_ID_LEN, nullptr))
    return SETUP_FAILED;
  if (id[0] == 0) return SETUP_FAILED;
  CopyText(id, buffer, capacity);
  return SETUP_SUCCESS;
}

// Field 1 of the first line of key in section "Version" of the INF.
int ReadVersionField(const char *fileName, const wchar_t *key, wchar_t *buffer,
                     DWORD capacity) {
  if (!fileName) return SETUP_NO_PROPERTY;
  // A bare name is looked up in the system's INF folder.
  InfHandle inf(SetupOpenInfFileA(fileName, nullptr, INF_STYLE_WIN4, nullptr));
  if (!inf.Valid()) return SETUP_NO_PROPERTY;
  INFCONTEXT line;
  if (!SetupFindFirstLineW(inf.Get(), L"Version", key, &line)) return SETUP_NO_PROPERTY;
  wchar_t field[kInfFieldChars];
  field[0] = 0;
  if (!SetupGetStringFieldW(&line, 1, field, kInfFieldChars, nullptr)) return SETUP_NO_PROPERTY;
  CopyText(field, buffer, capacity);
  return SETUP_SUCCESS;
}

}  // namespace

int GetItemProperty(const SetupItem &item, SetupItemProperty property, wchar_t *buffer,
                    DWORD capacity) {
  if (!buffer || capacity == 0) return SETUP_NO_PROPERTY;
  switch (property) {
    case DeviceInstanceId:
      if (item.kind != Device) return SETUP_NO_PROPERTY;
      return ReadInstanceId(item, buffer, capacity);
    case InfProvider:
    case InfClass:
      if (item.kind != InfFile) return SETUP_NO_PROPERTY;
      return ReadVersionField(item.fileName, property == InfProvider ? L"Provider" : L"Class",
                              buffer, capacity);
    case InfFileName:
      if (item.kind != InfFile || !item.fileName) return SETUP_NO_PROPERTY;
      if (ToWide(item.fileName, buffer, static_cast<int>(capacity))) return SETUP_SUCCESS;
      buffer[0] = 0;
      return SETUP_NO_PROPERTY;
  }
  return SETUP_NO_PROPERTY;
}
