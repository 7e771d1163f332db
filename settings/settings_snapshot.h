#pragma once
// What the settings dialog can put back: the record as it was when the dialog opened. Only
// the fields that a page changes are ever restored from it; the clock window's place, size and
// menu toggles keep their current values, since no page changes them and the window cannot be
// moved or reach its menu while the dialog is open.
#include "settings/clock_settings.h"

struct SettingsSnapshot {
  ClockSettings Fields;
};

SettingsSnapshot TakeSnapshot(const ClockSettings& settings);

// Writes back Speed, BASE, the start time, the three colours, the font (its name as the whole
// field) and the display format and language.
void RestoreSnapshot(const SettingsSnapshot& snapshot, ClockSettings& settings);
