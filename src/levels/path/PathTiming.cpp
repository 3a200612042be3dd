/*
 * Converts the angles and speed of floors into seconds and swept angles. Entry times accumulate
 * from floor to floor, with the countdown added on the first. A sweep of nearly nothing or nearly
 * a full turn is settled by the mid-spin flag, in the same way for times and for angles.
 */
#include "levels/path/PathTiming.h"

#include <cmath>
#include <numbers>

#include "foundation/util/scrMisc.h"

namespace twofold::Path {
namespace {

// Angles carry single-precision error, so a full turn may come out as almost nothing or almost everything.
constexpr float TOLERANCE = 1e-6f;
constexpr double ALMOST_FULL_TURN = 6.28318452835083;

double SweepSeconds(const FloorSweep& floor, const Tempo& tempo) {
    return scrMisc::GetTimeBetweenAngles(floor.entryangle, floor.exitangle, floor.speed, tempo.bpm, !floor.isCCW);
}

double SecondsOnFloor(const FloorSweep& floor, const Tempo& tempo) {
    const double seconds = SweepSeconds(floor, tempo);
    // A full turn lasts two crotchets at speed 1, which is 1.2 seconds at 100 bpm.
    const float almostFullTurn = 2 * static_cast<float>(tempo.crotchetAtStart) / floor.speed - TOLERANCE;
    if (seconds > TOLERANCE && seconds < almostFullTurn) return seconds;
    return floor.midSpin ? 0 : 2 * 60.0 / tempo.bpm / floor.speed;
}

}  // namespace

std::vector<double> EntryTimes(std::span<const FloorSweep> floors, const Tempo& tempo) {
    std::vector<double> times(floors.size());
    // Written as `i + 1 <` so that an empty span does not underflow. The last floor's own sweep is
    // not counted.
    for (std::size_t i = 0; i + 1 < floors.size(); ++i) times[i + 1] = NextEntryTime(floors[i], i, times[i], tempo);
    return times;
}

double NextEntryTime(const FloorSweep& floor, std::size_t index, double entryTime, const Tempo& tempo) {
    // Straight ahead, the half turn is one crotchet, so four ticks at 100 bpm give 0.6 + 0.6 * 3 =
    // 2.4 seconds. `entryTime` plays no part here.
    if (index == 0) return SweepSeconds(floor, tempo) + tempo.crotchet * (tempo.countdownTicks - 1);
    return entryTime + SecondsOnFloor(floor, tempo);
}

double AngleLength(const FloorSweep& floor) {
    const double angle = scrMisc::GetAngleMoved(floor.entryangle, floor.exitangle, !floor.isCCW);
    if (std::abs(angle) > TOLERANCE && std::abs(angle) < ALMOST_FULL_TURN) return angle;
    return floor.midSpin ? 0 : scrMisc::FULL_TURN;
}

double FirstAngleLength(const FloorSweep& floor, int countdownTicks) {
    return scrMisc::GetAngleMoved(FIRST_ENTRY_ANGLE, floor.exitangle, !floor.isCCW) +
           (countdownTicks - 1) * std::numbers::pi;
}

}  // namespace twofold::Path
