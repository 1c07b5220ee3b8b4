// installer/setup/DriverRemoval.cpp
#include "installer/setup/DriverRemoval.h"

#include <shlwapi.h>
#include "core/WideFormat.h"
#include "installer/setup/DeviceRemoval.h"
#include "installer/setup/SetupEnum.h"
#include "installer/setup/SetupVisitor.h"
#include "installer/system/SystemFolders.h"

bool FormatDelText(const wchar_t *fileName, bool ok, wchar_t *text, size_t capacity) {
  return FormatWide(text, capacity, ok ? L"Del : %ls ...OK" : L"Del : %ls ...Fail",
                    fileName ? fileName : L"");
}

void RemovePackageInf(SetupHost &host, const wchar_t *fileName) {
  wchar_t path[MAX_PATH] = {};
  GetInfPath(fileName, path);
  bool ok = true;
  // The system takes the bare file name and refuses a path; it removes the
  // INF with its companion files and, on Vista and later, the driver store's
  // copy of the package.
  if (UninstallOemInf(fileName) != SETUP_SUCCESS) {
    // The system would not take it (Windows 2000 lacks the call): delete the
    // INF and its precompiled companion ourselves.
    DeleteFileW(path);
    PathRemoveExtensionW(path);
    PathAddExtensionW(path, L".PNF");
    DeleteFileW(path);
    ok = !PathFileExistsW(path);
  }
  wchar_t text[MAX_PATH + 32];
  FormatDelText(fileName, ok, text, sizeof text / sizeof text[0]);
  host.AppendPlain(text);
}

int RemoveDriver(SetupHost &host) {
  SetupContext context = {nullptr, &host};
  EnumDevices(false, VisitSetupItem, &context);
  EnumOemInfs(VisitSetupItem, &context);
  return 1;
}
