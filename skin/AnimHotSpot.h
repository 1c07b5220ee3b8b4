// skin/AnimHotSpot.h
// A rectangle of the canvas that a widget registers to receive mouse events.
#pragma once
#include <cstdint>

// Event mask bits, and the event codes passed to a hot spot's callback.
constexpr uint32_t HS_DOWN = 1;   // left button pressed
constexpr uint32_t HS_UP = 2;     // left button released
constexpr uint32_t HS_HOVER = 4;  // takes every event; pointer moves arrive as hover queries
constexpr uint32_t HS_MOVE = 8;   // pointer moved

// The result of a hover query that asks for the hand cursor.
constexpr int32_t HS_RESULT_HAND = 2;
// The result of a press that holds the pointer: until the release, every
// move (HS_MOVE) and the release (HS_UP) go to this hot spot alone, wherever
// the pointer is.
constexpr int32_t HS_RESULT_HOLD = 4;
// Added to a held move's result: what the widget shows changed, and the
// canvas paints at once instead of at its next tick.
constexpr int32_t HS_RESULT_REDRAW = 0x100;

// Called with the event, the hot spot's user pointer and the point in canvas
// client coordinates; 0 means "not taken", so later hot spots may see it.
typedef int32_t (*AnimHitProc)(uint32_t event, void *user, int32_t x, int32_t y);

struct AnimHotSpot {
  int32_t left = 0;  // canvas client coordinates; right and bottom exclusive
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  uint32_t mask = 0;
  AnimHitProc proc = nullptr;
  void *user = nullptr;  // the owning widget, borrowed
};

// True when a hot spot with this mask takes part in an event of this kind.
bool HotSpotTakesPart(uint32_t mask, uint32_t kind);
// The event a taking-part hot spot is given: a move becomes a hover query
// for hot spots that take hover queries.
uint32_t HotSpotEvent(uint32_t mask, uint32_t kind);
// left <= x < right and top <= y < bottom.
bool HotSpotContains(const AnimHotSpot &spot, int32_t x, int32_t y);
