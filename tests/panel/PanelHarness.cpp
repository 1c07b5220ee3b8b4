// tests/panel/PanelHarness.cpp
#include "PanelHarness.h"

#include <objidl.h>
#include <gdiplus.h>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace gp = Gdiplus::DllExports;

namespace panel_test {

// FindDialogOf compares this with a window's whole title, so the match is exact: a changed space
// or letter makes WaitForWindow time out.
const wchar_t kDialogCaption[] = L"VocaroCPL - Control Panel For Vocaro";
const wchar_t kMessageCaption[] = L"VocaroCPL";

// ReadStore and ExpectedStore both walk this array, so entry i of one store lines up with entry i
// of the other. The order also fixes the text DescribeStore builds.
const wchar_t *const kStoreNames[12] = {L"Enable", L"Surround", L"Baud0", L"Baud1",
                                        L"Baud2",  L"Baud3",    L"Baud4", L"Baud5",
                                        L"Baud6",  L"Baud7",    L"Baud8", L"Baud9"};

namespace {

// Relative to HKEY_CURRENT_USER, so the store belongs to the user who runs the tests.
const wchar_t kStoreKey[] = L"Software\\Vocaro";

std::wstring ModuleFolder() {
  wchar_t path[MAX_PATH];
  DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
  // A path that does not fit is cut and reported as n == MAX_PATH, so that case counts as a
  // failure too and falls back to the current directory. The result carries no trailing separator;
  // BinPath and BuildPath add their own.
  if (n == 0 || n >= MAX_PATH) return L".";
  std::wstring folder(path, n);
  size_t slash = folder.find_last_of(L"\\/");
  return slash == std::wstring::npos ? L"." : folder.substr(0, slash);
}

// Search terms and result of one enumeration. A pid of 0 accepts windows of any process, a null
// className accepts any class, and found stays null until a window matches.
struct FindData {
  DWORD pid;
  const wchar_t *className;
  const wchar_t *caption;
  HWND found;
};

// Returning TRUE moves on to the next window and FALSE ends the enumeration, so the first match in
// EnumWindows' order wins. A title longer than the buffer arrives cut to 127 characters, which
// neither of the two captions can equal.
BOOL CALLBACK FindProc(HWND hwnd, LPARAM param) {
  FindData &data = *reinterpret_cast<FindData *>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (data.pid != 0 && pid != data.pid) return TRUE;
  wchar_t text[128];
  if (GetWindowTextW(hwnd, text, 128) <= 0 || lstrcmpW(text, data.caption) != 0) return TRUE;
  if (data.className != nullptr) {
    wchar_t cls[64];
    if (GetClassNameW(hwnd, cls, 64) <= 0 || lstrcmpW(cls, data.className) != 0) return TRUE;
  }
  data.found = hwnd;
  return FALSE;
}

HWND FindTopLevel(DWORD pid, const wchar_t *className, const wchar_t *caption) {
  FindData data = {pid, className, caption, nullptr};
  // EnumWindows also returns FALSE when the callback stops it early, so its result says nothing
  // about success; data.found does.
  EnumWindows(FindProc, reinterpret_cast<LPARAM>(&data));
  return data.found;
}

int Channel(uint32_t rgb, int shift) { return int((rgb >> shift) & 0xFF); }

// Green to amber: the colour ramp of the bars, never the greys of the scale.
bool IsBarPixel(uint32_t rgb) {
  int r = Channel(rgb, 16), g = Channel(rgb, 8), b = Channel(rgb, 0);
  int top = r > g ? r : g;
  // The brighter of red and green must stand more than 80 above blue. A grey has equal channels,
  // so the difference is 0 however bright it is; amber such as (255, 191, 0) gives 255 and passes.
  return top > 150 && top - b > 80;
}

// Copies the value's bytes as they lie in memory, so the caller's type decides the payload's size
// and layout. Null data is fine with size 0, which is how Activate gets an empty payload.
Request Make(unsigned code, const void *data, size_t size) {
  Request r;
  r.code = code;
  const unsigned char *bytes = static_cast<const unsigned char *>(data);
  r.bytes.assign(bytes, bytes + size);
  return r;
}

// One of the PNG resources of VocaroCPL.exe, decoded.
Gdiplus::GpBitmap *LoadSkinImage(int id) {
  std::wstring exe = BinPath(L"VocaroCPL.exe");
  // Mapped as data, the program's code is not run and its imports are not loaded; the handle
  // serves for resource lookups.
  HMODULE module = LoadLibraryExW(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (module == nullptr) return nullptr;
  Gdiplus::GpBitmap *bitmap = nullptr;
  HRSRC res = FindResourceW(module, MAKEINTRESOURCEW(id), L"PNG");
  DWORD size = res ? SizeofResource(module, res) : 0;
  HGLOBAL loaded = res ? LoadResource(module, res) : nullptr;
  const void *bytes = loaded ? LockResource(loaded) : nullptr;
  if (bytes != nullptr && size != 0) {
    // CreateStreamOnHGlobal wants a movable global block, and the resource bytes lie inside the
    // mapped module, so they are copied out first.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    void *dest = block ? GlobalLock(block) : nullptr;
    if (dest != nullptr) {
      std::memcpy(dest, bytes, size);
      GlobalUnlock(block);
      IStream *stream = nullptr;
      // TRUE hands the block to the stream, which frees it on its last Release. When no stream
      // comes about, the block is still ours and is freed in the else branch.
      if (CreateStreamOnHGlobal(block, TRUE, &stream) == S_OK) {
        Gdiplus::GpBitmap *decoded = nullptr;
        // GDI+ may go on reading from the stream for as long as the decoded bitmap lives, so that
        // bitmap is disposed of before the stream is released.
        if (gp::GdipCreateBitmapFromStream(stream, &decoded) == Gdiplus::Ok) {
          // A copy of its own, so that the stream can go.
          UINT w = 0, h = 0;
          gp::GdipGetImageWidth(decoded, &w);
          gp::GdipGetImageHeight(decoded, &h);
          gp::GdipCloneBitmapAreaI(0, 0, INT(w), INT(h), PixelFormat32bppARGB, decoded, &bitmap);
          gp::GdipDisposeImage(decoded);
        }
        stream->Release();
      } else {
        GlobalFree(block);
      }
    } else if (block) {
      GlobalFree(block);
    }
  }
  FreeLibrary(module);
  // Null when any step failed; otherwise the caller owns the bitmap and must dispose of it.
  return bitmap;
}

// A canvas-sized ARGB bitmap holding `pixels` (0x00RRGGBB), opaque.
Gdiplus::GpBitmap *BitmapFrom(int width, int height, const std::vector<uint32_t> &pixels) {
  Gdiplus::GpBitmap *bitmap = nullptr;
  // With no buffer given, GDI+ allocates the pixels itself and frees them with the bitmap.
  // `pixels` must hold width * height entries, row by row from the top.
  if (gp::GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppARGB, nullptr, &bitmap) !=
      Gdiplus::Ok)
    return nullptr;
  Gdiplus::GpRect rect(0, 0, width, height);
  Gdiplus::BitmapData data;
  if (gp::GdipBitmapLockBits(bitmap, &rect, Gdiplus::ImageLockModeWrite, PixelFormat32bppARGB,
                             &data) == Gdiplus::Ok) {
    for (int y = 0; y < height; ++y) {
      // Stride counts bytes, not pixels, so the row address is worked out on a byte pointer before
      // the cast.
      uint32_t *row = reinterpret_cast<uint32_t *>(static_cast<unsigned char *>(data.Scan0) +
                                                   y * data.Stride);
      // Captured pixels have a zero top byte, which as alpha would mean fully transparent; setting
      // it makes them opaque.
      for (int x = 0; x < width; ++x) row[x] = 0xFF000000u | pixels[size_t(y) * width + x];
    }
    gp::GdipBitmapUnlockBits(bitmap, &data);
  }
  return bitmap;
}

std::vector<uint32_t> PixelsOf(Gdiplus::GpBitmap *bitmap, int width, int height) {
  // The buffer starts white and keeps that colour if the bitmap cannot be locked. Alpha is dropped
  // on reading, so the values compare directly with those of a Capture.
  std::vector<uint32_t> pixels(size_t(width) * height, 0xFFFFFF);
  Gdiplus::GpRect rect(0, 0, width, height);
  Gdiplus::BitmapData data;
  if (gp::GdipBitmapLockBits(bitmap, &rect, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB,
                             &data) == Gdiplus::Ok) {
    for (int y = 0; y < height; ++y) {
      const uint32_t *row = reinterpret_cast<const uint32_t *>(
          static_cast<const unsigned char *>(data.Scan0) + y * data.Stride);
      for (int x = 0; x < width; ++x) pixels[size_t(y) * width + x] = row[x] & 0xFFFFFF;
    }
    gp::GdipBitmapUnlockBits(bitmap, &data);
  }
  return pixels;
}

bool PngEncoder(CLSID &clsid) {
  UINT count = 0, size = 0;
  if (gp::GdipGetImageEncodersSize(&count, &size) != Gdiplus::Ok || size == 0) return false;
  // `size` is in bytes and exceeds count * sizeof(ImageCodecInfo), because the strings the entries
  // point to follow in the same block. The entries are valid as long as this buffer lives; the
  // CLSID is copied out.
  std::vector<unsigned char> buffer(size);
  Gdiplus::ImageCodecInfo *codecs = reinterpret_cast<Gdiplus::ImageCodecInfo *>(buffer.data());
  if (gp::GdipGetImageEncoders(count, size, codecs) != Gdiplus::Ok) return false;
  for (UINT i = 0; i < count; ++i) {
    if (codecs[i].MimeType && lstrcmpW(codecs[i].MimeType, L"image/png") == 0) {
      clsid = codecs[i].Clsid;
      return true;
    }
  }
  return false;
}

}  // namespace

std::wstring BinPath(const wchar_t *file) { return ModuleFolder() + L"\\" + file; }

// Strips one more folder from the module's: with the tests in C:\b\bin, "x.png" becomes
// C:\b\x.png. The fallback "." has no separator and is used as it is.
std::wstring BuildPath(const wchar_t *file) {
  std::wstring bin = ModuleFolder();
  size_t slash = bin.find_last_of(L"\\/");
  std::wstring build = slash == std::wstring::npos ? bin : bin.substr(0, slash);
  return build + L"\\" + file;
}

// --- the process ---------------------------------------------------------

PanelProcess::~PanelProcess() {
  if (info_.hProcess != nullptr) {
    if (Running()) {
      // TerminateProcess only starts the ending, so the wait gives the panel up to five seconds to
      // be gone before the next test looks for windows or touches the store.
      TerminateProcess(info_.hProcess, 99);
      WaitForSingleObject(info_.hProcess, 5000);
    }
    CloseHandle(info_.hProcess);
    CloseHandle(info_.hThread);
  }
}

bool PanelProcess::Start() {
  std::wstring exe = BinPath(L"VocaroCPL.exe");
  std::wstring folder = ModuleFolder();
  // CreateProcessW may write into its command line, so it gets a mutable, zero-terminated buffer.
  // The quotes keep a path with spaces together as one argument.
  std::vector<wchar_t> command(exe.begin(), exe.end());
  command.insert(command.begin(), L'"');
  command.push_back(L'"');
  command.push_back(0);
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  return CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.c_str(), &startup, &info_) != 0;
}

// Succeeds once the process shows a visible dialog that also has the child control 1000. That
// child becomes canvas_, which stays null on a timeout.
bool PanelProcess::WaitForWindow(DWORD milliseconds) {
  bool found = WaitFor(
      [&] {
        window_ = FindDialogOf(info_.dwProcessId);
        return window_ != nullptr && IsWindowVisible(window_);
      },
      milliseconds);
  canvas_ = found ? GetDlgItem(window_, 1000) : nullptr;
  return found && canvas_ != nullptr;
}

bool PanelProcess::WaitForExit(DWORD milliseconds) {
  return info_.hProcess != nullptr &&
         WaitForSingleObject(info_.hProcess, milliseconds) == WAIT_OBJECT_0;
}

bool PanelProcess::Running() const {
  // A wait of zero milliseconds just asks for the state: a process handle is signalled once the
  // process has ended, so WAIT_TIMEOUT means it still runs.
  return info_.hProcess != nullptr && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT;
}

DWORD PanelProcess::ExitCode() const {
  // STILL_ACTIVE comes back both for a running process and for none at all, so call WaitForExit
  // first to get a real exit code.
  DWORD code = STILL_ACTIVE;
  if (info_.hProcess) GetExitCodeProcess(info_.hProcess, &code);
  return code;
}

bool PanelProcess::Close(DWORD milliseconds) {
  // Posted rather than sent, so a panel that is busy or shows a message box cannot block the test;
  // the time limit then applies to the wait alone.
  if (window_ != nullptr) PostMessageW(window_, WM_CLOSE, 0, 0);
  return WaitForExit(milliseconds);
}

HWND FindDialogOf(DWORD pid) { return FindTopLevel(pid, nullptr, kDialogCaption); }

// #32770 is the system's dialog class, which message boxes use. The class test keeps other windows
// with the same short title out.
HWND FindMessageBox() { return FindTopLevel(0, L"#32770", kMessageCaption); }

std::wstring MessageBoxText(HWND box) {
  wchar_t text[256] = {};
  // The text of a message box is its static control 0xFFFF.
  GetDlgItemTextW(box, 0xFFFF, text, 256);
  return text;
}

// Coordinates are relative to the canvas, and the real mouse pointer does not move. Posted
// messages keep their order, but Click returns before the panel has handled them, so the effect
// has to be waited for. MK_LBUTTON goes with the press alone, since at the release the button is
// already up.
void Click(HWND canvas, int x, int y) {
  LPARAM at = MAKELPARAM(x, y);
  PostMessageW(canvas, WM_MOUSEMOVE, 0, at);
  PostMessageW(canvas, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageW(canvas, WM_LBUTTONUP, 0, at);
}

// The toggles are placed at (30, 40) and (30, 100) and are 140 x 39; the
// graph's band is (220, 220)-(620, 380); the preset list's grid starts at
// (220, 50) with cells 200 wide and 30 high, five to a column.
Point BoostTogglePoint() { return {100, 59}; }
Point SurroundTogglePoint() { return {100, 119}; }
Point GraphPoint() { return {420, 300}; }
// Aims inside the cell, 60 right and 15 down from its corner. Preset 7 is in column 1, row 2: x =
// 220 + 200 + 60 = 480, y = 50 + 60 + 15 = 125.
Point PresetPoint(int preset) { return {220 + (preset / 5) * 200 + 60, 50 + (preset % 5) * 30 + 15}; }

// --- the screen ----------------------------------------------------------

bool Capture::Take(HWND window) {
  RECT client;
  if (!GetClientRect(window, &client)) return false;
  POINT origin = {0, 0};
  ClientToScreen(window, &origin);
  // A client rectangle starts at (0, 0), so its right and bottom are the width and height;
  // ClientToScreen supplies where that corner lies on the screen.
  return TakeScreen(origin.x, origin.y, client.right, client.bottom);
}

// Includes the frame and title bar, so positions count from the window's outer corner and the
// canvas coordinates used by GraphLevels do not apply to such a capture.
bool Capture::TakeWhole(HWND window) {
  RECT outer;
  if (!GetWindowRect(window, &outer)) return false;
  return TakeScreen(outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top);
}

// Another process's window cannot be read through its own DC under Wine:
// the screen's DC can, with the window on top.
bool Capture::TakeScreen(int left, int top, int width, int height) {
  width_ = width;
  height_ = height;
  if (width_ <= 0 || height_ <= 0) return false;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width_;
  // A negative height asks for rows from the top down, so pixel (x, y) is at y * width + x. At 32
  // bits a pixel the rows have no padding, which lets the whole image be copied in one go.
  info.bmiHeader.biHeight = -height_;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void *bits = nullptr;
  HBITMAP dib = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  bool ok = false;
  if (dib != nullptr) {
    HGDIOBJ old = SelectObject(memory, dib);
    ok = BitBlt(memory, 0, 0, width_, height_, screen, left, top, SRCCOPY) != 0;
    // GDI may batch its drawing; the flush makes sure the copy has reached the bitmap's memory
    // before it is read directly.
    GdiFlush();
    const uint32_t *p = static_cast<const uint32_t *>(bits);
    pixels_.assign(p, p + size_t(width_) * height_);
    // The fourth byte of such a pixel has no defined value, so it is cleared to let colours be
    // compared as whole numbers.
    for (uint32_t &px : pixels_) px &= 0xFFFFFF;
    // A bitmap cannot be deleted properly while it is selected into a DC, so the old one goes back
    // first.
    SelectObject(memory, old);
    DeleteObject(dib);
  }
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return ok;
}

bool Capture::SavePng(const std::wstring &path) const {
  if (pixels_.empty()) return false;
  CLSID png;
  if (!PngEncoder(png)) return false;
  Gdiplus::GpBitmap *bitmap = BitmapFrom(width_, height_, pixels_);
  if (bitmap == nullptr) return false;
  bool ok = gp::GdipSaveImageToFile(bitmap, path.c_str(), &png, nullptr) == Gdiplus::Ok;
  gp::GdipDisposeImage(bitmap);
  return ok;
}

// The graph's band lies at canvas rows 220 to 379; band i's bar is 32 pixels
// wide in the column from x = 220 + 40 i. Bars meet at row 78 of the band:
// positive levels end at row 77 and reach up 12 rows a step, negative ones
// start at row 78 and reach down, level 0 is the block of rows 72 to 83; so
// level v > 0 starts at row 72 - 12 v and level v < 0 ends at row 83 + 12 |v|
// (grid lines cross them every 12 rows; -6 has two rows more).
std::vector<int> GraphLevels(const Capture &capture) {
  // 99 lies outside what the graph can show and marks a band as unread: a capture too small to
  // hold the graph gives ten of them, a column without bar pixels gives one.
  std::vector<int> levels(10, 99);
  if (capture.Width() < 620 || capture.Height() < 380) return levels;
  for (int band = 0; band < 10; ++band) {
    // Samples one column well inside each bar: band 0 at x = 240, band 9 at x = 600.
    int x = 220 + 40 * band + 20;
    int top = -1, bottom = -1;
    for (int row = 0; row < 160; ++row) {
      // Grid lines crossing a bar fail the colour test and are skipped; the first and last bar
      // rows are what count, so gaps between them do no harm.
      if (!IsBarPixel(capture.At(x, 220 + row))) continue;
      if (top < 0) top = row;
      bottom = row;
    }
    if (top < 0) continue;
    // Level 3 starts at row 36, and (72 - 36) / 12 = 3. Level -2 ends at row 107, and (107 - 83) /
    // 12 = 2. Level -6 ends at row 157, giving 74 / 12 = 6.17, which rounds to 6. A bar within
    // rows 72 to 83 is level 0.
    if (top <= 71)
      levels[band] = int(std::lround((72 - top) / 12.0));
    else if (bottom >= 84)
      levels[band] = -int(std::lround((bottom - 83) / 12.0));
    else
      levels[band] = 0;
  }
  return levels;
}

std::vector<int> WaitForGraph(HWND window, const std::vector<int> &expected, DWORD milliseconds) {
  // Holds the last reading whether or not it matched, so a failed test can report what was on
  // screen. It is empty if no capture succeeded.
  std::vector<int> seen;
  WaitFor(
      [&] {
        Capture capture;
        if (!capture.Take(window)) return false;
        seen = GraphLevels(capture);
        return seen == expected;
      },
      milliseconds);
  return seen;
}

// Compares the leftmost 24 columns at (x, y) with skin images 140 and 141 and returns 0 or 1 for
// the one shown, or -1 when neither fits.
int ToggleShown(const Capture &capture, int x, int y) {
  const int columns = 24;
  // An image that cannot be loaded or would reach past the capture keeps this huge value and so
  // can never be chosen.
  double difference[2] = {1e9, 1e9};
  for (int state = 0; state < 2; ++state) {
    Gdiplus::GpBitmap *image = LoadSkinImage(state == 1 ? 141 : 140);
    if (image == nullptr) continue;
    UINT w = 0, h = 0;
    gp::GdipGetImageWidth(image, &w);
    gp::GdipGetImageHeight(image, &h);
    std::vector<uint32_t> pixels = PixelsOf(image, int(w), int(h));
    gp::GdipDisposeImage(image);
    if (x + columns > capture.Width() || y + int(h) > capture.Height() || int(w) < columns) continue;
    double sum = 0;
    for (int py = 0; py < int(h); ++py)
      for (int px = 0; px < columns; ++px) {
        uint32_t a = pixels[size_t(py) * w + px], b = capture.At(x + px, y + py);
        for (int shift : {0, 8, 16}) sum += std::abs(Channel(a, shift) - Channel(b, shift));
      }
    // Mean difference per colour channel, independent of the image's height. For 39 rows there are
    // 3 * 24 * 39 = 2808 terms, so a sum of 5616 gives 2.0.
    difference[state] = sum / (3.0 * columns * h);
  }
  const double close = 4.0;  // per channel: an exact copy, whatever the screen's rounding
  if (difference[1] < close && difference[1] < difference[0]) return 1;
  if (difference[0] < close && difference[0] < difference[1]) return 0;
  return -1;
}

// --- the store -----------------------------------------------------------

void ResetStore(const std::vector<std::wstring> &assignments) {
  // Removing the whole key clears values left by earlier runs, and with them the user's own
  // settings. With no assignments the key stays absent, which differs from an empty key for
  // StoreKeyExists.
  RegDeleteKeyW(HKEY_CURRENT_USER, kStoreKey);
  if (assignments.empty()) return;
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, kStoreKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                      nullptr) != ERROR_SUCCESS)
    return;
  for (const std::wstring &a : assignments) {
    // Each assignment must contain '='. The split is at the first one, so the text may hold more
    // of them.
    size_t eq = a.find(L'=');
    std::wstring name = a.substr(0, eq), text = a.substr(eq + 1);
    // The size of a REG_SZ value is in bytes and includes the terminating zero: the text "3" takes
    // 4 bytes.
    RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE *>(text.c_str()),
                   DWORD((text.size() + 1) * sizeof(wchar_t)));
  }
  RegCloseKey(key);
}

// Yields one entry for each name in kStoreNames even when the key is missing; the entries are then
// marked as not present.
Store ReadStore() {
  Store store;
  HKEY key = nullptr;
  bool open = RegOpenKeyExW(HKEY_CURRENT_USER, kStoreKey, 0, KEY_READ, &key) == ERROR_SUCCESS;
  for (const wchar_t *name : kStoreNames) {
    StoredValue value = {name, false, L""};
    wchar_t data[128] = {};
    // One character is held back so that the zeroed buffer stays terminated. A value longer than
    // 127 characters does not fit, the query fails, and the value counts as absent.
    DWORD size = sizeof data - sizeof(wchar_t), type = 0;
    if (open && RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE *>(data),
                                 &size) == ERROR_SUCCESS) {
      value.present = true;
      // The returned size normally includes the terminator, which would make the string unequal to
      // the same text without it; the loop below strips it.
      value.text.assign(data, size / sizeof(wchar_t));
      while (!value.text.empty() && value.text.back() == 0) value.text.pop_back();
    }
    store.push_back(value);
  }
  if (open) RegCloseKey(key);
  return store;
}

std::wstring DescribeStore(const Store &store) {
  std::wstring text;
  for (const StoredValue &v : store) {
    if (!text.empty()) text += L" ";
    text += v.name;
    text += L"=";
    // Keeps a missing value apart from an empty one: "Enable=(none)" against "Enable=".
    text += v.present ? v.text : std::wstring(L"(none)");
  }
  return text;
}

Store ExpectedStore(const std::vector<std::wstring> &assignments,
                    const std::vector<std::wstring> &changes) {
  Store store;
  for (const wchar_t *name : kStoreNames) store.push_back({name, false, L""});
  // Changes are applied after the starting assignments, so they win: "Enable=0" followed by
  // "Enable=1" leaves "1". Names outside kStoreNames are ignored.
  for (const auto *list : {&assignments, &changes}) {
    for (const std::wstring &a : *list) {
      size_t eq = a.find(L'=');
      std::wstring name = a.substr(0, eq);
      for (StoredValue &v : store) {
        if (name == v.name) {
          v.present = true;
          v.text = a.substr(eq + 1);
        }
      }
    }
  }
  return store;
}

bool StoreKeyExists() {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kStoreKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
    return false;
  RegCloseKey(key);
  return true;
}

// --- the driver ----------------------------------------------------------

Request SetEqualizer(const std::vector<int> &values) {
  // The payload is ten doubles, 80 bytes, whatever is passed in: missing bands are 0 and values
  // beyond the tenth are dropped.
  double d[10] = {};
  for (size_t i = 0; i < 10 && i < values.size(); ++i) d[i] = values[i];
  return Make(STANDIN_IOCTL_SET_EQUALIZER, d, sizeof d);
}

Request SetSurroundLevel() {
  double level = 4.5;
  return Make(STANDIN_IOCTL_SET_SURROUND, &level, sizeof level);
}

Request SetEffects(unsigned flags) {
  // A fixed-width copy pins the payload at four bytes, since LogEquals compares sizes as well as
  // contents.
  uint32_t word = flags;
  return Make(STANDIN_IOCTL_SET_EFFECTS, &word, sizeof word);
}

Request Activate() { return Make(STANDIN_IOCTL_ACTIVATE, nullptr, 0); }

namespace {
// Turns an expected request into a log record marked as accepted, so that expected and logged
// requests are described by the same function and can be read side by side. The bytes must fit
// record.data; the longest payload built here is 80.
StandinRequest AsRecord(const Request &r) {
  StandinRequest record = {};
  record.code = r.code;
  record.size = unsigned(r.bytes.size());
  record.accepted = 1;
  if (!r.bytes.empty()) std::memcpy(record.data, r.bytes.data(), r.bytes.size());
  return record;
}
}  // namespace

std::wstring DescribeRequests(const std::vector<Request> &requests) {
  std::wstring text;
  for (const Request &r : requests) text += L"[" + standin::Describe(AsRecord(r)) + L"] ";
  return text;
}

std::wstring DescribeLog(const std::vector<StandinRequest> &log) {
  std::wstring text;
  for (const StandinRequest &r : log) text += L"[" + standin::Describe(r) + L"] ";
  return text;
}

// Order and number must agree exactly, and a request the driver did not accept counts as a
// mismatch. Payloads are compared byte by byte, with no tolerance for nearly equal doubles.
bool LogEquals(const std::vector<StandinRequest> &log, const std::vector<Request> &expected) {
  if (log.size() != expected.size()) return false;
  for (size_t i = 0; i < log.size(); ++i) {
    const Request &e = expected[i];
    if (log[i].code != e.code || log[i].size != e.bytes.size() || log[i].accepted != 1) return false;
    if (!e.bytes.empty() && std::memcmp(log[i].data, e.bytes.data(), e.bytes.size()) != 0)
      return false;
  }
  return true;
}

std::vector<StandinRequest> CurrentLog() {
  std::vector<StandinRequest> log;
  standin::ReadLog(log);
  return log;
}

std::vector<StandinRequest> WaitForPush(DWORD milliseconds) {
  std::vector<StandinRequest> log;
  WaitFor(
      [&] {
        log = CurrentLog();
        // An Activate request at the end of the log is taken as the sign that a push is complete.
        // A log that already ends with one satisfies this too. On a timeout the caller gets
        // whatever was logged so far.
        return !log.empty() && log.back().code == STANDIN_IOCTL_ACTIVATE;
      },
      milliseconds);
  return log;
}

// --- drawing as the control panel draws ------------------------------------

std::vector<uint32_t> CanvasBackground(int width, int height, int id, int imageX, int imageY) {
  // Plain white is the answer for id 0 and also the fallback when the image or the canvas cannot
  // be made.
  std::vector<uint32_t> white(size_t(width) * height, 0xFFFFFF);
  if (id == 0) return white;
  Gdiplus::GpBitmap *image = LoadSkinImage(id);
  Gdiplus::GpBitmap *canvas = BitmapFrom(width, height, white);
  std::vector<uint32_t> pixels = white;
  if (image != nullptr && canvas != nullptr) {
    Gdiplus::GpGraphics *g = nullptr;
    if (gp::GdipGetImageGraphicsContext(canvas, &g) == Gdiplus::Ok) {
      UINT w = 0, h = 0;
      gp::GdipGetImageWidth(image, &w);
      gp::GdipGetImageHeight(image, &h);
      gp::GdipDrawImagePointRectI(g, image, imageX, imageY, 0, 0, INT(w), INT(h),
                                  Gdiplus::UnitPixel);
      // The graphics object is deleted before the pixels are read, so that no drawing on the
      // canvas is still pending.
      gp::GdipDeleteGraphics(g);
      pixels = PixelsOf(canvas, width, height);
    }
  }
  if (image) gp::GdipDisposeImage(image);
  if (canvas) gp::GdipDisposeImage(canvas);
  return pixels;
}

// Draws the text over `background` with GDI+ and returns the mean difference per channel from the
// capture around that text: 0 for an exact match, 1e9 when no comparison was possible. The
// background must have the capture's size and show what lies behind the caption.
double CaptionDifference(const Capture &capture, int x, int y, const wchar_t *text,
                         const wchar_t *face, float points, uint32_t argb,
                         const std::vector<uint32_t> &background) {
  const int width = capture.Width(), height = capture.Height();
  if (width == 0 || background.size() != size_t(width) * height) return 1e9;
  Gdiplus::GpBitmap *canvas = BitmapFrom(width, height, background);
  if (canvas == nullptr) return 1e9;
  Gdiplus::GpGraphics *g = nullptr;
  Gdiplus::GpFontFamily *family = nullptr;
  bool generic = false;  // the generic family is shared by GDI+: never deleted
  Gdiplus::GpFont *font = nullptr;
  Gdiplus::GpSolidFill *brush = nullptr;
  std::vector<uint32_t> drawn;
  if (gp::GdipGetImageGraphicsContext(canvas, &g) == Gdiplus::Ok) {
    // When the face is not installed, the generic sans serif family stands in, so text is still
    // drawn.
    if (gp::GdipCreateFontFamilyFromName(face, nullptr, &family) != Gdiplus::Ok) {
      family = nullptr;
      generic = gp::GdipGetGenericFontFamilySansSerif(&family) == Gdiplus::Ok;
    }
    if (family) gp::GdipCreateFont(family, points, Gdiplus::FontStyleRegular, Gdiplus::UnitPoint, &font);
    gp::GdipCreateSolidFill(argb, &brush);
    // A layout box of zero width and height sets no limits: the text starts at (x, y) and is
    // neither wrapped nor clipped.
    Gdiplus::RectF box(float(x), float(y), 0.0f, 0.0f);
    if (font && brush) gp::GdipDrawString(g, text, -1, font, &box, nullptr, brush);
    gp::GdipDeleteGraphics(g);
    drawn = PixelsOf(canvas, width, height);
  }
  if (brush) gp::GdipDeleteBrush(brush);
  if (font) gp::GdipDeleteFont(font);
  if (family && !generic) gp::GdipDeleteFontFamily(family);
  gp::GdipDisposeImage(canvas);
  if (drawn.empty()) return 1e9;

  // The box of the text's ink, with a margin of two pixels.
  int left = width, top = height, right = -1, bottom = -1;
  for (int py = 0; py < height; ++py)
    for (int px = 0; px < width; ++px)
      if (drawn[size_t(py) * width + px] != background[size_t(py) * width + px]) {
        if (px < left) left = px;
        if (px > right) right = px;
        if (py < top) top = py;
        if (py > bottom) bottom = py;
      }
  if (right < 0) return 1e9;
  // The margin brings in pixels just outside the expected ink, so a caption that is shifted or
  // slightly wider on screen raises the difference. It is clamped at the edges: a left of 10
  // becomes 8, a left of 1 becomes 0.
  left = left > 2 ? left - 2 : 0;
  top = top > 2 ? top - 2 : 0;
  right = right + 2 < width ? right + 2 : width - 1;
  bottom = bottom + 2 < height ? bottom + 2 : height - 1;
  double sum = 0;
  long count = 0;
  for (int py = top; py <= bottom; ++py)
    for (int px = left; px <= right; ++px) {
      uint32_t a = drawn[size_t(py) * width + px], b = capture.At(px, py);
      for (int shift : {0, 8, 16}) sum += std::abs(Channel(a, shift) - Channel(b, shift));
      count += 3;
    }
  // The box holds at least one pixel here, so count is never 0.
  return sum / double(count);
}

}  // namespace panel_test
