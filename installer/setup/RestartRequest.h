// installer/setup/RestartRequest.h
// Whether Windows asked for a restart during this run (a driver update or a
// device removal reported it). The dialog keeps it from the user; the exit
// code and the log carry it.
#pragma once

// Notes a step result: SETUP_RESTART marks the run as needing a restart.
void NoteSetupResult(int result);
bool RestartNeeded();
