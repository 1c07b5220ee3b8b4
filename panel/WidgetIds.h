// panel/WidgetIds.h
// The ids of the control panel's nine widgets (the first argument of every
// widget constructor, and what a notification's sender is known by) and of
// the dialog's own device check timer.
#pragma once
#include <windows.h>
#include <cstdint>

constexpr int32_t IDW_PANEL = 0x1001;            // the side panel
constexpr int32_t IDW_EMBLEM = 0x1002;           // the animated emblem
constexpr int32_t IDW_BOOST_TOGGLE = 0x1003;     // the Boost Volume switch
constexpr int32_t IDW_BAND_GRAPH = 0x1004;       // the equalizer in graph mode
constexpr int32_t IDW_BOOST_LABEL = 0x1005;      // caption of the Boost Volume switch
constexpr int32_t IDW_EQUALIZER_LABEL = 0x1006;  // caption of the preset list
constexpr int32_t IDW_SURROUND_LABEL = 0x1008;   // caption of the Virtual 3D switch
constexpr int32_t IDW_SURROUND_TOGGLE = 0x100C;  // the Virtual 3D switch
constexpr int32_t IDW_PRESET_LIST = 0x100D;      // the equalizer in preset-list mode

// Tests once a second whether the control device can still be opened.
constexpr UINT_PTR DeviceCheckTimer = 28817;
constexpr UINT DeviceCheckPeriodMs = 1000;
