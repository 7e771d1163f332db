#pragma once
// The relativistic rate of the other party's clock and its projection from the start time.
#include <cstdint>

#include "core/clock_ticks.h"

// The other party's clock rate over this computer's: sqrt(1 - (speed * 1e-8)^2) when this
// computer is on Earth (any base frame but 1), its reciprocal when it is on the spaceship (1).
// A speed of 100,000,000 or more in either direction gives 0, infinity or NaN.
double ComputeTimeRate(std::int32_t speed, std::uint32_t baseFrame);

// StartTime + round((now - StartTime) * timeRate), halves toward +infinity, defined for every
// input: the difference and the sum saturate at the ClockTicks limits instead of overflowing,
// a product beyond them saturates too, and a product that is NaN (0 * infinity, a NaN rate)
// leaves the other clock standing at startTime.
ClockTicks ProjectOtherTime(ClockTicks now, ClockTicks startTime, double timeRate);
