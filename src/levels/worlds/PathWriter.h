// Derives a level's path from its rhythm: every note is a floor, turned so that the planet needs the note's length to
// get round it.
#pragma once

#include <string_view>

#include "levels/worlds/World.h"

namespace twofold {

class PathWriter {
public:
    explicit PathWriter(WorldLevel& level);

    void BeginSection(const Statement& section);
    // A note length, a mark, or raw path characters.
    void Write(std::string_view word, const Statement& where);
    void Finish(const Statement& where);

private:
    void Note(std::string_view length, const Statement& where);
    void RawCharacters(std::string_view characters, const Statement& where);
    void WriteMarks();
    void WriteSpeed();
    void WriteFloor(double heading);

    WorldLevel& level_;
    int floor_ = 1;        // the last one written, on which the next note is tapped
    double heading_ = 90;  // into that floor, in degrees clockwise from up
    bool clockwise_ = true;
    double floorSpeed_ = 1;

    // What the marks since the last note ask for.
    double planetSpeed_ = 1;
    double tempo_ = 1;
    bool twirl_ = false;
    bool midSpin_ = false;
};

}  // namespace twofold
