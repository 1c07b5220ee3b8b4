// tests/core/ExpectedLabels.h
// The thirteen labels as Unicode text in the three languages, written
// independently of the 8-bit tables they are checked against.
#pragma once

struct ExpectedLabel {
  const wchar_t *english;
  const wchar_t *traditional;
  const wchar_t *simplified;
};

extern const ExpectedLabel kExpectedLabels[13];
