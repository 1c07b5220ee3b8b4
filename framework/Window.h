// framework/Window.h
// The window wrapper: one object per window, one dispatch path per window.
// A static procedure finds the object in the window's user data, OnMessage
// calls the handler named for the message, and whatever a handler does not
// take goes to DefaultProcessing, the one place of the default.
#pragma once
#include <windows.h>
#include "framework/RuntimeClass.h"

namespace framework {

class Window {
 public:
  Window() = default;
  virtual ~Window();  // destroys the window when this object created it
  Window(const Window &) = delete;
  Window &operator=(const Window &) = delete;

  static const RuntimeClass runtimeClass;  // "Window"
  virtual const RuntimeClass &ClassRecord() const;
  bool IsKindOf(const RuntimeClass &record) const;

  // Creates a window of the framework's own class (class style 0, no cursor,
  // brush or icon); this object owns it. False when it exists already or fails.
  bool Create(DWORD exStyle, const wchar_t *title, DWORD style, int x, int y, int width,
              int height, HWND parent, HMENU menu);
  void Destroy();  // destroys an owned window; nothing for a borrowed one

  HWND Handle() const { return hwnd_; }  // null while no window is bound

  // Window timers by id; the ticks arrive as OnTimer(id).
  bool SetTimer(UINT_PTR id, UINT milliseconds);
  bool KillTimer(UINT_PTR id);

  bool SetWindowPos(HWND insertAfter, int x, int y, int width, int height, UINT flags);
  bool GetClientRect(RECT &rect) const;
  RECT ClientRect() const;       // empty when there is no window
  RECT WindowRect() const;       // screen coordinates; empty when there is no window
  bool Invalidate();             // the whole client area, without erasing
  bool Show(int command);        // ShowWindow; returns the previous visibility
  bool Hide();
  bool IsVisible() const;
  bool IsMinimised() const;
  HICON SetIcon(HICON icon, bool big);  // WM_SETICON; returns the previous icon
  bool SetText(const wchar_t *text);
  bool Enable(bool enabled);            // false only when there is no window
  HWND Item(int id) const;              // a child by control id (borrowed)
  LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) const;
  bool Post(UINT message, WPARAM wParam, LPARAM lParam) const;

 protected:
  // The dispatch: calls the handler named for the message. True when the
  // message was taken, with its result in `result`; false sends it on to
  // DefaultProcessing. Override it for messages of your own (WM_USER + n) and
  // call the base for the rest.
  virtual bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result);

  // The default handling of this kind of window: DefWindowProcW for a window
  // of the framework's class, the control's own procedure for a subclassed
  // control, "not handled" for a dialog.
  virtual LRESULT DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam);

  // Handlers. Each returns true when it took the message; false lets the
  // default handling run as well (after whatever the handler did).
  virtual bool OnTimer(UINT_PTR id);
  virtual bool OnPaint();
  virtual bool OnCommand(UINT id, UINT code, HWND control);
  // Mouse positions in client coordinates.
  virtual bool OnMouseMove(UINT keys, int x, int y);
  virtual bool OnLButtonDown(UINT keys, int x, int y);
  virtual bool OnLButtonUp(UINT keys, int x, int y);
  // The second press of a fast double click, in a window class with CS_DBLCLKS
  // (the system's static control has it).
  virtual bool OnLButtonDblClk(UINT keys, int x, int y);
  virtual bool OnSetCursor(HWND window, UINT hitTest, UINT mouseMessage);
  // Runs when a minimised window without a class icon is dragged; null: default.
  virtual HICON OnQueryDragIcon();
  virtual bool OnClose();

  // The path every framework procedure takes: OnMessage, then the default.
  LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

  // Binding of the object to a window, for the window kinds of the framework.
  void BindHandle(HWND hwnd, bool owned);
  void UnbindHandle();

 private:
  static LRESULT CALLBACK StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  HWND hwnd_ = nullptr;
  bool owned_ = false;
};

}  // namespace framework
