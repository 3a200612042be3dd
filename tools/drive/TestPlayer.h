// A player with perfect timing, who presses a real key in the frame nearest to each floor's time. It only reads the
// game's state. What cannot be done within a generous wait throws.
#pragma once

#include "drive/Driver.h"

namespace twofold {

class TestPlayer {
public:
    explicit TestPlayer(Driver& game) : game_(game) {}

    // Waits for a level that asks for the first press.
    void WaitForPrompt();
    // Gives that press, and waits until the song is scheduled.
    void Begin();

    // Runs one frame in which the key goes down and up.
    void Press();
    // Stops so that the next frame is the one nearest to that song position.
    void WaitUntil(double songPosition);
    // One press, `lateSeconds` of real time after the next floor is due; mid-spin floors pass by themselves.
    void TapNextFloor(double lateSeconds = 0);

    // These return false when the run is lost on the way.
    bool PlayTo(int floor, double lateSeconds = 0);
    bool PlayToEnd(double lateSeconds = 0);

    Key key = Key::Space;

private:
    void WaitFor(std::string_view what, const std::function<bool()>& done, double seconds = 20);

    Driver& game_;
};

}  // namespace twofold
