// Checks the pace of the mixer's real-time clock against the wall clock.
#pragma once

namespace twofold::test {

// Over a second, the audio clock keeps within 15 ms of the wall clock, in one of a few tries.
void ExpectClockToKeepTime();

}  // namespace twofold::test
