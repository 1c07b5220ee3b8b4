// skin/GdiplusSession.h
// GDI+ running for the lifetime of one object: started by the constructor,
// shut down by the destructor. Every GDI+ object must be gone before then.
#pragma once
#include "skin/GdiplusApi.h"

class GdiplusSession {
 public:
  GdiplusSession();
  ~GdiplusSession();
  GdiplusSession(const GdiplusSession &) = delete;
  GdiplusSession &operator=(const GdiplusSession &) = delete;

  bool Started() const { return token_ != 0; }

 private:
  ULONG_PTR token_ = 0;
};
