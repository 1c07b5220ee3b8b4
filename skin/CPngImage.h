// skin/CPngImage.h
// A skin bitmap decoded from a PNG resource. The bitmap reads its bytes from a
// stream over a private movable copy of the resource, so the block stays
// allocated and locked for as long as the bitmap exists.
#pragma once
#include <cstdint>
#include "skin/CSkinImage.h"
#include "skin/GlobalBlock.h"

class CPngImage : public CSkinImage {
 public:
  CPngImage() = default;
  // Disposes of the bitmap first, then unlocks and frees the block.
  ~CPngImage() override;

  // Decodes the resource of type "PNG" with the given id (low 16 bits) from
  // `module`. Every failure is silent and leaves neither bitmap nor block.
  bool Load(HMODULE module, int32_t id);

  HGLOBAL Block() const { return block_.Get(); }

 private:
  GlobalBlock block_;
};
