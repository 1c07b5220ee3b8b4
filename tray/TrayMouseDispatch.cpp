// tray/TrayMouseDispatch.cpp
#include "tray/TrayMouseDispatch.h"
#include "tray/TrayIconManager.h"

// Routes one shell callback to the matching virtual handler of the manager, so a derived override
// such as TrayMenu::OnRButtonDown runs before this returns. True means only that a handler was
// called, even a base one that does nothing.
bool DispatchTrayMouseMessage(TrayIconManager &manager, UINT mouseMessage, UINT iconId, int x,
                              int y) {
  switch (mouseMessage) {
    case WM_MOUSEMOVE:     manager.OnMouseMove(iconId, x, y); return true;
    case WM_LBUTTONDOWN:   manager.OnLButtonDown(iconId, x, y); return true;
    case WM_LBUTTONUP:     manager.OnLButtonUp(iconId, x, y); return true;
    // Windows sends this in place of the second press, so a double-click calls down, up,
    // double-click, up.
    case WM_LBUTTONDBLCLK: manager.OnLButtonDblClk(iconId, x, y); return true;
    case WM_RBUTTONDOWN:   manager.OnRButtonDown(iconId, x, y); return true;
    case WM_RBUTTONUP:     manager.OnRButtonUp(iconId, x, y); return true;
    case WM_RBUTTONDBLCLK: manager.OnRButtonDblClk(iconId, x, y); return true;
    case WM_MBUTTONDOWN:   manager.OnMButtonDown(iconId, x, y); return true;
    case WM_MBUTTONUP:     manager.OnMButtonUp(iconId, x, y); return true;
    case WM_MBUTTONDBLCLK: manager.OnMButtonDblClk(iconId, x, y); return true;
    // TrayIconWindow::OnMessage ignores this result and answers 0 either way.
    default:               return false;
  }
}
