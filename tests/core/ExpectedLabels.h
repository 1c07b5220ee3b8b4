// tests/core/ExpectedLabels.h
// The labels as Unicode text in the three languages, written
// independently of the 8-bit tables they are checked against.
#pragma once
#include "core/LabelTable.h"

struct ExpectedLabel {
  const wchar_t *english;
  const wchar_t *traditional;
  const wchar_t *simplified;
};

extern const ExpectedLabel kExpectedLabels[kLabelCount];
