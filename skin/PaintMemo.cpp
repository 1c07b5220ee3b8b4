// skin/PaintMemo.cpp
#include "skin/PaintMemo.h"
#include <algorithm>
#include <utility>
#include "skin/BitmapPixels.h"

namespace {

// Pixels around a region that its drawing must leave as they were.
constexpr int32_t kWatchMargin = 16;

int32_t Width(const PaintRegion &r) { return r.right - r.left; }
int32_t Height(const PaintRegion &r) { return r.bottom - r.top; }
bool IsEmpty(const PaintRegion &r) { return Width(r) <= 0 || Height(r) <= 0; }

// Keeps right at or past left and bottom at or past top, so a rectangle off the frame becomes
// empty, never negative. In a frame 100 wide, 120 to 150 gives 100 to 100, and -5 to 10 gives 0 to
// 10.
PaintRegion Clip(const PaintRegion &r, int32_t width, int32_t height) {
  PaintRegion clipped;
  clipped.left = std::min(std::max(r.left, 0), width);
  clipped.top = std::min(std::max(r.top, 0), height);
  clipped.right = std::max(std::min(r.right, width), clipped.left);
  clipped.bottom = std::max(std::min(r.bottom, height), clipped.top);
  return clipped;
}

// A reversed side counts as empty before the margin is added: left 10 and right 4 with margin 16
// give -6 to 26.
PaintRegion Grow(const PaintRegion &r, int32_t margin) {
  PaintRegion grown;
  grown.left = r.left - margin;
  grown.top = r.top - margin;
  grown.right = std::max(r.right, r.left) + margin;
  grown.bottom = std::max(r.bottom, r.top) + margin;
  return grown;
}

}  // namespace

PaintKey &PaintKey::Add(intptr_t word) {
  // A key longer than its room equals no key, so it is never replayed.
  if (count < kWords) words[count] = word;
  // Dropped words are counted too: a thirteenth word leaves count at 13, which operator== and
  // Finish both take as overflow.
  ++count;
  return *this;
}

bool PaintKey::operator==(const PaintKey &other) const {
  if (count != other.count || count > kWords) return false;
  return std::equal(words, words + count, other.words);
}

PaintMemo::Tally PaintMemo::tally_;

PaintMemo::PaintMemo(int capacity) : capacity_(capacity), look_(SystemLookVersion()) {}

PaintMemo::~PaintMemo() = default;

PaintMemo::Tally PaintMemo::Counts() { return tally_; }

void PaintMemo::FollowSystemLook() {
  if (look_ == SystemLookVersion()) return;
  // The text smoothing, a font, a colour or the display may have changed:
  // what was kept may not be what drawing gives now.
  look_ = SystemLookVersion();
  entries_.clear();
  gaveUp_ = false;
}

bool PaintMemo::Replay(const FrameTarget &frame, const PaintKey &key) {
  bool flushed = false;
  for (Entry &entry : entries_) {
    if (!(entry.key == key) || entry.frameWidth != frame.Width() ||
        entry.frameHeight != frame.Height() || entry.dpiX != frame.DpiX() ||
        entry.dpiY != frame.DpiY())
      continue;
    const PaintRegion &r = entry.region;
    if (!IsEmpty(r)) {
      // Earlier drawing must have reached the bitmap before its pixels are compared. Once is
      // enough, since nothing is drawn during the search.
      if (!flushed) frame.Flush();
      flushed = true;
      BitmapPixels pixels(frame.Bitmap(), r.left, r.top, Width(r), Height(r));
      // A failed lock or other pixels underneath rule out this entry only; a later one with the
      // same key may have been recorded over a different background.
      if (!pixels.Locked() || !RunsMatch(entry.before, pixels.Row(0), pixels.Stride())) continue;
      WriteRuns(entry.after, pixels.Row(0), pixels.Stride());
    }
    entry.used = ++clock_;
    return true;
  }
  return false;
}

PaintMemo::Watch PaintMemo::Begin(const FrameTarget &frame, const PaintRegion &region) const {
  Watch watch;
  watch.region = Clip(region, frame.Width(), frame.Height());
  // The margin grows from the unclipped region. A region from -30 to -10 is empty once clipped,
  // yet columns 0 to 6 are still watched for drawing that strays into the frame.
  watch.watched = Clip(Grow(region, kWatchMargin), frame.Width(), frame.Height());
  const PaintRegion &w = watch.watched;
  if (IsEmpty(w)) {
    // Nothing near the region is on the frame, so there is nothing to save, but Finish may still
    // keep an entry with an empty region.
    watch.taken = true;
    return watch;
  }
  frame.Flush();
  BitmapPixels pixels(frame.Bitmap(), w.left, w.top, Width(w), Height(w));
  if (!pixels.Locked()) return watch;
  watch.pixels.resize(static_cast<size_t>(Width(w)) * Height(w));
  for (int32_t y = 0; y < Height(w); ++y)
    std::copy_n(pixels.Row(y), Width(w), watch.pixels.begin() + static_cast<ptrdiff_t>(y) * Width(w));
  watch.taken = true;
  return watch;
}

void PaintMemo::Finish(const FrameTarget &frame, const PaintKey &key, const Watch &watch,
                       bool drawn) {
  if (!watch.taken || key.count > PaintKey::kWords) return;
  const PaintRegion &w = watch.watched;
  const PaintRegion &r = watch.region;
  Entry entry = {key, frame.Width(), frame.Height(), frame.DpiX(), frame.DpiY(), r, {}, {}, 0};
  if (!IsEmpty(w)) {
    frame.Flush();
    BitmapPixels pixels(frame.Bitmap(), w.left, w.top, Width(w), Height(w));
    if (!pixels.Locked()) return;
    const int32_t ww = Width(w);
    // Where the region starts inside the watched rectangle: 16 when the whole margin fits, less at
    // the frame's edge. A region at left 5 has rx 5.
    const int32_t rx = r.left - w.left, ry = r.top - w.top;
    // Whatever it claimed, the drawing must have left the margin alone.
    for (int32_t y = 0; y < Height(w); ++y) {
      const uint32_t *now = pixels.Row(y);
      const uint32_t *was = watch.pixels.data() + static_cast<ptrdiff_t>(y) * ww;
      // Rows through the region are compared only to its left and right; rows above and below it
      // are compared in full.
      const bool inside = !IsEmpty(r) && y >= ry && y < ry + Height(r);
      const bool same = inside ? std::equal(now, now + rx, was) &&
                                     std::equal(now + rx + Width(r), now + ww, was + rx + Width(r))
                               : std::equal(now, now + ww, was);
      if (!same) {
        gaveUp_ = true;
        entries_.clear();
        return;
      }
    }
    // Tested after the margin, so a failed drawing that strayed still ends the memo.
    if (!drawn) return;
    if (!IsEmpty(r)) {
      entry.before = EncodeRuns(watch.pixels.data() + static_cast<ptrdiff_t>(ry) * ww + rx, ww,
                                Width(r), Height(r));
      entry.after = EncodeRuns(pixels.Row(ry) + rx, pixels.Stride(), Width(r), Height(r));
    }
  } else if (!drawn) {
    return;
  }
  entry.used = ++clock_;
  if (static_cast<int>(entries_.size()) < capacity_) {
    entries_.push_back(std::move(entry));
    return;
  }
  // The memo is full, so the entry with the smallest clock value goes: of entries used at 5 and 3,
  // the one at 3. Paint admits only a positive capacity, so there is an entry to replace.
  auto oldest = std::min_element(entries_.begin(), entries_.end(), [](const Entry &a, const Entry &b) {
    return a.used < b.used;
  });
  *oldest = std::move(entry);
}
