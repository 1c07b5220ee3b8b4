// framework/SubclassedControl.h
// Binds an existing control (a dialog's static control, say) to an object:
// the object's handlers see the control's messages first, and everything they
// do not take, and every default processing, goes to the control's own
// window procedure. The control belongs to its dialog: borrowed, never destroyed.
#pragma once
#include <windows.h>
#include "framework/Window.h"

namespace framework {

class SubclassedControl : public Window {
 public:
  SubclassedControl() = default;
  ~SubclassedControl() override;  // gives the control its own procedure back

  static const RuntimeClass runtimeClass;  // "SubclassedControl"
  const RuntimeClass &ClassRecord() const override;

  // Subclasses `control`. False for a null handle, or when this object or the
  // control is bound already (binding the same control again is true).
  bool Attach(HWND control);
  // Gives the control its own procedure back; true when it was bound.
  bool Detach();

 protected:
  LRESULT DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  static LRESULT CALLBACK StaticControlProc(HWND hwnd, UINT message, WPARAM wParam,
                                            LPARAM lParam);
  WNDPROC original_ = nullptr;
};

}  // namespace framework
