#include "core/clock_ticks.h"
