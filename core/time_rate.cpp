#include "core/time_rate.h"
