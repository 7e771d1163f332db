#pragma once
// The relativistic rate of the other party's clock and its projection from the start time.
#include <cstdint>

#include "core/clock_ticks.h"

double ComputeTimeRate(std::int32_t speed, std::uint32_t baseFrame);
ClockTicks ProjectOtherTime(ClockTicks now, ClockTicks startTime, double timeRate);
