// skin/SystemLook.cpp
#include "skin/SystemLook.h"

namespace {
uint32_t version = 0;  // one thread: the user-interface thread
}  // namespace

void NoteSystemLookChange() { ++version; }

uint32_t SystemLookVersion() { return version; }
