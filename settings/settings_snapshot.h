#pragma once
// What the settings dialog can put back: the record as it was when the dialog opened. All of it
// is restored but six fields: the clock window's place, size and two mode toggles keep their
// current values, since no page changes them.
#include "settings/clock_settings.h"

struct SettingsSnapshot {
  ClockSettings Fields;
};

SettingsSnapshot TakeSnapshot(const ClockSettings& settings);

// Writes back the whole record (the face name as its whole field) except XPosi, YPosi, XSize,
// YSize, TopWindow and NonTitle, which keep their live values.
void RestoreSnapshot(const SettingsSnapshot& snapshot, ClockSettings& settings);
