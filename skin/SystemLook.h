// skin/SystemLook.h
// What GDI+ takes from the system when it draws: the text smoothing, the
// installed fonts, the colours and the display. Whoever learns of a change
// (the control panel's dialog, from the system's broadcasts) notes it; what
// a widget kept from drawings before that change is drawn again.
#pragma once
#include <cstdint>

// Counts one change of the system's look.
void NoteSystemLookChange();
// How many changes were noted in this process; starts at 0.
uint32_t SystemLookVersion();
