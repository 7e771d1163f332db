/*
 * Defines the one live settings record, which starts with its member defaults.
 */
#include "settings/clock_settings.h"

ClockSettings Settings;
