// core/SettingsPush.h
// The ways the programs store and send the effect settings, each in the
// order its caller has always used: the control panel's apply, the tray's push
// when the device appears, the tray menu's switch, and the tray menu's curve
// in the apply's order; each opens the settings key once for all its values. The results of the
// stores and requests are not looked at: a failing write or request does not
// stop the ones after it.
#pragma once
#include <cstdint>
#include "core/DriverChannel.h"
#include "core/EffectSettings.h"

// The control panel's apply. Opens the channel; when it cannot be opened,
// stores nothing and gives Open's result. Otherwise stores "Enable", then
// (Boost Volume on) "Baud0".."Baud9" as level + 4 and sends the ten values,
// then stores "Surround" and (Virtual 3D on) sends the surround level; sends
// the flags and Activate, closes the channel and gives CHANNEL_OK. With
// `ownCurve` (an edit on the graph), its ten levels are stored last as
// "Custom0".."Custom9".
int32_t StoreAndSendSettings(DriverChannel &channel, const EffectSettings &settings,
                             const int32_t *ownCurve = nullptr);

// The tray menu's curve: Boost Volume on, the curve's ten levels and the
// given Virtual 3D, stored and sent as the apply stores and sends them. With
// the device absent they are stored all the same and nothing is sent, as the
// menu's switches do.
void StoreAndSendCurve(DriverChannel &channel, const int32_t *levels, bool surround);

// The tray's push, on the channel its device watch has just opened (left open):
// every stored value read afresh; (Boost Volume on) the ten stored values,
// (Virtual 3D on) the surround level, the flags, Activate. Stores nothing.
void SendStoredSettings(DriverChannel &channel);

// The tray menu's switches, after the toggle has stored its own: opens the
// channel and, when it opens, sends the surround level (always), the flags
// and Activate; closes it again. Nothing is sent when it does not open.
void SendMenuSwitches(DriverChannel &channel, bool boost, bool surround);
