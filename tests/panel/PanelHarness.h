// tests/panel/PanelHarness.h
// Drives the real VocaroCPL.exe from a test program in the same prefix: starts
// it, finds its window by caption and its canvas by id, posts mouse input in
// canvas coordinates, reads what it shows from the screen, finds and closes its
// message boxes, and sets up and reads back the per-user store.
#pragma once
#include <windows.h>
#include <cstdint>
#include <string>
#include <vector>
#include "StandinClient.h"

namespace panel_test {

extern const wchar_t kDialogCaption[];   // "VocaroCPL - Control Panel For Vocaro"
extern const wchar_t kMessageCaption[];  // "VocaroCPL"

// Polls `condition` every 20 ms until it holds or `milliseconds` have passed.
template <typename Condition>
bool WaitFor(Condition condition, DWORD milliseconds) {
  DWORD start = GetTickCount();
  for (;;) {
    if (condition()) return true;
    if (GetTickCount() - start > milliseconds) return false;
    Sleep(20);
  }
}

// A path beside this test program: the build's bin folder.
std::wstring BinPath(const wchar_t *file);
// A path in the build folder (the bin folder's parent).
std::wstring BuildPath(const wchar_t *file);

// One run of VocaroCPL.exe. The destructor ends a run that is still going.
class PanelProcess {
 public:
  PanelProcess() = default;
  ~PanelProcess();
  PanelProcess(const PanelProcess &) = delete;
  PanelProcess &operator=(const PanelProcess &) = delete;

  bool Start();
  // Waits until this process shows the main dialog; sets Window() and Canvas().
  bool WaitForWindow(DWORD milliseconds = 10000);
  // Waits until the process has ended.
  bool WaitForExit(DWORD milliseconds);
  bool Running() const;
  DWORD ExitCode() const;
  DWORD Id() const { return info_.dwProcessId; }
  HWND Window() const { return window_; }
  HWND Canvas() const { return canvas_; }
  // Closes the dialog by its close box (WM_CLOSE) and waits for the end.
  bool Close(DWORD milliseconds = 10000);

 private:
  PROCESS_INFORMATION info_ = {};
  HWND window_ = nullptr;
  HWND canvas_ = nullptr;
};

// The main dialog of process `pid`, or null.
HWND FindDialogOf(DWORD pid);
// A message box with caption "VocaroCPL" (of any process), or null.
HWND FindMessageBox();
// The text of a message box.
std::wstring MessageBoxText(HWND box);

// Pointer input to the canvas, in canvas client coordinates: a move (the
// hover query the widgets act on), then a press and a release.
void Click(HWND canvas, int x, int y);

// Where the widgets of the control panel take clicks.
struct Point { int x, y; };
Point BoostTogglePoint();
Point SurroundTogglePoint();
Point GraphPoint();
Point PresetPoint(int preset);  // position in the preset list, 0 to 7

// Pixels of a window's client area read from the screen, 0x00RRGGBB.
class Capture {
 public:
  bool Take(HWND window);       // the client area
  bool TakeWhole(HWND window);  // the whole window, frame and caption included
  int Width() const { return width_; }
  int Height() const { return height_; }
  uint32_t At(int x, int y) const { return pixels_[size_t(y) * width_ + x]; }
  const std::vector<uint32_t> &Pixels() const { return pixels_; }
  // Saves the capture as a PNG file (GDI+ must be running).
  bool SavePng(const std::wstring &path) const;

 private:
  bool TakeScreen(int left, int top, int width, int height);

  int width_ = 0, height_ = 0;
  std::vector<uint32_t> pixels_;
};

// The ten band levels the band graph shows, read from the bars' extent; a band
// whose bar cannot be read gives 99.
std::vector<int> GraphLevels(const Capture &capture);
// The graph levels once they equal `expected`, or the last reading at the deadline.
std::vector<int> WaitForGraph(HWND window, const std::vector<int> &expected,
                              DWORD milliseconds = 5000);

// Which image a toggle placed at (x, y) shows, judged by its indicator end
// (its left 24 columns, which no caption covers): 1 the on image (141), 0 the
// off image (140), -1 neither.
int ToggleShown(const Capture &capture, int x, int y);

// The per-user store under HKCU\Software\Vocaro: the twelve values as texts,
// an empty optional standing for a missing value.
struct StoredValue {
  const wchar_t *name;
  bool present;
  std::wstring text;
};
using Store = std::vector<StoredValue>;
extern const wchar_t *const kStoreNames[12];  // Enable, Surround, Baud0..Baud9

// Deletes the key, then writes the given name=text pairs ("Enable=1").
void ResetStore(const std::vector<std::wstring> &assignments);
Store ReadStore();
// "Enable=1 Surround=(none) Baud0=4 ..." for messages.
std::wstring DescribeStore(const Store &store);
// The store as ResetStore(assignments) leaves it, with `changes` applied.
Store ExpectedStore(const std::vector<std::wstring> &assignments,
                    const std::vector<std::wstring> &changes);
bool StoreKeyExists();

// The requests a push is expected to carry, in the form the stand-in records.
struct Request {
  unsigned code;
  std::vector<unsigned char> bytes;
};
Request SetEqualizer(const std::vector<int> &values);
Request SetSurroundLevel();
Request SetEffects(unsigned flags);
Request Activate();
std::wstring DescribeRequests(const std::vector<Request> &requests);
std::wstring DescribeLog(const std::vector<StandinRequest> &log);
bool LogEquals(const std::vector<StandinRequest> &log, const std::vector<Request> &expected);
// Waits until the driver has received an Activate request (the end of a push).
std::vector<StandinRequest> WaitForPush(DWORD milliseconds = 5000);
std::vector<StandinRequest> CurrentLog();

// How well a caption on the screen matches `text` drawn as the control panel
// draws its labels (face, points, ARGB colour at (x, y) of the canvas) over the
// background the screen shows around it: the mean difference per colour
// channel over the text's box, 0 for an exact match.
double CaptionDifference(const Capture &capture, int x, int y, const wchar_t *text,
                         const wchar_t *face, float points, uint32_t argb,
                         const std::vector<uint32_t> &background);
// The background under a caption: skin image `id` of VocaroCPL.exe drawn at
// (imageX, imageY) over white, as a canvas-sized picture 0x00RRGGBB; id 0
// gives plain white.
std::vector<uint32_t> CanvasBackground(int width, int height, int id, int imageX, int imageY);

}  // namespace panel_test
