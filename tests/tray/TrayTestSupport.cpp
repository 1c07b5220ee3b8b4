// tests/tray/TrayTestSupport.cpp
#include "TrayTestSupport.h"
#include <shellapi.h>
#include <shlwapi.h>
#include <tlhelp32.h>
#include <cstdio>
#include <cstring>

namespace traytest {

namespace {

// Relative to HKEY_CURRENT_USER. The store helpers below share this one key, so what one test
// leaves there is seen by the next unless it is deleted first.
const wchar_t kStoreKey[] = L"Software\\Vocaro";

template <typename T>
void Append(std::vector<unsigned char> &bytes, const T &value) {
  // The old size is taken before the resize because it is the offset of the new value. The raw
  // bytes are copied in memory order, 8 for a double and 4 for a uint32_t, so T has to be
  // trivially copyable.
  const size_t at = bytes.size();
  bytes.resize(at + sizeof value);
  std::memcpy(bytes.data() + at, &value, sizeof value);
}

std::string Narrow(const std::wstring &text) {
  std::string out;
  // Anything outside ASCII becomes a question mark, so the result is for messages and not for
  // comparing texts.
  for (wchar_t c : text) out += c < 128 ? static_cast<char>(c) : '?';
  return out;
}

}  // namespace

// ---- store

void DeleteStore() { RegDeleteKeyW(HKEY_CURRENT_USER, kStoreKey); }

void StoreText(const wchar_t *name, const wchar_t *text) {
  HKEY key = nullptr;
  // Creates the key when it is missing, so this works directly after DeleteStore. If the key
  // cannot be opened, nothing is stored and the caller is not told.
  if (RegCreateKeyExW(HKEY_CURRENT_USER, kStoreKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                      nullptr) != ERROR_SUCCESS) {
    return;
  }
  // The registry counts bytes and the terminator belongs to the text: "01" is three wide
  // characters, so 6 bytes.
  RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE *>(text),
                 static_cast<DWORD>((wcslen(text) + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
}

// False for a missing key, a missing value, another type than REG_SZ or a text too long for the
// buffer. `text` keeps its old content in those cases.
bool StoredText(const wchar_t *name, std::wstring &text) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kStoreKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  wchar_t data[256] = {};
  DWORD type = 0;
  // One character is held back. A value stored without a terminator then still ends at the zero
  // left from the initialisation.
  DWORD size = sizeof data - sizeof(wchar_t);
  const LONG status =
      RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE *>(data), &size);
  RegCloseKey(key);
  if (status != ERROR_SUCCESS || type != REG_SZ) return false;
  text.assign(data);
  return true;
}

std::wstring StoredTextOr(const wchar_t *name, const wchar_t *missing) {
  std::wstring text;
  // The caller's own word for a missing value keeps it distinct from a value stored as an empty
  // text.
  return StoredText(name, text) ? text : std::wstring(missing);
}

// ---- log

Request SetEqualizer(std::initializer_list<double> values) {
  Request r{STANDIN_IOCTL_SET_EQUALIZER, {}};
  // The values go in one after another without a count in front, so ten bands make 80 bytes.
  for (double v : values) Append(r.bytes, v);
  return r;
}

Request SetSurroundLevel(double level) {
  Request r{STANDIN_IOCTL_SET_SURROUND, {}};
  Append(r.bytes, level);
  return r;
}

Request SetEffects(uint32_t flags) {
  Request r{STANDIN_IOCTL_SET_EFFECTS, {}};
  // The width matters as much as the value: four bytes, because the comparison of requests is over
  // their bytes.
  Append(r.bytes, flags);
  return r;
}

Request Activate() { return Request{STANDIN_IOCTL_ACTIVATE, {}}; }

std::vector<Request> ReadRequests() {
  std::vector<StandinRequest> log;
  std::vector<Request> requests;
  // A log that cannot be read gives the same empty result as a log without entries.
  if (!standin::ReadLog(log).empty()) return requests;
  for (const StandinRequest &r : log) {
    Request request{r.code, {}};
    // Capped so that no more than STANDIN_MAX_INPUT bytes are taken from the record, whatever size
    // it states. Whether the request was accepted is not carried over.
    const unsigned size = r.size < STANDIN_MAX_INPUT ? r.size : STANDIN_MAX_INPUT;
    request.bytes.assign(r.data, r.data + size);
    requests.push_back(request);
  }
  return requests;
}

std::string Describe(const std::vector<Request> &requests) {
  std::string text;
  for (const Request &r : requests) {
    // Rebuilds a log record so that standin::Describe can word it. A Request does not hold the
    // driver's answer, so `accepted` is simply set to 1.
    StandinRequest raw = {};
    raw.code = r.code;
    raw.size = static_cast<unsigned>(r.bytes.size());
    raw.accepted = 1;
    std::memcpy(raw.data, r.bytes.data(), r.bytes.size() < STANDIN_MAX_INPUT ? r.bytes.size() : STANDIN_MAX_INPUT);
    text += Narrow(standin::Describe(raw));
    text += "; ";
  }
  return text.empty() ? "(nothing)" : text;
}

std::vector<Request> WaitForPush(DWORD milliseconds) {
  std::vector<Request> requests;
  WaitFor(
      [&] {
        // The whole log is read anew on each look, and Activate ends the wait because it is the
        // last request of a push. After a timeout the latest reading is returned, so a failing
        // test can print what did arrive.
        requests = ReadRequests();
        for (const Request &r : requests) {
          if (r.code == STANDIN_IOCTL_ACTIVATE) return true;
        }
        return false;
      },
      milliseconds);
  return requests;
}

// ---- notification area

bool IconShown(HWND owner, UINT id) {
  if (owner == nullptr) return false;
  NOTIFYICONDATAW probe = {};
  probe.cbSize = NOTIFYICONDATAW_V2_SIZE;
  probe.hWnd = owner;
  probe.uID = id;
  // With no flags set the call changes nothing. It succeeds only if the shell has an icon under
  // this window and id, which makes it a question without a side effect.
  probe.uFlags = 0;
  return Shell_NotifyIconW(NIM_MODIFY, &probe) != FALSE;
}

// Removes the icon through the shell alone. The process that owns the window is not told and may
// go on believing that its icon is there.
bool DeleteIconBehindOwner(HWND owner, UINT id) {
  NOTIFYICONDATAW record = {};
  record.cbSize = NOTIFYICONDATAW_V2_SIZE;
  record.hWnd = owner;
  record.uID = id;
  return Shell_NotifyIconW(NIM_DELETE, &record) != FALSE;
}

FakeNotificationArea::FakeNotificationArea(BOOL addResult, BOOL modifyResult)
    : addResult_(addResult), modifyResult_(modifyResult) {
  // A class name can be registered only once per process, so the atom outlives the object and
  // later instances reuse the class.
  static ATOM registered = 0;
  if (registered == 0) {
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = Proc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"Shell_TrayWnd";
    registered = RegisterClassW(&windowClass);
  }
  // Topmost and new: found before any other window of the class.
  window_ = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, L"Shell_TrayWnd", L"", WS_POPUP, 0,
                            0, 1, 1, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  // Messages that arrive during creation come before this line. Proc finds a null pointer for them
  // and leaves them to DefWindowProcW.
  if (window_ != nullptr) SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

FakeNotificationArea::~FakeNotificationArea() { Close(); }

void FakeNotificationArea::Close() {
  if (window_ == nullptr) return;
  // The pointer is cleared first, so messages sent during the destruction no longer reach this
  // object. The null handle afterwards makes a second Close, such as the destructor's, do nothing.
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  DestroyWindow(window_);
  window_ = nullptr;
}

int FakeNotificationArea::Count(DWORD message) const {
  // The index is the NIM_ value itself: NIM_ADD is 0, NIM_MODIFY 1 and NIM_DELETE 2. A larger one
  // has no counter and gives 0.
  return message < 3 ? counts_[message] : 0;
}

LRESULT CALLBACK FakeNotificationArea::Proc(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
  auto *self = reinterpret_cast<FakeNotificationArea *>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == WM_COPYDATA && self != nullptr) {
    const DWORD request = static_cast<DWORD>(reinterpret_cast<const COPYDATASTRUCT *>(lParam)->dwData);
    // Counted before the answer is chosen, so refused requests are included. That is what lets a
    // test wait for repeated attempts.
    if (request < 3) ++self->counts_[request];
    if (request == NIM_ADD) return self->addResult_;
    if (request == NIM_MODIFY) return self->modifyResult_;
    return FALSE;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// ---- files

std::wstring ProgramFolder() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  // Cuts off the program's file name and leaves the folder without a trailing backslash.
  PathRemoveFileSpecW(path);
  return path;
}

std::wstring MakeTempFolder(const wchar_t *tag) {
  wchar_t temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temp);
  for (unsigned n = 0;; ++n) {
    wchar_t folder[MAX_PATH];
    // The temporary path already ends in a backslash, so none stands before the tag. _snwprintf
    // writes no terminator when the text fills the space, hence the explicit zero on the next
    // line.
    _snwprintf(folder, MAX_PATH - 1, L"%ls%ls-%lu-%u", temp, tag, GetCurrentProcessId(), n);
    folder[MAX_PATH - 1] = 0;
    // Creating the folder is itself the test for a free name, so two callers cannot both get the
    // same one. A taken name moves on to the next number; another error ends the search with an
    // empty string.
    if (CreateDirectoryW(folder, nullptr)) return folder;
    if (GetLastError() != ERROR_ALREADY_EXISTS) return L"";
  }
}

void RemoveFolder(const std::wstring &folder) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      // Only files directly in the folder are deleted. This test also skips "." and "..", while a
      // real subfolder stays and keeps the folder from being removed.
      if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        DeleteFileW((folder + L"\\" + found.cFileName).c_str());
      }
    } while (FindNextFileW(search, &found));
    // Closed before the folder is removed, because an open search holds a handle on it.
    FindClose(search);
  }
  RemoveDirectoryW(folder.c_str());
}

// ---- tray process

DWORD FindTrayProcess() {
  DWORD found = 0;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return 0;
  PROCESSENTRY32W entry = {};
  // Process32FirstW fails unless the size is set beforehand.
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot, &entry); more && found == 0;
       more = Process32NextW(snapshot, &entry)) {
    // The comparison ignores case and the loop ends at the first match, so with several trays
    // running one of them is returned. 0 means there is none.
    if (!lstrcmpiW(entry.szExeFile, L"VocaroTray.exe")) found = entry.th32ProcessID;
  }
  CloseHandle(snapshot);
  return found;
}

namespace {
struct DialogSearch {
  DWORD process;
  HWND dialog;
};
BOOL CALLBACK FindDialogOf(HWND window, LPARAM context) {
  DialogSearch &search = *reinterpret_cast<DialogSearch *>(context);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  if (owner == search.process && !wcscmp(name, L"#32770")) search.dialog = window;
  // The enumeration goes on after a match, so the last dialog met is the one kept.
  return TRUE;
}
}  // namespace

int EndRunningTrays() {
  int ended = 0;
  // Each pass looks for a tray again and ends one. The limit of ten keeps the loop finite if trays
  // keep appearing or do not go away.
  for (DWORD id; (id = FindTrayProcess()) != 0 && ended < 10; ++ended) {
    // Held from before the request to close until the end is seen. While the handle is open the id
    // cannot pass to another process.
    HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, id);
    if (process == nullptr) break;
    DialogSearch search = {id, nullptr};
    EnumWindows(FindDialogOf, reinterpret_cast<LPARAM>(&search));
    if (search.dialog != nullptr) PostMessageW(search.dialog, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process, 5000) != WAIT_OBJECT_0) {
      TerminateProcess(process, 1);
      // TerminateProcess returns before the process is gone. Without this wait the next search
      // could find the same one and count it twice.
      WaitForSingleObject(process, 5000);
    }
    CloseHandle(process);
  }
  return ended;
}

TrayProcess::TrayProcess(const std::wstring &program, bool endRunning) {
  if (endRunning) EndRunningTrays();
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info = {};
  // With a null command line the system uses the program path as the command line. Only a
  // successful start sets `process_` and `id_`. The thread handle is not needed, so it is closed
  // at once.
  if (CreateProcessW(program.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                     &startup, &info)) {
    CloseHandle(info.hThread);
    process_ = info.hProcess;
    id_ = info.dwProcessId;
  }
}

TrayProcess::~TrayProcess() {
  if (process_ == nullptr) return;
  // The order goes from gentle to forced: Esc for an open menu, WM_CLOSE, then termination. The
  // handle is closed last because the waits need it.
  if (Running()) {
    if (HWND menu = VisibleMenu()) PressKeys(menu, {VK_ESCAPE});
    WaitForNoMenu(2000);
    if (!Close(10000)) TerminateProcess(process_, 1);
    WaitForSingleObject(process_, 10000);
  }
  CloseHandle(process_);
}

namespace {
struct WindowSearch {
  DWORD process;
  HWND dialog;
  HWND callback;
};

BOOL CALLBACK FindProcessWindow(HWND window, LPARAM context) {
  WindowSearch &search = *reinterpret_cast<WindowSearch *>(context);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search.process) return TRUE;
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  if (!wcscmp(name, L"#32770")) search.dialog = window;
  if (!wcscmp(name, L"VocaroFrameworkWindow")) search.callback = window;
  return TRUE;
}
}  // namespace

void TrayProcess::FindWindows() {
  // Searches only while a handle is missing, and a search that misses a window leaves its earlier
  // handle in place.
  if (dialog_ != nullptr && callback_ != nullptr) return;
  WindowSearch search = {id_, nullptr, nullptr};
  EnumWindows(FindProcessWindow, reinterpret_cast<LPARAM>(&search));
  if (search.dialog != nullptr) dialog_ = search.dialog;
  if (search.callback != nullptr) callback_ = search.callback;
}

HWND TrayProcess::Dialog() {
  WaitFor([&] { FindWindows(); return dialog_ != nullptr || !Running(); });
  return dialog_;
}

HWND TrayProcess::CallbackWindow() {
  WaitFor([&] { FindWindows(); return callback_ != nullptr || !Running(); });
  return callback_;
}

bool TrayProcess::Running() const {
  // A wait of zero milliseconds only asks: a process handle is signalled once the process has
  // ended, so a timeout means it still runs.
  return process_ != nullptr && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
}

bool TrayProcess::WaitForExit(DWORD milliseconds, DWORD *code) {
  if (process_ == nullptr || WaitForSingleObject(process_, milliseconds) != WAIT_OBJECT_0) {
    return false;
  }
  // Read only after the end is certain, since a running process would report STILL_ACTIVE as its
  // code.
  if (code != nullptr) GetExitCodeProcess(process_, code);
  return true;
}

bool TrayProcess::Close(DWORD milliseconds) {
  HWND dialog = Dialog();
  if (dialog == nullptr) return false;
  PostMessageW(dialog, WM_CLOSE, 0, 0);
  return WaitForExit(milliseconds);
}

bool WaitForIcon(TrayProcess &tray, bool shown, DWORD milliseconds) {
  HWND callback = tray.CallbackWindow();
  return callback != nullptr &&
         WaitFor([&] { return IconShown(callback) == shown; }, milliseconds);
}

// ---- menus

HWND VisibleMenu() {
  // "#32768" is the system's own window class for pop-up menus. The search covers the whole
  // desktop, so a menu of another process is found too.
  HWND menu = FindWindowW(L"#32768", nullptr);
  return menu != nullptr && IsWindowVisible(menu) ? menu : nullptr;
}

HWND WaitForMenu(DWORD milliseconds) {
  HWND menu = nullptr;
  // The handle is assigned inside the condition, so the menu that ended the wait is the one
  // returned; after a timeout it is null.
  WaitFor([&] { return (menu = VisibleMenu()) != nullptr; }, milliseconds);
  return menu;
}

bool WaitForNoMenu(DWORD milliseconds) {
  return WaitFor([] { return VisibleMenu() == nullptr; }, milliseconds);
}

void PressKeys(HWND menu, std::initializer_list<WORD> keys) {
  // Posted in order to the menu's window, so the loop of the thread that runs the menu takes them.
  // Only key-down messages are sent, and the call does not wait for their effect.
  for (WORD key : keys) PostMessageW(menu, WM_KEYDOWN, key, 0);
}

void PostCallback(HWND callback, UINT mouseMessage) {
  PostMessageW(callback, WM_USER + 1, 1, mouseMessage);
}

std::vector<uint32_t> GrabScreen(const RECT &rect) {
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  std::vector<uint32_t> pixels;
  if (width <= 0 || height <= 0) return pixels;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height stores the top row first. At 32 bits a row has no padding, so the pixel at
  // x, y is element y * width + x.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void *bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap != nullptr) {
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    // GDI may hold drawing calls back in a batch. They have to be finished before the bits are
    // read directly from memory.
    GdiFlush();
    const uint32_t *first = static_cast<const uint32_t *>(bits);
    pixels.assign(first, first + width * height);
    // A bitmap cannot be deleted while it is selected. The pixels were copied out above because
    // deleting it frees `bits`.
    SelectObject(memory, old);
    DeleteObject(bitmap);
  }
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return pixels;
}

namespace {

// The picture of this process's own menu is taken from a timer while the
// menu runs: once two looks a tick apart agree, the menu is drawn.
struct ReferenceCapture {
  MenuPicture picture;
  std::vector<uint32_t> last;
  int ticks = 0;
  bool done = false;
};
// A timer callback gets no pointer of its own, so the capture is reached through this one. It is
// set only while ReferenceMenu runs, which allows one capture at a time.
ReferenceCapture *g_capture = nullptr;

void CALLBACK CaptureTick(HWND, UINT, UINT_PTR id, DWORD) {
  ReferenceCapture &capture = *g_capture;
  HWND menu = VisibleMenu();
  if (menu == nullptr || capture.done) return;
  ++capture.ticks;
  RECT rect;
  GetWindowRect(menu, &rect);
  std::vector<uint32_t> now = GrabScreen(rect);
  // The first three ticks never count, so at 50 ms each the earliest picture is taken on the
  // fourth, and only if it equals the one before. A menu still fading in differs from tick to
  // tick.
  if (capture.ticks > 3 && now == capture.last) {
    capture.picture.rect = rect;
    capture.picture.pixels = now;
    capture.done = true;
    KillTimer(nullptr, id);
    // Ends the menu from inside its own loop, which lets the blocked TrackPopupMenu in
    // ReferenceMenu return.
    EndMenu();
    return;
  }
  capture.last = now;
  // Gives up after about five seconds of a picture that keeps changing. The pixels stay empty
  // then.
  if (capture.ticks > 100) {
    KillTimer(nullptr, id);
    EndMenu();
  }
}

}  // namespace

MenuPicture ReferenceMenu(int x, int y, const wchar_t *settings, const wchar_t *boost,
                          bool boostChecked, const wchar_t *surround, bool surroundChecked) {
  static ATOM registered = 0;
  if (registered == 0) {
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"TrayTestMenuOwner";
    registered = RegisterClassW(&windowClass);
  }
  HWND owner = CreateWindowExW(0, L"TrayTestMenuOwner", L"", WS_POPUP, 0, 0, 1, 1, nullptr,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
  HMENU popup = CreatePopupMenu();
  // Same order and ids as the tray's own pop-up, with the separator second, so that both menus are
  // laid out alike.
  AppendMenuW(popup, MF_STRING, 32771, settings);
  AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(popup, MF_STRING | (boostChecked ? MF_CHECKED : 0), 32772, boost);
  AppendMenuW(popup, MF_STRING | (surroundChecked ? MF_CHECKED : 0), 32773, surround);
  ReferenceCapture capture;
  g_capture = &capture;
  // Started first because TrackPopupMenu does not return until the menu closes; its message loop
  // delivers the ticks. Without a window the system picks the timer's id and passes it to
  // CaptureTick, which uses it to stop the timer.
  SetTimer(nullptr, 0, 50, CaptureTick);
  SetForegroundWindow(owner);
  TrackPopupMenu(popup, TPM_RIGHTBUTTON, x, y, 0, owner, nullptr);
  g_capture = nullptr;
  DestroyMenu(popup);
  DestroyWindow(owner);
  // Let the menu window go before the next one is looked for.
  WaitForNoMenu(2000);
  return capture.picture;
}

int DifferingPixels(HWND menu, const MenuPicture &expected, DWORD milliseconds) {
  // Stays -1 as long as no look could compare pixels, so a menu of another size is distinct from a
  // count. 0 means equal, and otherwise the count is from the last comparison.
  int differing = -1;
  WaitFor(
      [&] {
        RECT rect;
        if (!GetWindowRect(menu, &rect)) return false;
        // Only width and height have to agree. The two menus may stand at different places on the
        // screen.
        if (rect.right - rect.left != expected.rect.right - expected.rect.left ||
            rect.bottom - rect.top != expected.rect.bottom - expected.rect.top) {
          differing = -1;
          return false;
        }
        std::vector<uint32_t> now = GrabScreen(rect);
        differing = 0;
        for (size_t i = 0; i < now.size() && i < expected.pixels.size(); ++i) {
          if (now[i] != expected.pixels[i]) ++differing;
        }
        return differing == 0;
      },
      milliseconds);
  return differing;
}

}  // namespace traytest
