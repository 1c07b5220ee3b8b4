// tests/core/ExpectedLabels.cpp
#include "ExpectedLabels.h"

const ExpectedLabel kExpectedLabels[kLabelCount] = {
    {L"Enable", L"\u958B\u555F", L"\u5F00\u542F"},
    {L"Equalizer", L"\u7B49\u5316\u5668", L"\u7B49\u5316\u5668"},
    {L"Boost Volume", L"\u97F3\u91CF\u52A0\u5F37", L"\u97F3\u91CF\u52A0\u5F3A"},
    {L"Virtual 3D", L"\u865B\u64EC 3D", L"\u865A\u62DF 3D"},
    {L"POP", L"\u6D41\u884C\u97F3\u6A02", L"\u6D41\u884C\u97F3\u4E50"},
    {L"LIVE", L"\u73FE\u5834\u6F14\u51FA", L"\u73B0\u573A\u6F14\u51FA"},
    {L"Rock", L"\u6416\u6EFE", L"\u6447\u6EDA"},
    {L"Dance", L"\u821E\u66F2", L"\u821E\u66F2"},
    {L"Jazz", L"\u7235\u58EB", L"\u7235\u58EB"},
    {L"Classical", L"\u53E4\u5178", L"\u53E4\u5178"},
    {L"Flat", L"\u6292\u60C5", L"\u6292\u60C5"},
    {L"Piano", L"\u6F14\u594F", L"\u6F14\u594F"},
    {L"Settings", L"\u8A2D\u5B9A", L"\u8BBE\u5B9A"},
    {L"Custom", L"\u81EA\u8A02", L"\u81EA\u5B9A\u4E49"},
};
