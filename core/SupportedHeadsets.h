// core/SupportedHeadsets.h
// The two supported headset models, by the USB vendor and product ids that
// their hardware ids and device interface names carry. Macros, so that the
// installer's hardware ids are literals made from them.
#pragma once

#define VOCARO_HEADSET_VID_PID_1 L"VID_5A17&PID_0B52"
#define VOCARO_HEADSET_VID_PID_2 L"VID_5A17&PID_0B41"
