// tests/tray/TrayTestSupport.h
// What the tray tests share: polling with a deadline, the per-user store as
// raw registry values, the driver's request log, the notification-area probe,
// a running VocaroTray process and its pop-up menu.
#pragma once
#include <windows.h>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>
#include "StandinClient.h"

namespace traytest {

// Polls every 20 ms until the condition holds or `milliseconds` pass.
template <typename Condition>
bool WaitFor(Condition condition, DWORD milliseconds = 5000) {
  const DWORD start = GetTickCount();
  for (;;) {
    if (condition()) return true;
    if (GetTickCount() - start > milliseconds) return false;
    Sleep(20);
  }
}

// ---- the per-user store, HKCU\Software\Vocaro, written and read directly

void DeleteStore();  // the whole key
void StoreText(const wchar_t *name, const wchar_t *text);
// The REG_SZ text of a value; false when it is missing.
bool StoredText(const wchar_t *name, std::wstring &text);
std::wstring StoredTextOr(const wchar_t *name, const wchar_t *missing = L"<missing>");

// ---- the driver's request log

struct Request {
  DWORD code;
  std::vector<unsigned char> bytes;
  bool operator==(const Request &other) const {
    return code == other.code && bytes == other.bytes;
  }
};
Request SetEqualizer(std::initializer_list<double> values);
Request SetSurroundLevel(double level);
Request SetEffects(uint32_t flags);
Request Activate();

std::vector<Request> ReadRequests();  // empty when the log cannot be read
std::string Describe(const std::vector<Request> &requests);
// Waits until the log holds an Activate; the log then.
std::vector<Request> WaitForPush(DWORD milliseconds = 5000);

// Polls like WaitFor, dispatching this thread's messages meanwhile (what its
// windows are sent from other processes included).
template <typename Condition>
bool PumpFor(Condition condition, DWORD milliseconds = 5000) {
  const DWORD start = GetTickCount();
  for (;;) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    if (condition()) return true;
    if (GetTickCount() - start > milliseconds) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
  }
}

// ---- the notification area

// NIM_MODIFY without any flag changes nothing and succeeds only for an icon
// that the shell has.
bool IconShown(HWND owner, UINT id = 1);
bool DeleteIconBehindOwner(HWND owner, UINT id = 1);

// A notification area of the test's own: a top-level window of the shell's
// class "Shell_TrayWnd", which Shell_NotifyIconW finds before the prefix's
// own area (measured under Wine 8). It answers each request (WM_COPYDATA,
// dwData the NIM_ message) with the result given for its kind and counts
// them; once it is closed, the requests reach the real area again. Requests
// from other processes arrive only while this thread dispatches (PumpFor).
class FakeNotificationArea {
 public:
  FakeNotificationArea(BOOL addResult, BOOL modifyResult);
  ~FakeNotificationArea();
  FakeNotificationArea(const FakeNotificationArea &) = delete;
  FakeNotificationArea &operator=(const FakeNotificationArea &) = delete;

  bool Open() const { return window_ != nullptr; }
  void Close();
  // The requests of one kind (NIM_ADD, NIM_MODIFY, NIM_DELETE) so far.
  int Count(DWORD message) const;

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  HWND window_ = nullptr;
  BOOL addResult_;
  BOOL modifyResult_;
  int counts_[3] = {0, 0, 0};
};

// ---- files

std::wstring ProgramFolder();  // the folder of this test program (the build's bin)
// A new empty folder under the temporary folder.
std::wstring MakeTempFolder(const wchar_t *tag);
void RemoveFolder(const std::wstring &folder);

// ---- a running VocaroTray

// The id of a running VocaroTray.exe of this session, or 0.
DWORD FindTrayProcess();
// Ends every running VocaroTray (WM_CLOSE to its host dialog, at last
// TerminateProcess); the number there was.
int EndRunningTrays();

class TrayProcess {
 public:
  // Ends a tray left by someone else first (one tray per session), unless
  // `endRunning` is false.
  explicit TrayProcess(const std::wstring &program = ProgramFolder() + L"\\VocaroTray.exe",
                       bool endRunning = true);
  ~TrayProcess();  // ends the tray: Esc for an open menu, WM_CLOSE, at last TerminateProcess
  TrayProcess(const TrayProcess &) = delete;
  TrayProcess &operator=(const TrayProcess &) = delete;

  bool Started() const { return process_ != nullptr; }
  DWORD Id() const { return id_; }
  HANDLE Process() const { return process_; }
  // The host dialog and the hidden callback window, once they exist (waits).
  HWND Dialog();
  HWND CallbackWindow();
  bool Running() const;
  // Waits for the process to end; its exit code in `code`.
  bool WaitForExit(DWORD milliseconds, DWORD *code = nullptr);
  // WM_CLOSE to the host dialog and waits for the end.
  bool Close(DWORD milliseconds = 10000);

 private:
  void FindWindows();
  HANDLE process_ = nullptr;
  DWORD id_ = 0;
  HWND dialog_ = nullptr;
  HWND callback_ = nullptr;
};

// Waits for the icon of a started tray: its callback window exists and the shell has icon 1.
bool WaitForIcon(TrayProcess &tray, bool shown, DWORD milliseconds = 5000);

// ---- pop-up menus

HWND VisibleMenu();  // a visible pop-up menu window, or null
HWND WaitForMenu(DWORD milliseconds = 5000);
bool WaitForNoMenu(DWORD milliseconds = 5000);
void PressKeys(HWND menu, std::initializer_list<WORD> keys);
// Posts the shell's callback for icon 1 with `mouseMessage`.
void PostCallback(HWND callback, UINT mouseMessage);

// The pixels of a screen rectangle, 32 bits each, top row first.
std::vector<uint32_t> GrabScreen(const RECT &rect);

struct MenuPicture {
  RECT rect;
  std::vector<uint32_t> pixels;
};
// Draws a pop-up menu of this process with the given texts and check marks
// at (x, y), as the tray's menu should look, and takes its picture.
MenuPicture ReferenceMenu(int x, int y, const wchar_t *settings, const wchar_t *boost,
                          bool boostChecked, const wchar_t *surround, bool surroundChecked);
// Waits until the visible menu `menu` looks like `expected`; the number of
// differing pixels of the last look otherwise (or -1 for another size).
int DifferingPixels(HWND menu, const MenuPicture &expected, DWORD milliseconds = 5000);

}  // namespace traytest
