// installer/setup/RestartRequest.cpp
#include "installer/setup/RestartRequest.h"

#include "installer/setup/SetupTypes.h"

namespace {
bool g_restartNeeded = false;  // one run per process
}  // namespace

void NoteSetupResult(int result) {
  if (result == SETUP_RESTART) g_restartNeeded = true;
}

bool RestartNeeded() { return g_restartNeeded; }
