// skin/GdiplusSession.cpp
#include "skin/GdiplusSession.h"

// Starts and stops GDI+ around one token, whose zero value makes repeated Start or Shutdown calls
// harmless and lets a failed start be retried.
GdiplusSession::GdiplusSession() { Start(); }

GdiplusSession::GdiplusSession(DeferredStart) {}

GdiplusSession::~GdiplusSession() { Shutdown(); }

bool GdiplusSession::Start() {
  if (token_ != 0) return true;
  if (Gdiplus::GdiplusStartup(&token_, &input_, nullptr) != Gdiplus::Ok) token_ = 0;
  return token_ != 0;
}

void GdiplusSession::Shutdown() {
  if (token_ == 0) return;
  Gdiplus::GdiplusShutdown(token_);
  token_ = 0;
}
