/*
 * Turns the words of a level's sections into its path string, and notes the floors of labels,
 * sections, checkpoints and speed changes on the way. A mark changes what is pending, and the next
 * note or raw= word writes it into the path. Heading, direction of turn and speed carry over from
 * floor to floor, so the words must come in playing order. Finish comes last, because it records
 * the end label.
 */
#include "levels/worlds/PathWriter.h"

#include <cmath>
#include <numbers>
#include <utility>

#include <fmt/format.h>

namespace twofold {
namespace {

// At speed 1 the planets turn half a circle in a beat, so a note of 1 goes straight on and one of
// 1/2 makes a square corner.
constexpr double DEGREES_PER_BEAT = 180;
constexpr double TOLERANCE_DEGREES = 1e-3;

double Wrapped(double degrees) {
    return degrees - 360 * std::floor(degrees / 360);
}

// Floors are drawn for every 15 degrees, and for the corners of a pentagon and a heptagon.
bool HasTile(double sweep) {
    const auto near = [](double a, double b) { return std::abs(a - b) < TOLERANCE_DEGREES; };
    // A sweep and its rest to 360 share a corner: 7/5 of a beat is 252 degrees, whose corner is
    // 108. Above 360 the corner is negative and is refused.
    const double corner = std::min(sweep, 360 - sweep);
    if (sweep < TOLERANCE_DEGREES || corner < -TOLERANCE_DEGREES) return false;
    return near(std::remainder(corner, 15), 0) || near(corner, 108) || near(corner, 900.0 / 7);
}

}  // namespace

PathWriter::PathWriter(WorldLevel& level) : level_(level) {
    level_.path = "R";
    level_.labels["start"] = {0};
}

void PathWriter::BeginSection(const Statement& section) {
    level_.sections.push_back({section.Word(0), floor_});
    level_.labels[section.Word(0)].push_back(floor_);
}

void PathWriter::Write(std::string_view word, const Statement& where) {
    if (word == "twirl") {
        twirl_ = !twirl_;
    } else if (word == "spin") {
        midSpin_ = true;
    } else if (word == "checkpoint") {
        level_.checkpoints.push_back(floor_);
    } else if (word.starts_with('@')) {
        level_.labels[std::string(word.substr(1))].push_back(floor_);
    } else if (word.starts_with("bpm=")) {
        const double bpm = where.ToNumber(word.substr(4), 20, 1000);
        level_.tempoChanges.push_back({floor_, bpm});
        // Note leaves tempo_ out of its sweep: a length is in beats of the music as it is now, and
        // a faster beat comes with faster planets, so the angle stays the same.
        tempo_ = bpm / level_.bpm;
    } else if (word.starts_with("raw=")) {
        RawCharacters(word.substr(4), where);
    } else if (word.starts_with('x') && ParseFraction(word.substr(1))) {
        planetSpeed_ = where.ToNumber(word.substr(1), 1.0 / 16, 16);
    } else if (ParseFraction(word)) {
        Note(word, where);
    } else {
        where.Fail(fmt::format("'{}' is not a note length, a mark or a phrase", word));
    }
}

void PathWriter::Finish(const Statement& where) {
    if (floor_ == 1) where.Fail(fmt::format("{} has no notes", level_.name));
    if (twirl_ || midSpin_) where.Fail(fmt::format("{} ends with a mark that no note follows", level_.name));
    level_.labels["end"] = {floor_};
}

void PathWriter::Note(std::string_view length, const Statement& where) {
    const double sweep = where.ToNumber(length) * planetSpeed_ * DEGREES_PER_BEAT;
    if (!HasTile(sweep)) {
        where.Fail(
            fmt::format("floor {}: no floor fits a note of {} at x{:.4g}. Length times speed must be a number of "
                        "twelfths up to 2, or 3/5, 7/5, 5/7 or 9/7",
                        floor_, length, planetSpeed_));
    }
    WriteMarks();
    // From heading 90, turning clockwise, a note of 1/2 gives 90 + 180 + 90 = 360, which is up.
    WriteFloor(heading_ + 180 + (clockwise_ ? sweep : -sweep));
}

void PathWriter::RawCharacters(std::string_view characters, const Statement& where) {
    if (characters.empty() || !Path::BeginsFloor(characters.front())) where.Fail("raw= must begin with a floor");
    WriteMarks();
    // Taken after the marks are written, so that the ratio below holds just the modifiers among
    // the raw characters.
    const float speedBefore = level_.LayOut(1).back().speed;
    level_.path += characters;
    const std::vector<PathFloor> floors = level_.LayOut(1);
    floor_ = static_cast<int>(floors.size()) - 1;
    heading_ = Wrapped(floors.back().entryangle * 180 / std::numbers::pi + 180);
    clockwise_ = !floors.back().isCCW;
    planetSpeed_ *= floors.back().speed / speedBefore;
    floorSpeed_ = planetSpeed_ * tempo_;
}

// A mid-spin floor is left at once, so the other marks go on the floor after it.
void PathWriter::WriteMarks() {
    if (std::exchange(midSpin_, false)) {
        level_.path += Path::MID_SPIN;
        heading_ = Wrapped(heading_ + 180);
        ++floor_;
    }
    WriteSpeed();
    if (std::exchange(twirl_, false)) {
        level_.path += Path::TWIRL;
        clockwise_ = !clockwise_;
    }
}

void PathWriter::WriteSpeed() {
    const double speed = planetSpeed_ * tempo_;
    // The factor is against the speed last written, not the level's: x2 and then x3 gives 2 and
    // then 1.5.
    const double factor = speed / std::exchange(floorSpeed_, speed);
    if (const auto modifier = Path::SpeedModifier(factor)) {
        level_.path += *modifier;
    } else if (std::abs(factor - 1) > 1e-6) {
        level_.speedChanges.push_back({floor_, factor});
    }
}

void PathWriter::WriteFloor(double heading) {
    const bool fullTurn = std::abs(std::remainder(heading - heading_ - 180, 360)) < TOLERANCE_DEGREES;
    heading_ = Wrapped(heading);
    ++floor_;
    // 90 - heading_ turns degrees clockwise from up into degrees counter-clockwise from right: up
    // goes from 0 to 90.
    if (const auto letter = Path::DirectionAt(90 - heading_)) {
        level_.path += *letter;
    } else {
        // Rounding an absolute angle could turn a full turn into none.
        level_.path += fullTurn ? "[*0]" : fmt::format("[{:.8g}]", heading_);
    }
}

}  // namespace twofold
