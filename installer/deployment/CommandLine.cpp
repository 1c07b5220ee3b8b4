// installer/deployment/CommandLine.cpp
#include "installer/deployment/CommandLine.h"

#include <windows.h>
#include <shellapi.h>
#include <cwctype>
#include "core/ScopedHandle.h"

const wchar_t kInstallerUsage[] =
    L"Usage: VocaroInstaller [/install | /uninstall] [/quiet] [/norestart] [/log FILE] [/?]\r\n"
    L"  /install    installs Vocaro, or upgrades an older version or repairs this one\r\n"
    L"  /uninstall  removes Vocaro\r\n"
    L"  /quiet      no window and no message box; with /install or /uninstall\r\n"
    L"  /norestart  accepted: the installer never restarts Windows by itself\r\n"
    L"  /log FILE   writes every status line, the result and the exit code to FILE\r\n"
    L"  /?          shows this text\r\n"
    L"Exit codes: 0 done, 3010 done and a restart is needed, 1602 closed before the end,\r\n"
    L"1603 failed, 1633 system not supported, 1605 not installed, 87 command-line error,\r\n"
    L"1618 another run under way, 1622 the log could not be written,\r\n"
    L"1638 a newer version installed.\r\n";

namespace {

// CommandLineToArgvW's array, which LocalFree releases.
struct ArgumentArrayTraits : NullMeansNone<LPWSTR *> {
  static bool Close(Type array) { return LocalFree(array) == nullptr; }
};
using ArgumentArray = ScopedHandle<ArgumentArrayTraits>;

// The switch's name in lower case without its "/" or "-"; empty for an
// argument that is no switch.
std::wstring SwitchName(const std::wstring &argument) {
  if (argument.size() < 2 || (argument[0] != L'/' && argument[0] != L'-')) return L"";
  std::wstring name;
  for (size_t i = 1; i < argument.size(); ++i)
    name += static_cast<wchar_t>(std::towlower(static_cast<wint_t>(argument[i])));
  return name;
}

}  // namespace

InstallerCommandLine ParseCommandLine(const std::vector<std::wstring> &arguments) {
  InstallerCommandLine line;
  bool usage = false;
  auto fail = [&line](const std::wstring &what) {
    if (line.error.empty()) line.error = what;
  };
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::wstring &argument = arguments[i];
    const std::wstring name = SwitchName(argument);
    if (name == L"install" || name == L"uninstall") {
      const InstallerAction action =
          name == L"install" ? InstallerAction::Install : InstallerAction::Uninstall;
      if (line.action != InstallerAction::Interactive && line.action != action)
        fail(L"/install and /uninstall exclude each other.");
      line.action = action;
    } else if (name == L"quiet") {
      line.quiet = true;
    } else if (name == L"norestart") {
      // Nothing to do: no run restarts Windows; 3010 tells when one is needed.
    } else if (name == L"log") {
      if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
        fail(L"/log needs a file name.");
      } else if (!line.logPath.empty()) {
        fail(L"/log is given twice.");
        ++i;
      } else {
        line.logPath = arguments[++i];
      }
    } else if (name == L"?") {
      usage = true;
    } else {
      fail(L"Unknown argument: " + argument);
    }
  }
  if (line.error.empty() && !usage && line.quiet && line.action == InstallerAction::Interactive)
    fail(L"/quiet goes with /install or /uninstall.");
  if (!line.error.empty())
    line.action = InstallerAction::Error;
  else if (usage)
    line.action = InstallerAction::Usage;
  return line;
}

std::vector<std::wstring> ProcessArguments() {
  std::vector<std::wstring> arguments;
  int count = 0;
  const ArgumentArray argv(CommandLineToArgvW(GetCommandLineW(), &count));
  if (!argv) return arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(argv.Get()[i]);
  return arguments;
}
