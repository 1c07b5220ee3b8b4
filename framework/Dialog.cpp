// framework/Dialog.cpp
#include "framework/Dialog.h"
#include "framework/Geometry.h"
#include "framework/Module.h"
#include "framework/PaintDc.h"
#include "framework/SubclassedControl.h"

namespace framework {

namespace {

// Messages whose result a dialog procedure returns itself instead of through
// DWLP_MSGRESULT.
bool ReturnsResultDirectly(UINT message) {
  switch (message) {
    case WM_INITDIALOG:
    case WM_QUERYDRAGICON:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
      return true;
    default:
      return false;
  }
}

}  // namespace

const RuntimeClass Dialog::runtimeClass = {"Dialog", &Window::runtimeClass};

Dialog::Dialog(UINT templateId, HWND parent) : templateId_(templateId), parent_(parent) {}

Dialog::~Dialog() = default;

const RuntimeClass &Dialog::ClassRecord() const { return runtimeClass; }

INT_PTR Dialog::DoModal() {
  if (running_ || Handle() != nullptr) return -1;
  running_ = true;
  const INT_PTR result = DialogBoxParamW(ModuleInstance(), MAKEINTRESOURCEW(templateId_), parent_,
                                         StaticDialogProc, reinterpret_cast<LPARAM>(this));
  running_ = false;
  UnbindHandle();  // the window is gone, whether or not WM_NCDESTROY reached us
  return result;
}

bool Dialog::EndDialog(INT_PTR result) {
  return Handle() != nullptr && ::EndDialog(Handle(), result) != 0;
}

bool Dialog::OnInitDialog() {
  DoDataExchange();
  return true;
}

void Dialog::DoDataExchange() {}

bool Dialog::BindControl(int id, SubclassedControl &control) { return control.Attach(Item(id)); }

void Dialog::OnOK() { EndDialog(IDOK); }

void Dialog::OnCancel() { EndDialog(IDCANCEL); }

void Dialog::RefuseShow(LPARAM windowPos) {
  WINDOWPOS *position = reinterpret_cast<WINDOWPOS *>(windowPos);
  if (!position || (position->flags & SWP_SHOWWINDOW) == 0) return;
  position->flags &= ~SWP_SHOWWINDOW;
  position->flags |= SWP_NOACTIVATE;
}

bool Dialog::PaintMinimisedIcon(HICON icon) {
  if (!IsMinimised()) return false;
  PaintDc dc(Handle());
  Send(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.Handle()), 0);
  const POINT origin =
      IconOrigin(ClientRect(), GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
  DrawIcon(dc.Handle(), origin.x, origin.y, icon);
  return true;
}

bool Dialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result) {
  if (message == WM_INITDIALOG) {
    const RECT before = WindowRect();
    result = OnInitDialog() ? TRUE : FALSE;
    CentreIfKeptPosition(before);
    return true;
  }
  if (message == WM_COMMAND) {
    result = 0;
    const UINT id = LOWORD(wParam);
    if (OnCommand(id, HIWORD(wParam), reinterpret_cast<HWND>(lParam))) return true;
    // Enter and Esc come as IDOK and IDCANCEL; the close box as IDCANCEL.
    if (id == IDOK) {
      OnOK();
      return true;
    }
    if (id == IDCANCEL) {
      OnCancel();
      return true;
    }
    return false;
  }
  return Window::OnMessage(message, wParam, lParam, result);
}

LRESULT Dialog::DefaultProcessing(UINT, WPARAM, LPARAM) { return FALSE; }

// A modal dialog that initialisation left where its template put it is
// centred in the work area of its monitor; one that moved itself stays.
void Dialog::CentreIfKeptPosition(const RECT &before) {
  HWND hwnd = Handle();
  if (hwnd == nullptr || (GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_CHILD) != 0) return;
  const RECT after = WindowRect();
  if (!KeptPosition(before, after)) return;
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof monitor;
  if (!GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTOPRIMARY), &monitor)) return;
  const RECT centred = CentredIn(after, monitor.rcWork);
  ::SetWindowPos(hwnd, nullptr, centred.left, centred.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_NOACTIVATE);
}

// The dialog procedure of every framework dialog; the object comes with
// WM_INITDIALOG (messages before it, such as WM_SETFONT, get the default).
INT_PTR CALLBACK Dialog::StaticDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Dialog *self = nullptr;
  if (message == WM_INITDIALOG) {
    self = reinterpret_cast<Dialog *>(lParam);
    SetWindowLongPtrW(hwnd, DWLP_USER, reinterpret_cast<LONG_PTR>(self));
    if (self != nullptr) self->BindHandle(hwnd, false);
  } else {
    self = reinterpret_cast<Dialog *>(GetWindowLongPtrW(hwnd, DWLP_USER));
  }
  if (self == nullptr) return FALSE;
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, DWLP_USER, 0);
    self->UnbindHandle();
    return FALSE;
  }
  LRESULT result = 0;
  if (!self->OnMessage(message, wParam, lParam, result)) {
    return static_cast<INT_PTR>(self->DefaultProcessing(message, wParam, lParam));
  }
  if (ReturnsResultDirectly(message)) return static_cast<INT_PTR>(result);
  SetWindowLongPtrW(hwnd, DWLP_MSGRESULT, result);
  return TRUE;
}

}  // namespace framework
