// framework/Dialog.h
// A modal dialog bound to a dialog template resource of the program.
#pragma once
#include <windows.h>
#include "framework/Window.h"

namespace framework {

class SubclassedControl;

class Dialog : public Window {
 public:
  explicit Dialog(UINT templateId, HWND parent = nullptr);
  ~Dialog() override;

  static const RuntimeClass runtimeClass;  // "Dialog"
  const RuntimeClass &ClassRecord() const override;

  // Runs the dialog modally; returns the value given to EndDialog, or -1 when
  // the dialog could not be created (or DoModal is already running).
  INT_PTR DoModal();
  // Ends the modal dialog with `result`; DoModal returns it.
  bool EndDialog(INT_PTR result);

  UINT TemplateId() const { return templateId_; }

 protected:
  // Runs once for WM_INITDIALOG, before the window is shown. The base runs
  // DoDataExchange and returns true (focus to the first control). After it,
  // a dialog whose top-left corner did not move is centred in the work area.
  virtual bool OnInitDialog();
  // Called by the base OnInitDialog: bind template controls to objects here.
  virtual void DoDataExchange();
  // Binds the template's control `id` to `control` (subclasses the control).
  bool BindControl(int id, SubclassedControl &control);

  // The default handling of IDOK (Enter) and IDCANCEL (Esc, the close box):
  // end the dialog with that id. They run when OnCommand did not take the id.
  virtual void OnOK();
  virtual void OnCancel();

  // For OnPaint of a dialog with an icon: when minimised, erases the icon
  // background and draws `icon` centred in the client area; true then.
  // Otherwise false, and painting is left to the default.
  bool PaintMinimisedIcon(HICON icon);
  // For a dialog that must stay hidden: the modal loop shows a dialog after
  // its first timer message, whatever its template says. Given the WINDOWPOS
  // of a WM_WINDOWPOSCHANGING, takes the show (and the activation) out of it.
  static void RefuseShow(LPARAM windowPos);

  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result) override;
  // A dialog's default: not handled, so the system's dialog procedure runs.
  LRESULT DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  static INT_PTR CALLBACK StaticDialogProc(HWND hwnd, UINT message, WPARAM wParam,
                                           LPARAM lParam);
  void CentreIfKeptPosition(const RECT &before);

  UINT templateId_;
  HWND parent_;  // borrowed
  bool running_ = false;
};

}  // namespace framework
