// bench/MinimalDialogIds.h
// Ids of the minimal dialog program, shared by its .rc and the benchmark.
#pragma once

#define IDD_MINIMAL_DIALOG 101
#define IDC_MINIMAL_STATIC 1000
#define MINIMAL_DIALOG_CAPTION "Vocaro benchmark minimal dialog"
