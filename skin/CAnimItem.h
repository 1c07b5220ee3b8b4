// skin/CAnimItem.h
// The base of every skin widget: a light-weight item the canvas paints, ticks
// and routes mouse input to, which reports user actions to its owner.
#pragma once
#include <cstdint>
#include "skin/GdiplusApi.h"

class CAnimItem;
class CAnimHitList;

// Event codes of widget notifications.
constexpr uint32_t AN_TOGGLED = 0x1000;    // a switch was flipped by the user
constexpr uint32_t AN_EQCHANGED = 0x3001;  // the equalizer was clicked
constexpr uint32_t AN_EQEDITED = 0x3002;   // the user changed levels on the graph

// The owner's notification callback: event code, sender, context pointer.
typedef void (*AnimNotifyProc)(uint32_t code, CAnimItem *sender, void *context);

class CAnimItem {
 public:
  CAnimItem(int32_t id, AnimNotifyProc notify, void *context);

  // The virtual operations, in this slot order.
  // Runs on every animation tick; non-zero asks the canvas for a repaint.
  virtual int32_t Tick();
  virtual ~CAnimItem();
  // Draws the widget on the off-screen surface, in canvas client coordinates.
  virtual void Paint(Gdiplus::GpGraphics *graphics);
  // Runs when the widget is added to a canvas: registers its hot spots.
  virtual void Attach(CAnimHitList *hitList);
  // Calls the owner's callback, when there is one.
  virtual void Notify(uint32_t code, CAnimItem *sender);

  CAnimItem(const CAnimItem &) = delete;
  CAnimItem &operator=(const CAnimItem &) = delete;

  int32_t GetId() const { return id_; }
  uint32_t GetElapsed() const { return elapsed_; }

 protected:
  AnimNotifyProc notify_;
  void *context_;     // borrowed, handed back with every notification
  uint32_t elapsed_;  // milliseconds; animated kinds use it
  int32_t id_;
};
