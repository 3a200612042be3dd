/*
 * Gathers platform checks, angle and tempo arithmetic, random integers and small vector helpers.
 * Angles are wrapped by mod, and the time functions count HALF_TURN as one beat, whose length
 * comes from bpm2crotchet. The increment functions and setInt return the new value and also report
 * it through WriteFloatToStatus, which ends in a caption shown only in debug mode while a play
 * object exists.
 */
#include "foundation/util/scrMisc.h"

#include "foundation/BuildSwitches.h"
#include "foundation/GCS.h"
#include "foundation/JXC.h"
#include "foundation/Singletons.h"
#include "foundation/util/ExtensionMethods.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"

namespace twofold::scrMisc {
namespace {

// Three quarters of a turn apart one way is a quarter the other way. The angles must lie within
// one turn of each other, or the second term becomes negative.
float ShorterWayRound(float x, float y) {
    const float difference = std::abs(x - y);
    return std::min(difference, static_cast<float>(FULL_TURN) - difference);
}

}  // namespace

bool IsMobile() {
    return BuildSwitches::build() == Build::Phone;
}

bool isSwitch() {
    return platform == Platform::Switch;
}

double mod(double x, double m) {
    // fmod keeps the sign of x, so m is added and the remainder taken again: for -1 and 4 that is
    // -1, 3, 3. With a positive m the result is not negative.
    return std::fmod(std::fmod(x, m) + m, m);
}

int ModInt(int x, int m) {
    if (m == 0) throw std::domain_error("ModInt by zero");
    // In 64 bits neither the sum of remainder and m nor the lowest int taken modulo -1 can
    // overflow.
    const std::int64_t wide = m;
    return static_cast<int>((x % wide + wide) % wide);
}

double incrementAngle(double startAngle, double increment) {
    return mod(startAngle + increment, FULL_TURN);
}

double GetAngleMoved(double entryAngle, double exitAngle, bool isCW) {
    // A move of exactly one full turn wraps to 0, the same as no move; GetAngleMovedNoMod keeps
    // the difference, sign included.
    return mod(GetAngleMovedNoMod(entryAngle, exitAngle, isCW), FULL_TURN);
}

double GetAngleMovedNoMod(double entryAngle, double exitAngle, bool isCW) {
    return (exitAngle - entryAngle) * (isCW ? 1 : -1);
}

double getAcuteAngle(float x, float y) {
    return mod(ShorterWayRound(x, y), FULL_TURN);
}

bool isAcuteDiffInMargin(float x, float y, float margin) {
    return ShorterWayRound(x, y) < margin;
}

bool IsFirstAngleOnLeft(float x, float y) {
    // True when y lies less than half a turn ahead of x. Equal angles count as true, and exactly
    // half a turn does not.
    return mod(y - x, FULL_TURN) < HALF_TURN;
}

Vec3 getVectorFromAngle(double angle, double radius) {
    // Sine gives x and cosine gives y, so angle 0 points along positive y and a growing angle
    // turns towards positive x.
    return {std::sin(angle) * radius, std::cos(angle) * radius, 0};
}

float getXFromAngleAndRadius(float angle, float radius) {
    return std::sin(angle) * radius;
}

float getYFromAngleAndRadius(float angle, float radius) {
    return std::cos(angle) * radius;
}

double bpm2crotchet(double bpm) {
    return 60 / bpm;
}

double GetTimeBetweenAngles(double entryAngle, double exitAngle, double speed, double bpm, bool isCW) {
    // At 120 bpm a half turn lasts 0.5 seconds; at speed 2 a quarter turn takes 0.5 / 2 * 0.5 =
    // 0.125 seconds.
    return bpm2crotchet(bpm) / speed * GetAngleMoved(entryAngle, exitAngle, isCW) / HALF_TURN;
}

double AngleToTime(double angle, double bpmOverSpeed) {
    // Agrees with GetTimeBetweenAngles for the same angle when the second argument is the bpm
    // multiplied by the speed.
    return bpm2crotchet(bpmOverSpeed) * mod(angle, FULL_TURN) / HALF_TURN;
}

float Remap(float from, float fromMin, float fromMax, float toMin, float toMax) {
    // Does not clamp: 15 from the range 0 to 10 becomes 150 in 0 to 100. The source range must not
    // be empty, as its width is the divisor.
    return LerpUnclamped(toMin, toMax, (from - fromMin) / (fromMax - fromMin));
}

int GetRandInt(int max) {
    // The upper bound is exclusive, so adding 1 lets max itself be drawn.
    return Random::Shared().Integer(0, max + 1);
}

int GetNewRandInt(int max, int current) {
    // With max 0 the only possible draw is 0, and the loop below would never end if that were the
    // current value. The 0 returned here may therefore equal current.
    if (max <= 0) {
        Log::Info("tried to get a different int when max was zero :/");
        return 0;
    }
    for (;;) {
        if (const int drawn = GetRandInt(max); drawn != current) return drawn;
    }
}

bool InputNoArrows() {
    // Looks at nothing but the four arrows, so it is also true when no key at all went down.
    return std::ranges::none_of(std::array{Key::Left, Key::Right, Key::Up, Key::Down}, Input::WentDown);
}

void Vibrate(int milliseconds) {
    if (GCS::d_vibrate) Application::Vibrate(milliseconds);
}

Vec3 setX(Vec3 position, float x) {
    return ExtensionMethods::WithX(position, x);
}

Vec3 setY(Vec3 position, float y) {
    return ExtensionMethods::WithY(position, y);
}

Vec3 setZ(Vec3 position, float z) {
    return ExtensionMethods::WithZ(position, z);
}

Vec3 incrementX(Vec3 original, float amount) {
    return setX(original, incrementFloat(original.x, amount));
}

Vec3 incrementY(Vec3 original, float amount) {
    return setY(original, incrementFloat(original.y, amount));
}

Vec3 incrementZ(Vec3 original, float amount) {
    return setZ(original, incrementFloat(original.z, amount));
}

float incrementFloat(float original, float amount) {
    WriteFloatToStatus(original + amount);
    return original + amount;
}

int setInt(int value) {
    // The caption gets a float, which may round integers beyond 2^24; the returned value stays
    // exact.
    WriteFloatToStatus(static_cast<float>(value));
    return value;
}

void WriteFloatToStatus(float number) {
    WriteStringToStatus(Strings::FloatText(number));
}

void WriteStringToStatus(std::string_view text) {
    if (JXC::debug() && Singletons::play) Singletons::play->ShowInCaption(text);
}

}  // namespace twofold::scrMisc
