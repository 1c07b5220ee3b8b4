// installer/deployment/InstallDecision.cpp
#include "installer/deployment/InstallDecision.h"

#include "installer/deployment/DeploymentDialog.h"

bool ParseVersion(const std::wstring &text, unsigned (&parts)[4]) {
  for (unsigned &part : parts) part = 0;
  size_t count = 0;
  size_t at = 0;
  for (;;) {
    if (count == 4 || at >= text.size() || text[at] < L'0' || text[at] > L'9') return false;
    unsigned value = 0;
    for (; at < text.size() && text[at] >= L'0' && text[at] <= L'9'; ++at) {
      value = value * 10 + static_cast<unsigned>(text[at] - L'0');
      if (value > 65535) return false;
    }
    parts[count++] = value;
    if (at == text.size()) return true;
    if (text[at++] != L'.') return false;
  }
}

int CompareVersions(const std::wstring &a, const std::wstring &b) {
  unsigned first[4], second[4];
  const bool firstValid = ParseVersion(a, first);
  const bool secondValid = ParseVersion(b, second);
  if (!firstValid || !secondValid) return static_cast<int>(firstValid) - static_cast<int>(secondValid);
  for (int i = 0; i < 4; ++i)
    if (first[i] != second[i]) return first[i] < second[i] ? -1 : 1;
  return 0;
}

InstallPlan DecideInstall(const std::wstring &ownVersion, const InstalledPackage &installed) {
  if (!installed.entry) return installed.found ? InstallPlan::Upgrade : InstallPlan::Install;
  const int order = CompareVersions(installed.version, ownVersion);
  if (order < 0) return InstallPlan::Upgrade;
  if (order > 0) return InstallPlan::NewerInstalled;
  return installed.missing.empty() ? InstallPlan::UpToDate : InstallPlan::Repair;
}

std::wstring PlanLine(InstallPlan plan, const std::wstring &ownVersion,
                      const InstalledPackage &installed) {
  const std::wstring installedName =
      installed.entry && !installed.version.empty() ? L"Vocaro " + installed.version
                                                    : std::wstring(L"An earlier Vocaro");
  switch (plan) {
    case InstallPlan::Install: return L"";
    case InstallPlan::Upgrade:
      return installedName + L" is installed: it is removed, then " + ownVersion +
             L" is installed.\r\n";
    case InstallPlan::Repair: {
      std::wstring missing;
      for (const std::wstring &part : installed.missing)
        missing += (missing.empty() ? L"" : L", ") + part;
      return installedName + L" is installed but incomplete (missing: " + missing +
             L"): it is installed again.\r\n";
    }
    case InstallPlan::UpToDate: return kAlreadyInstalledLine;
    case InstallPlan::NewerInstalled:
      return installedName + L" is installed, newer than this installer's " + ownVersion +
             L": nothing was changed.\r\n";
  }
  return L"";
}
