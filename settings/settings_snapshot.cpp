/*
 * Copies the whole record out, and back through a local that first takes the live window place,
 * size and toggles, so those survive.
 */
#include "settings/settings_snapshot.h"

SettingsSnapshot TakeSnapshot(const ClockSettings& settings) {
  return SettingsSnapshot{settings};
}

void RestoreSnapshot(const SettingsSnapshot& snapshot, ClockSettings& settings) {
  ClockSettings restored = snapshot.Fields;
  restored.XPosi = settings.XPosi;
  restored.YPosi = settings.YPosi;
  restored.XSize = settings.XSize;
  restored.YSize = settings.YSize;
  restored.TopWindow = settings.TopWindow;
  restored.NonTitle = settings.NonTitle;
  settings = restored;
}
