// skin/PaintMemo.h
// What a widget's paint did to the canvas's frame, kept so that a later paint
// over the same pixels writes the same pixels again instead of drawing them.
//
// An entry holds the widget's drawing key (everything its drawing depends on
// besides the pixels under it), the frame's size and resolution, the region
// the widget draws in, and that region's pixels before and after it drew. A
// paint on a frame (FrameTarget) whose key and frame match an entry, and whose
// region holds exactly the entry's "before" pixels, gets the entry's "after"
// pixels: the very pixels drawing would give. Any other paint draws; when all
// its drawing calls succeeded and it changed nothing outside its region, it
// becomes an entry, in place of the one used longest ago. On a surface that
// is no frame, the widget simply draws. A change of the system's look
// (skin/SystemLook.h) empties the memo before its next paint.
#pragma once
#include <cstdint>
#include <vector>
#include "skin/FrameTarget.h"
#include "skin/PixelRuns.h"
#include "skin/SystemLook.h"

// A widget's drawing key: up to kWords words, compared word for word.
struct PaintKey {
  static constexpr int kWords = 12;
  intptr_t words[kWords] = {};
  int count = 0;

  PaintKey &Add(intptr_t word);
  PaintKey &Add(const void *pointer) { return Add(reinterpret_cast<intptr_t>(pointer)); }
  bool operator==(const PaintKey &other) const;
};

// A rectangle of canvas pixels; right and bottom exclusive.
struct PaintRegion {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

class PaintMemo {
 public:
  // At most `capacity` entries (one per state of the widget worth keeping).
  explicit PaintMemo(int capacity);
  ~PaintMemo();
  PaintMemo(const PaintMemo &) = delete;
  PaintMemo &operator=(const PaintMemo &) = delete;

  // One paint of the widget on `graphics`. `region()` gives the region that
  // drawing can touch (asked only when the widget draws); `draw()` draws and
  // is true when every drawing call succeeded.
  template <typename Region, typename Draw>
  void Paint(Gdiplus::GpGraphics *graphics, const PaintKey &key, Region region, Draw draw);

  int Entries() const { return static_cast<int>(entries_.size()); }

  // The paints on frames of every memo of the process so far, for
  // inspection: how many drew and how many wrote kept pixels again.
  struct Tally {
    uint64_t drawn = 0;
    uint64_t replayed = 0;
  };
  static Tally Counts();
  // True once a drawing changed pixels outside the region it claimed: from
  // then on the widget always draws.
  bool GaveUp() const { return gaveUp_; }

 private:
  struct Entry {
    PaintKey key;
    int32_t frameWidth;
    int32_t frameHeight;
    float dpiX;
    float dpiY;
    PaintRegion region;
    PixelRuns before;
    PixelRuns after;
    uint64_t used;
  };

  // Forgets every entry when the system's look changed since the last paint.
  void FollowSystemLook();
  // Writes a matching entry's pixels into the frame; false when none matches.
  bool Replay(const FrameTarget &frame, const PaintKey &key);
  // The frame's pixels around the region before drawing.
  struct Watch {
    PaintRegion region;   // clipped to the frame
    PaintRegion watched;  // the region and a margin around it, clipped
    std::vector<uint32_t> pixels;
    bool taken = false;
  };
  Watch Begin(const FrameTarget &frame, const PaintRegion &region) const;
  void Finish(const FrameTarget &frame, const PaintKey &key, const Watch &watch, bool drawn);

  int capacity_;
  std::vector<Entry> entries_;
  uint64_t clock_ = 0;
  bool gaveUp_ = false;
  uint32_t look_;  // the system look the entries were drawn in
  static Tally tally_;
};

template <typename Region, typename Draw>
void PaintMemo::Paint(Gdiplus::GpGraphics *graphics, const PaintKey &key, Region region,
                      Draw draw) {
  const FrameTarget *frame = FrameTarget::Of(graphics);
  if (frame != nullptr) FollowSystemLook();
  if (frame == nullptr || capacity_ <= 0 || gaveUp_) {
    if (frame != nullptr) ++tally_.drawn;
    draw();
    return;
  }
  if (Replay(*frame, key)) {
    ++tally_.replayed;
    return;
  }
  ++tally_.drawn;
  const Watch watch = Begin(*frame, region());
  const bool drawn = draw();
  Finish(*frame, key, watch, drawn);
}
