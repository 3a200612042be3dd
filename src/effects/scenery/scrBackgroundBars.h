// The row of bars behind the track. They jump with the music, the higher the fuller the fail meter is, and flash on
// every hit and miss.
#pragma once

#include <vector>

#include "foundation/KRVBase.h"
#include "platform/math/Color.h"

namespace twofold {

class Renderer;
class scrBackgroundBars;

// One bar, on an object with a renderer somewhere below the set.
class scrBgbar final : public KRVBase {
public:
    void Flash(Color start, Color end);

    int index = 0;  // its bin of the song's spectrum
    float heightMultiplier = 1000;
    Color colorStart = Colors::White;
    Color colorEnd = Colors::Clear;
    float colortimer = 0;
    float colorduration = 0.4f;

private:
    void OnStart() override;
    void OnUpdate() override;

    Vec3 oriscale_{1};
    Handle<Renderer> renderer_;
};

class scrBackgroundBars final : public KRVBase {
public:
    enum class BarStatus { idle, hit, miss, special };

    void Flash(BarStatus status);
    void Damage() { Flash(BarStatus::miss); }
    // From 0 to 10 as the fail meter fills.
    static float GetFailMultiplier();

    std::vector<Handle<scrBgbar>> arrBgbars;
    int indexMultiplier = 1;  // spectrum bins from one bar to the next
    float heightMultiplier = 1;
    float firstBarMultiplier = 1;

private:
    void OnStart() override;
};

}  // namespace twofold
