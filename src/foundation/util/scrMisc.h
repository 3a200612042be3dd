// Angle and timing maths, and questions about the platform.
// Angles are radians, with 0 up and clockwise positive. A planet sweeps half a turn per beat.
#pragma once

#include <string_view>

#include "foundation/SharedEnums.h"
#include "platform/math/Math.h"

namespace twofold::scrMisc {

// Single-precision pi, widened: the path, the planets and the judgement must all wrap at the very same value.
inline constexpr double HALF_TURN = 3.1415927410125732;
inline constexpr double FULL_TURN = 6.2831854820251465;

// Set by start-up.
inline Platform platform = Platform::None;

// Whether this is the phone build.
bool IsMobile();
bool isSwitch();

// In [0, m), also for negative x.
double mod(double x, double m);
int ModInt(int x, int m);

double incrementAngle(double startAngle, double increment);
// The travel from entry to exit in the given sense, in [0, FULL_TURN).
double GetAngleMoved(double entryAngle, double exitAngle, bool isCW);
double GetAngleMovedNoMod(double entryAngle, double exitAngle, bool isCW);
// The smaller, unsigned angle between two directions.
double getAcuteAngle(float x, float y);
bool isAcuteDiffInMargin(float x, float y, float margin);
// Whether y lies less than half a turn clockwise of x.
bool IsFirstAngleOnLeft(float x, float y);

Vec3 getVectorFromAngle(double angle, double radius);
float getXFromAngleAndRadius(float angle, float radius);
float getYFromAngleAndRadius(float angle, float radius);

// Seconds per beat.
double bpm2crotchet(double bpm);
// Seconds that a planet takes from entry to exit.
double GetTimeBetweenAngles(double entryAngle, double exitAngle, double speed, double bpm, bool isCW);
double AngleToTime(double angle, double bpmOverSpeed);
// Not clamped.
float Remap(float from, float fromMin, float fromMax, float toMin, float toMax);

// From 0 to `max` inclusive.
int GetRandInt(int max);
int GetNewRandInt(int max, int current);

// Whether no arrow key went down this frame.
bool InputNoArrows();
// Does nothing when the player has turned vibration off.
void Vibrate(int milliseconds);

// Copies with one component replaced.
Vec3 setX(Vec3 position, float x);
Vec3 setY(Vec3 position, float y);
Vec3 setZ(Vec3 position, float z);

// For tuning values by hand: in debug mode each of these shows its result in the level's caption.
Vec3 incrementX(Vec3 original, float amount);
Vec3 incrementY(Vec3 original, float amount);
Vec3 incrementZ(Vec3 original, float amount);
float incrementFloat(float original, float amount);
int setInt(int value);
void WriteFloatToStatus(float number);
void WriteStringToStatus(std::string_view text);

}  // namespace twofold::scrMisc
