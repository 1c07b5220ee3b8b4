// skin/CSkinImage.cpp
#include "skin/CSkinImage.h"

// Runs after a derived destructor, so CPngImage has disposed of its bitmap by then.
CSkinImage::~CSkinImage() = default;
