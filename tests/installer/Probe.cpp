// tests/installer/Probe.cpp
#include "Probe.h"

#include <cwchar>
#include <vector>
#include "tests/support/FileBytes.h"
#include "tests/support/Poll.h"
#include "tests/support/ProgramFolder.h"

using testsupport::Process;

// A file already at path is overwritten. An empty probe path counts as failure before any copy is
// tried.
bool PlaceProbe(const std::wstring &path) {
  const std::wstring probe = testsupport::BesideThisProgram(L"installer_test_probe.exe");
  return !probe.empty() && CopyFileW(probe.c_str(), path.c_str(), FALSE) != 0;
}

bool StartProbe(Process &process, const std::wstring &path) {
  testsupport::StartOptions options;
  options.inProgramFolder = false;
  options.quotePath = false;
  return process.Start(path, options);
}

// The folders are taken by value, so trimming them leaves the caller's strings alone.
bool SameFolder(std::wstring a, std::wstring b) {
  while (!a.empty() && a.back() == L'\\') a.pop_back();
  while (!b.empty() && b.back() == L'\\') b.pop_back();
  return _wcsicmp(a.c_str(), b.c_str()) == 0;
}

ProbeReport WaitForProbeReport(const std::wstring &probePath) {
  ProbeReport report;
  std::wstring marker = probePath + L".started";
  if (!testsupport::WaitFor([&] { return testsupport::FileExists(marker); }, 10000)) return report;
  std::vector<unsigned char> bytes = testsupport::ReadFileBytes(marker);
  std::wstring text(reinterpret_cast<const wchar_t *>(bytes.data()),
                    bytes.size() / sizeof(wchar_t));
  size_t first = text.find(L'\n');
  // Passes npos on when there is no first line feed; npos + 1 would wrap to 0 and search from the
  // start.
  size_t second = first == std::wstring::npos ? first : text.find(L'\n', first + 1);
  if (second == std::wstring::npos) return report;
  report.present = true;
  report.folder = text.substr(0, first);
  // For "C:\run", a line feed, "p.exe a", a line feed and "42", first is 6 and second is 14: the
  // command line is the 14 - 6 - 1 = 7 characters from 7, and the id starts at 15.
  report.commandLine = text.substr(first + 1, second - first - 1);
  report.processId = static_cast<DWORD>(wcstoul(text.c_str() + second + 1, nullptr, 10));
  return report;
}

// Check the report's present flag before passing its id, which is 0 otherwise.
void EndProbe(DWORD processId) {
  Process probe;
  if (probe.Attach(processId)) probe.Terminate();
}
