// skin/GdiplusSession.h
// The one owner of GDI+'s lifetime: its start-up token and input record.
// Every GDI+ object must be gone before the session shuts GDI+ down.
//
// A test or benchmark runs GDI+ for the lifetime of a local session. A
// program whose start and end of GDI+ are steps of its own start-up and
// shut-down keeps a process-wide session made with NotStarted and calls
// Start and Shutdown at those steps.
#pragma once
#include "skin/GdiplusApi.h"

class GdiplusSession {
 public:
  enum DeferredStart { NotStarted };

  // Starts GDI+ at once.
  GdiplusSession();
  // Fills in the input record only; GDI+ starts with Start.
  explicit GdiplusSession(DeferredStart);
  // Shuts GDI+ down if it is still running.
  ~GdiplusSession();
  GdiplusSession(const GdiplusSession &) = delete;
  GdiplusSession &operator=(const GdiplusSession &) = delete;

  // GdiplusStartup with the token and the input record, unless the token shows
  // that GDI+ is already running; true when it is running afterwards.
  bool Start();
  // GdiplusShutdown with the token, which becomes 0; nothing when not running.
  void Shutdown();
  bool Started() const { return token_ != 0; }

 private:
  ULONG_PTR token_ = 0;  // 0 while GDI+ is not running
  // Version 1, no debug callback, background thread and external codecs not suppressed.
  Gdiplus::GdiplusStartupInput input_;
};
