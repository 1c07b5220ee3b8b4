// installer/setup/SetupVisitor.cpp
#include "installer/setup/SetupVisitor.h"

#include "installer/setup/DeviceRemoval.h"
#include "installer/setup/ItemProperty.h"
#include "installer/setup/DriverRemoval.h"
#include "installer/setup/RestartRequest.h"
#include "installer/setup/SetupHost.h"
#include "installer/setup/SetupMatch.h"

namespace {

void VisitDevice(SetupHost &host, const SetupItem &item) {
  wchar_t id[MAX_PATH];
  if (GetItemProperty(item, DeviceInstanceId, id, MAX_PATH) != SETUP_SUCCESS) return;
  if (!IsSupportedDevice(id)) return;
  host.MarkDeviceFound();
  if (!host.OperationStarted()) return;
  SetupContext context = {nullptr, &host};
  DeviceInfoSet own;
  // A restart request goes to the exit code only.
  if (OpenDeviceByInstanceId(id, &context, own) == SETUP_SUCCESS)
    NoteSetupResult(RemoveDevices(own.Get()));
}

void VisitInf(SetupHost &host, const SetupItem &item) {
  wchar_t text[MAX_PATH];
  if (GetItemProperty(item, InfProvider, text, MAX_PATH) != SETUP_SUCCESS ||
      !IsPackageProvider(text))
    return;
  if (GetItemProperty(item, InfClass, text, MAX_PATH) != SETUP_SUCCESS || !IsPackageClass(text))
    return;
  if (GetItemProperty(item, InfFileName, text, MAX_PATH) != SETUP_SUCCESS) return;
  if (host.OperationStarted())
    RemovePackageInf(host, text);
  else
    host.MarkInstalled();
}

}  // namespace

int VisitSetupItem(void *owner, int, SetupItemKind kind, const SetupItem &item) {
  if (!owner) return SETUP_SUCCESS;
  SetupHost &host = *static_cast<SetupHost *>(owner);
  if (kind == Device)
    VisitDevice(host, item);
  else if (kind == InfFile)
    VisitInf(host, item);
  host.StepProgress();
  host.PumpMessages();
  return SETUP_SUCCESS;
}
