// skin/CAnimCtrl.cpp
#include "skin/CAnimCtrl.h"
#include "framework/PaintDc.h"
#include "skin/CanvasRendering.h"
#include "skin/GdipOwner.h"

const framework::RuntimeClass CAnimCtrl::runtimeClass = {
    "CAnimCtrl", &framework::SubclassedControl::runtimeClass};

CAnimCtrl::CAnimCtrl() = default;

CAnimCtrl::~CAnimCtrl() = default;

const framework::RuntimeClass &CAnimCtrl::ClassRecord() const { return runtimeClass; }

void CAnimCtrl::AddItem(CAnimItem *item) {
  if (item == nullptr) return;
  items_.push_back(item);
  item->Attach(&hitList_);
}

bool CAnimCtrl::StartAnimation() { return SetTimer(kAnimationTimer, kAnimationPeriodMs); }

bool CAnimCtrl::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result) {
  if (extension_ != nullptr && extension_->BeforeMessage(message, wParam, lParam, result))
    return true;
  const bool taken = SubclassedControl::OnMessage(message, wParam, lParam, result);
  if (extension_ != nullptr) extension_->AfterMessage(message, wParam, lParam);
  return taken;
}

// The animation tick; re-armed after the ticks so that they never overlap.
bool CAnimCtrl::OnTimer(UINT_PTR id) {
  if (id == kAnimationTimer) {
    KillTimer(kAnimationTimer);
    if (TickAnimItems(items_)) Invalidate();
    SetTimer(kAnimationTimer, kAnimationPeriodMs);
  }
  return false;
}

// The whole client area is redrawn through one bitmap, whatever was invalidated.
bool CAnimCtrl::OnPaint() {
  framework::PaintDc dc(Handle());
  RECT client = ClientRect();
  int width = client.right - client.left;
  int height = client.bottom - client.top;
  static const std::vector<CAnimItem *> kNoItems;
  const bool ownFrame = extension_ != nullptr && extension_->DrawsOwnFrame();
  GpBitmapOwner frame = RenderAnimItems(ownFrame ? kNoItems : items_, width, height);
  if (!frame || dc.Handle() == nullptr) return true;
  if (extension_ != nullptr) extension_->PaintOverFrame(frame.Get(), width, height);
  GpGraphicsOwner screen;
  if (gp::GdipCreateFromHDC(dc.Handle(), screen.Receive()) == Gdiplus::Ok) {
    // The frame is opaque (filled white first): copying it gives the pixels
    // blending would, and Wine's GDI+ copies in about half the time.
    gp::GdipSetCompositingMode(screen.Get(), Gdiplus::CompositingModeSourceCopy);
    gp::GdipDrawImageRectI(screen.Get(), frame.Get(), 0, 0, width, height);
  }
  return true;
}

bool CAnimCtrl::OnMouseMove(UINT, int x, int y) {
  // The control's default set-cursor handling has put the arrow back already.
  if (hitList_.OnMove(x, y) == HS_RESULT_HAND) SetCursor(LoadCursorW(nullptr, IDC_HAND));
  return false;
}

bool CAnimCtrl::OnLButtonDown(UINT, int x, int y) {
  hitList_.OnDown(x, y);
  return false;
}

// The static control's class turns the second press of a fast double click
// into a double click: it is a press like the first, or two quick clicks on a
// switch would flip it only once.
bool CAnimCtrl::OnLButtonDblClk(UINT keys, int x, int y) { return OnLButtonDown(keys, x, y); }

bool CAnimCtrl::OnLButtonUp(UINT, int x, int y) {
  hitList_.OnUp(x, y);
  return false;
}
