// framework/SubclassedControl.cpp
#include "framework/SubclassedControl.h"

namespace framework {

const RuntimeClass SubclassedControl::runtimeClass = {"SubclassedControl", &Window::runtimeClass};

// The control can outlive this object, so its procedure and user data must stop referring to it
// here.
SubclassedControl::~SubclassedControl() { Detach(); }

const RuntimeClass &SubclassedControl::ClassRecord() const { return runtimeClass; }

bool SubclassedControl::Attach(HWND control) {
  if (control == nullptr) return false;
  if (Handle() != nullptr) return Handle() == control;
  // Refuse a control that another object (or someone else) keeps data on.
  if (GetWindowLongPtrW(control, GWLP_USERDATA) != 0) return false;
  // StaticControlProc finds the object through the user data, so this is stored before the
  // procedure is swapped.
  SetWindowLongPtrW(control, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  original_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(StaticControlProc)));
  // Null means the swap failed. Clearing the user data again lets a later Attach accept the
  // control.
  if (original_ == nullptr) {
    SetWindowLongPtrW(control, GWLP_USERDATA, 0);
    return false;
  }
  // False marks the control as borrowed, so Window::Destroy leaves it alone.
  BindHandle(control, false);
  return true;
}

bool SubclassedControl::Detach() {
  HWND control = Handle();
  if (control == nullptr) return false;
  // The old procedure goes back first, while the user data still leads StaticControlProc to this
  // object.
  SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
  SetWindowLongPtrW(control, GWLP_USERDATA, 0);
  UnbindHandle();
  original_ = nullptr;
  return true;
}

LRESULT SubclassedControl::DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) {
  // A value read from GWLP_WNDPROC may be a handle rather than a plain address, so it must go
  // through CallWindowProcW.
  return CallWindowProcW(original_, Handle(), message, wParam, lParam);
}

// The procedure a bound control runs; its last message unbinds it.
LRESULT CALLBACK SubclassedControl::StaticControlProc(HWND hwnd, UINT message, WPARAM wParam,
                                                      LPARAM lParam) {
  auto *self = reinterpret_cast<SubclassedControl *>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (self == nullptr || self->Handle() != hwnd) return DefWindowProcW(hwnd, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    // Detach clears original_, so it is copied first. The control's own procedure still needs this
    // last message for its cleanup.
    const WNDPROC original = self->original_;
    self->Detach();
    return CallWindowProcW(original, hwnd, message, wParam, lParam);
  }
  return self->Dispatch(message, wParam, lParam);
}

}  // namespace framework
