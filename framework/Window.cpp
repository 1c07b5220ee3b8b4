// framework/Window.cpp
#include "framework/Window.h"
#include <windowsx.h>
#include "framework/Module.h"

namespace framework {

namespace {
const wchar_t kFrameworkClass[] = L"VocaroFrameworkWindow";
}  // namespace

const RuntimeClass Window::runtimeClass = {"Window", nullptr};

Window::~Window() { Destroy(); }

const RuntimeClass &Window::ClassRecord() const { return runtimeClass; }

bool Window::IsKindOf(const RuntimeClass &record) const {
  // ClassRecord is virtual, so the search starts at the object's most derived record and climbs: a
  // Dialog matches its own record, then Window's.
  return ClassRecord().IsDerivedFrom(record);
}

bool Window::Create(DWORD exStyle, const wchar_t *title, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menu) {
  if (hwnd_ != nullptr) return false;
  // One registration serves all objects in the process. A failed one leaves 0 here, so the next
  // Create tries again.
  static ATOM registered = 0;
  if (registered == 0) {
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = StaticProc;
    windowClass.hInstance = ModuleInstance();
    windowClass.lpszClassName = kFrameworkClass;
    registered = RegisterClassW(&windowClass);
    if (registered == 0) return false;
  }
  // The last argument carries this object to StaticProc, which binds it during WM_NCCREATE.
  // Handle() therefore already works in handlers that run before CreateWindowExW returns.
  return CreateWindowExW(exStyle, kFrameworkClass, title, style, x, y, width, height, parent,
                         menu, ModuleInstance(), this) != nullptr;
}

void Window::Destroy() {
  // WM_NCDESTROY unbinds the object. Run from ~Window, only this class's
  // handlers see the last messages: derived classes destroy in their own destructor.
  if (hwnd_ != nullptr && owned_) DestroyWindow(hwnd_);
}

bool Window::SetTimer(UINT_PTR id, UINT milliseconds) {
  // With a null callback the ticks come as WM_TIMER messages, which OnMessage hands to OnTimer.
  // The leading :: reaches the Win32 function that this member's name hides.
  return hwnd_ != nullptr && ::SetTimer(hwnd_, id, milliseconds, nullptr) != 0;
}

bool Window::KillTimer(UINT_PTR id) { return hwnd_ != nullptr && ::KillTimer(hwnd_, id) != 0; }

bool Window::SetWindowPos(HWND insertAfter, int x, int y, int width, int height, UINT flags) {
  return hwnd_ != nullptr && ::SetWindowPos(hwnd_, insertAfter, x, y, width, height, flags) != 0;
}

bool Window::GetClientRect(RECT &rect) const {
  return hwnd_ != nullptr && ::GetClientRect(hwnd_, &rect) != 0;
}

RECT Window::ClientRect() const {
  RECT rect = {0, 0, 0, 0};
  if (!GetClientRect(rect)) rect = RECT{0, 0, 0, 0};
  return rect;
}

RECT Window::WindowRect() const {
  RECT rect = {0, 0, 0, 0};
  if (hwnd_ == nullptr || !::GetWindowRect(hwnd_, &rect)) rect = RECT{0, 0, 0, 0};
  return rect;
}

bool Window::Invalidate() { return hwnd_ != nullptr && ::InvalidateRect(hwnd_, nullptr, FALSE) != 0; }

// Showing a hidden window normally returns false, so the result must not be read as success or
// failure.
bool Window::Show(int command) { return hwnd_ != nullptr && ::ShowWindow(hwnd_, command) != 0; }

bool Window::Hide() { return Show(SW_HIDE); }

bool Window::IsVisible() const { return hwnd_ != nullptr && ::IsWindowVisible(hwnd_) != 0; }

bool Window::IsMinimised() const { return hwnd_ != nullptr && ::IsIconic(hwnd_) != 0; }

HICON Window::SetIcon(HICON icon, bool big) {
  // Without a window Send gives 0, so the caller gets a null icon, just as when no icon was set
  // before.
  return reinterpret_cast<HICON>(
      Send(WM_SETICON, big ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}

bool Window::SetText(const wchar_t *text) {
  return hwnd_ != nullptr && ::SetWindowTextW(hwnd_, text) != 0;
}

bool Window::Enable(bool enabled) {
  if (hwnd_ == nullptr) return false;
  ::EnableWindow(hwnd_, enabled ? TRUE : FALSE);  // its result is the previous state
  return true;
}

HWND Window::Item(int id) const { return hwnd_ != nullptr ? ::GetDlgItem(hwnd_, id) : nullptr; }

LRESULT Window::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
  // SendMessageW waits until the message is processed. A 0 can be the receiver's answer or mean
  // that no window is bound.
  return hwnd_ != nullptr ? ::SendMessageW(hwnd_, message, wParam, lParam) : 0;
}

bool Window::Post(UINT message, WPARAM wParam, LPARAM lParam) const {
  // True says only that the message was queued; it is handled later, so pointers passed in it must
  // stay valid until then.
  return hwnd_ != nullptr && ::PostMessageW(hwnd_, message, wParam, lParam) != 0;
}

bool Window::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result) {
  // Cleared first, so a handler that returns true without a result of its own answers 0.
  result = 0;
  switch (message) {
    case WM_TIMER:
      return OnTimer(wParam);
    case WM_PAINT:
      // An OnPaint that returns true must have validated the window, as a PaintDc does through
      // BeginPaint; otherwise WM_PAINT keeps coming.
      return OnPaint();
    case WM_COMMAND:
      return OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
    case WM_MOUSEMOVE:
      // These macros keep the sign of each 16-bit half. With the mouse captured and 5 pixels left
      // of the client area, x is -5, where LOWORD would give 65531.
      return OnMouseMove(static_cast<UINT>(wParam), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    case WM_LBUTTONDOWN:
      return OnLButtonDown(static_cast<UINT>(wParam), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    case WM_LBUTTONUP:
      return OnLButtonUp(static_cast<UINT>(wParam), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    case WM_LBUTTONDBLCLK:
      return OnLButtonDblClk(static_cast<UINT>(wParam), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    case WM_SETCURSOR:
      if (!OnSetCursor(reinterpret_cast<HWND>(wParam), LOWORD(lParam), HIWORD(lParam))) return false;
      // TRUE tells the system that the cursor is set; the default processing would go on to choose
      // one itself.
      result = TRUE;
      return true;
    case WM_QUERYDRAGICON: {
      HICON icon = OnQueryDragIcon();
      // A null icon counts as not handled, so the default processing answers instead.
      if (icon == nullptr) return false;
      result = reinterpret_cast<LRESULT>(icon);
      return true;
    }
    case WM_CLOSE:
      // Returning true swallows the close request, so the window stays open unless the handler
      // destroys it. On false, DefWindowProcW destroys a window of the framework's class.
      return OnClose();
    default:
      return false;
  }
}

LRESULT Window::DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) {
  // This relies on hwnd_ still being bound, which is why StaticProc passes its own hwnd for
  // messages outside the binding.
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

bool Window::OnTimer(UINT_PTR) { return false; }
bool Window::OnPaint() { return false; }
bool Window::OnCommand(UINT, UINT, HWND) { return false; }
bool Window::OnMouseMove(UINT, int, int) { return false; }
bool Window::OnLButtonDown(UINT, int, int) { return false; }
bool Window::OnLButtonUp(UINT, int, int) { return false; }
bool Window::OnLButtonDblClk(UINT, int, int) { return false; }
bool Window::OnSetCursor(HWND, UINT, UINT) { return false; }
HICON Window::OnQueryDragIcon() { return nullptr; }
bool Window::OnClose() { return false; }

LRESULT Window::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  // When OnMessage returns false the object is used again for the default, so a handler that
  // deletes the object must return true.
  if (OnMessage(message, wParam, lParam, result)) return result;
  return DefaultProcessing(message, wParam, lParam);
}

void Window::BindHandle(HWND hwnd, bool owned) {
  // Only the object's side is recorded here; the calling procedure or Attach stores the pointer in
  // the window itself.
  hwnd_ = hwnd;
  owned_ = owned;
}

void Window::UnbindHandle() {
  hwnd_ = nullptr;
  owned_ = false;
}

// The procedure of the framework's window class; the object comes with
// WM_NCCREATE (messages before it, such as WM_GETMINMAXINFO, get the default).
LRESULT CALLBACK Window::StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Window *self = nullptr;
  if (message == WM_NCCREATE) {
    // Create passed a Window pointer as void, so the cast back must name Window and not a derived
    // class.
    self = static_cast<Window *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
    if (self != nullptr) {
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
      // True makes this object the owner, which lets Destroy and the destructor call
      // DestroyWindow.
      self->BindHandle(hwnd, true);
    }
  } else {
    self = reinterpret_cast<Window *>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  }
  // No object is found before WM_NCCREATE or once WM_NCDESTROY has cleared the user data.
  if (self == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    // This is the window's last message, and it does not reach OnMessage. Both links are cut
    // before the default runs, so the object can be destroyed or used for another Create
    // afterwards.
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    self->UnbindHandle();
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }
  return self->Dispatch(message, wParam, lParam);
}

}  // namespace framework
