// A careless player with no aim: random keys, clicks, drags, wheel turns and typing, weighted so that it gets about.
// It presses what is on screen more often than empty space, plays a few floors well now and then, and when it has
// been stuck in one place for long it goes somewhere else, as a bored player would.
#pragma once

#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "drive/Driver.h"

namespace twofold {

class Wanderer {
public:
    // `files` are what it answers file dialogs with, now and then.
    Wanderer(Driver& game, unsigned seed, std::vector<std::filesystem::path> files);

    // One action, and the frames it takes.
    void Act();
    // Lets go of every key it holds.
    void LetGo();

    // Where the build's players choose a world.
    static std::string_view HomeScene();

    // Simulated seconds since the scene last changed.
    double secondsInScene() const;
    // Leaves for a random place: the menu most often.
    void Travel();

    bool Chance(double probability) { return std::bernoulli_distribution(probability)(random_); }

private:
    std::size_t Below(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_); }
    Vec2 Anywhere();
    void ClickSomeText();
    void ClickAnywhere(Key button);
    void Drag();
    void PressSomeKey();
    void TypeSomething();
    void PlaySomeFloors();
    void Hold(Key key);
    void Wait();

    Driver& game_;
    std::mt19937_64 random_;
    std::vector<std::filesystem::path> files_;
    std::vector<std::string> places_;
    std::set<Key> held_;
    std::string scene_;
    double sceneSince_ = 0;
};

}  // namespace twofold
