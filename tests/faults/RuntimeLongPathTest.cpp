// tests/faults/RuntimeLongPathTest.cpp
// The tray started from folders whose paths come close to 260 characters.
// Windows (and Wine) start no program whose path has 260 characters or more,
// so the tray's own path has at most 259; "VocaroCPL.exe" is one character
// shorter than "VocaroTray.exe", so beside a tray of that name the control
// panel's path always fits and "Settings" starts it. Where the path would
// not fit (a tray under a shorter name) or no control panel is there,
// "Settings" does nothing visible; the tray keeps running, watching and
// answering its icon either way.
#include <doctest/doctest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "RuntimeSupport.h"
#include "tests/support/DriverRequests.h"
#include "tests/support/Poll.h"
#include "tests/support/PopupMenus.h"
#include "tests/support/ProcessSnapshot.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/TempFolder.h"
#include "tests/tray/TrayProcess.h"

namespace {

std::wstring Extended(const std::wstring &path) { return L"\\\\?\\" + path; }

// A folder of exactly `length` characters under the temporary folder, made
// of nested folders of at most 200 characters; empty when it cannot be made.
class LongFolder {
 public:
  explicit LongFolder(size_t length) {
    const std::wstring base = testsupport::MakeTempFolder(L"vocaro-long");
    if (base.empty() || base.size() + 2 > length) return;
    root_ = base;
    std::wstring folder = base;
    while (folder.size() < length) {
      const size_t room = length - folder.size() - 1;
      // Never leave a remainder too short for a folder of its own.
      const size_t part = room > 200 ? (room - 200 < 2 ? room - 2 : 200) : room;
      folder += L"\\" + std::wstring(part, L'd');
      if (!CreateDirectoryW(Extended(folder).c_str(), nullptr)) return;
      made_.push_back(folder);
    }
    path_ = folder;
  }
  ~LongFolder() {
    for (const std::wstring &file : files_) DeleteFileW(Extended(file).c_str());
    for (auto it = made_.rbegin(); it != made_.rend(); ++it) RemoveDirectoryW(Extended(*it).c_str());
    if (!root_.empty()) RemoveDirectoryW(root_.c_str());
  }
  LongFolder(const LongFolder &) = delete;
  LongFolder &operator=(const LongFolder &) = delete;

  const std::wstring &Path() const { return path_; }
  // Copies a program of the build's bin folder here under `name`.
  bool Add(const wchar_t *program, const std::wstring &name) {
    const std::wstring to = path_ + L"\\" + name;
    if (!CopyFileW(Extended(testsupport::ThisProgramFolder() + L"\\" + program).c_str(),
                   Extended(to).c_str(), FALSE))
      return false;
    files_.push_back(to);
    return true;
  }

 private:
  std::wstring root_, path_;
  std::vector<std::wstring> made_, files_;
};

HWND FindStandinPanel() {
  HWND window = FindWindowW(L"TrayStandinPanel", nullptr);
  return window != nullptr && IsWindowVisible(window) ? window : nullptr;
}

}  // namespace

TEST_CASE("a program path of 260 characters or more cannot be started") {
  // The premise of the cases below, measured rather than assumed.
  for (size_t length : {259u, 260u, 261u}) {
    CAPTURE(length);
    LongFolder folder(length - 1 - 14);
    REQUIRE_FALSE(folder.Path().empty());
    REQUIRE(folder.Add(L"TrayStandinPanel.exe", L"StandinPanel.e"));
    const std::wstring program = folder.Path() + L"\\StandinPanel.e";
    REQUIRE(program.size() == length);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started = {};
    const bool ok = CreateProcessW(program.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr,
                                   nullptr, &startup, &started) != 0;
    CHECK(ok == (length < MAX_PATH));
    if (ok) {
      HWND window = nullptr;
      CHECK(testsupport::WaitFor([&] { return (window = FindStandinPanel()) != nullptr; }, 5000));
      if (window != nullptr) PostMessageW(window, WM_CLOSE, 0, 0);
      WaitForSingleObject(started.hProcess, 5000);
      CloseHandle(started.hThread);
      CloseHandle(started.hProcess);
    }
  }
}

TEST_CASE("the tray from a folder close to 260 characters: Settings starts what fits, else does nothing") {
  struct Case {
    const char *what;
    size_t folderLength;
    const wchar_t *trayName;
    bool withControlPanel;
    bool starts;
  };
  const Case cases[] = {
      // 244 + "\VocaroTray.exe" = 259, the longest path a program can start from.
      {"the longest tray path, control panel beside it", 244, L"VocaroTray.exe", true, true},
      {"the longest tray path, no control panel", 244, L"VocaroTray.exe", false, false},
      {"a tray path of 250, control panel beside it", 235, L"VocaroTray.exe", true, true},
      // Under a shorter name the tray can sit deeper than its control panel can.
      {"a control panel path of 259 exactly", 245, L"VT.exe", true, true},
      {"a control panel path of 260", 246, L"VT.exe", true, false},
      {"a control panel path of 266", 252, L"VT.exe", true, false},
  };
  REQUIRE(standin::Plug() == L"");
  REQUIRE(standin::SetReject(false) == L"");
  int crashes = 0, hangs = 0, tried = 0;
  for (const Case &c : cases) {
    CAPTURE(c.what);
    ++tried;
    LongFolder folder(c.folderLength);
    REQUIRE(folder.Path().size() == c.folderLength);
    REQUIRE(folder.Add(L"VocaroTray.exe", c.trayName));
    if (c.withControlPanel) REQUIRE(folder.Add(L"TrayStandinPanel.exe", L"VocaroCPL.exe"));
    const std::wstring controlPanel = folder.Path() + L"\\VocaroCPL.exe";

    REQUIRE(standin::ClearLog() == L"");
    traytest::TrayProcess tray(folder.Path() + L"\\" + c.trayName);
    REQUIRE(tray.Started());
    // Started from there, it watches and pushes as anywhere else.
    REQUIRE(traytest::WaitForIcon(tray, true));
    CHECK_FALSE(testsupport::WaitForPush().empty());
    HWND callback = tray.CallbackWindow();

    REQUIRE(traytest::ChooseSettings(callback));
    HWND panel = nullptr;
    const bool started = testsupport::WaitFor(
        [&] { return (panel = FindStandinPanel()) != nullptr; }, c.starts ? 5000 : 1500);
    CHECK(started == c.starts);
    if (started) {
      wchar_t title[MAX_PATH] = {};
      GetWindowTextW(panel, title, MAX_PATH);
      CHECK(controlPanel == title);
      // The tray waits for it, answering what other programs send meanwhile.
      CHECK(faults::Responsive(callback, 2000));
      PostMessageW(panel, WM_CLOSE, 0, 0);
      // Its icon's clicks count again once the control panel has ended (a
      // click meanwhile is dropped).
      CHECK(testsupport::WaitFor(
          [] { return testsupport::ProcessIdsNamed(L"VocaroCPL.exe").empty(); }, 10000));
    }
    CHECK(testsupport::WaitForNoMenu());
    const bool answers = testsupport::WaitFor([&] { return faults::Responsive(callback); }, 10000);
    if (!answers) ++hangs;
    CHECK(answers);
    if (!tray.Running()) ++crashes;
    REQUIRE(tray.Running());
    // The menu still opens, and the watch still follows the device.
    SetCursorPos(420, 310);
    traytest::PostCallback(callback, WM_RBUTTONDOWN);
    HWND menu = testsupport::WaitForMenu();
    CHECK(menu != nullptr);
    if (menu != nullptr) testsupport::PressKeys(menu, {VK_ESCAPE});
    CHECK(testsupport::WaitForNoMenu());
    REQUIRE(standin::Unplug() == L"");
    CHECK(traytest::WaitForIcon(tray, false));
    REQUIRE(standin::Plug() == L"");
    CHECK(traytest::WaitForIcon(tray, true));
    CHECK(tray.Close());
  }
  MESSAGE("long tray paths: " << tried << " cases, " << crashes << " crashes, " << hangs << " hangs");
}

TEST_CASE("the real control panel started by the tray from the longest path opens and closes") {
  REQUIRE(standin::Plug() == L"");
  REQUIRE(standin::SetReject(false) == L"");
  LongFolder folder(244);  // the tray's path 259, the control panel's 258
  REQUIRE(folder.Path().size() == 244);
  REQUIRE(folder.Add(L"VocaroTray.exe", L"VocaroTray.exe"));
  REQUIRE(folder.Add(L"VocaroCPL.exe", L"VocaroCPL.exe"));
  traytest::TrayProcess tray(folder.Path() + L"\\VocaroTray.exe");
  REQUIRE(traytest::WaitForIcon(tray, true));
  HWND callback = tray.CallbackWindow();
  REQUIRE(traytest::ChooseSettings(callback));
  HWND panel = nullptr;
  REQUIRE(testsupport::WaitFor(
      [&] {
        panel = FindWindowW(nullptr, L"VocaroCPL - Control Panel For Vocaro");
        return panel != nullptr && IsWindowVisible(panel);
      },
      10000));
  DWORD pid = 0;
  GetWindowThreadProcessId(panel, &pid);
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | SYNCHRONIZE, FALSE, pid);
  REQUIRE(process != nullptr);
  wchar_t image[600] = {};
  DWORD size = 600;
  // The panel runs from the long folder, as the tray found it.
  typedef BOOL(WINAPI * QueryImageFn)(HANDLE, DWORD, LPWSTR, PDWORD);
  auto query = reinterpret_cast<QueryImageFn>(reinterpret_cast<void *>(
      GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "QueryFullProcessImageNameW")));
  if (query != nullptr && query(process, 0, image, &size))
    CHECK(folder.Path() + L"\\VocaroCPL.exe" == image);
  CHECK(faults::Responsive(panel));
  PostMessageW(panel, WM_CLOSE, 0, 0);
  CHECK(WaitForSingleObject(process, 10000) == WAIT_OBJECT_0);
  DWORD code = STILL_ACTIVE;
  GetExitCodeProcess(process, &code);
  CHECK(code == 0);
  CloseHandle(process);
  CHECK(testsupport::WaitFor([&] { return faults::Responsive(callback); }, 10000));
  CHECK(tray.Running());
}
