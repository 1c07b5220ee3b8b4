// installer/RestartRequest.cpp
#include "installer/RestartRequest.h"

#include "installer/SetupTypes.h"

namespace {
bool g_restartNeeded = false;  // one run per process
}  // namespace

void NoteSetupResult(int result) {
  if (result == SETUP_RESTART) g_restartNeeded = true;
}

bool RestartNeeded() { return g_restartNeeded; }
