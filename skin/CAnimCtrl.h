// skin/CAnimCtrl.h
// The skin canvas: a dialog's static control that paints a list of widgets
// through one off-screen bitmap, ticks them every 200 ms and routes mouse
// input to their hot spots. The widgets belong to the caller.
#pragma once
#include <vector>
#include "framework/SubclassedControl.h"
#include "skin/CAnimHitList.h"
#include "skin/CAnimItem.h"
#include "skin/CanvasExtension.h"

class CAnimCtrl : public framework::SubclassedControl {
 public:
  static constexpr UINT_PTR kAnimationTimer = 290;
  static constexpr UINT kAnimationPeriodMs = 200;

  CAnimCtrl();
  ~CAnimCtrl() override;

  static const framework::RuntimeClass runtimeClass;  // "CAnimCtrl"
  const framework::RuntimeClass &ClassRecord() const override;

  // Appends a borrowed widget (paint, tick and hot-spot order) and lets it
  // register its hot spots. The widget must outlive the canvas's last message.
  void AddItem(CAnimItem *item);
  // Starts timer 290 with 200 ms.
  bool StartAnimation();

  CAnimHitList &HitList() { return hitList_; }
  const std::vector<CAnimItem *> &Items() const { return items_; }
  // A borrowed extension (null: none) that sees the canvas's messages and frames.
  void SetExtension(CanvasExtension *extension) { extension_ = extension; }

 protected:
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result) override;
  bool OnTimer(UINT_PTR id) override;
  bool OnPaint() override;
  bool OnMouseMove(UINT keys, int x, int y) override;
  bool OnLButtonDown(UINT keys, int x, int y) override;
  bool OnLButtonUp(UINT keys, int x, int y) override;
  bool OnLButtonDblClk(UINT keys, int x, int y) override;

 private:
  std::vector<CAnimItem *> items_;  // borrowed
  CAnimHitList hitList_;
  CanvasExtension *extension_ = nullptr;  // borrowed
  POINT lastPointer_ = {0, 0};            // where the last mouse message was
};
