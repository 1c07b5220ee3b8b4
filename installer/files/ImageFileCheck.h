// installer/files/ImageFileCheck.h
// Whether a Windows image file holds all the data its headers promise. A
// library cut short (an interrupted copy or download) opens as a data file all
// the same, and reading a resource past its end would fault.
#pragma once
#include <windows.h>
#include <cstddef>

// The rule over the first bytes of the file (at least the headers and the
// section table) and the file's size: a DOS and a PE header, and every
// section's raw data inside the file.
bool ImageSectionsInFile(const unsigned char *start, size_t available, unsigned long long fileSize);

// The same rule applied to the file at path; false when it cannot be read.
bool ImageFileComplete(const wchar_t *path);
