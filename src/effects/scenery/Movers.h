// Behaviours that move, turn or size their object by themselves.
#pragma once

#include <optional>

#include "foundation/KRVBase.h"

namespace twofold {

// Bobs up and down, as far as the song advances.
class scrGfxFloat : public KRVBase {
public:
    float amplitude = 1;
    bool useLocalPos = false;

private:
    void OnStart() override;
    void OnUpdate() override;

    double phase_ = 0;
    float restY_ = 0;
};

// Bobs `distance` above and below its place, in unscaled time.
class scrFloatTween : public KRVBase {
public:
    float distance = 0;
    float duration = 0;  // seconds each way

private:
    void OnStart() override;
};

// Travels along its own axes at the song's pitch.
class scrMove : public KRVBase {
public:
    Vec2 velocity{0};
    float delay = 0;  // seconds
    bool waitTillSongStarts = false;
    // After a failure it slows down and turns back.
    bool decelerateOnFail = false;

private:
    void OnUpdate() override;
    void Decelerate(float pitch);

    std::optional<double> readySince_;
    float speedFactor_ = 1;
};

class scrRotate : public Behaviour {
public:
    float degreesPerSecond = 0;

private:
    void OnUpdate() override;
};

class scrRotateOnAprilFools : public KRVBase {
private:
    void OnWake() override;
};

// Stays with the play camera and slides sideways. Sliding left, it jumps back after one width.
class scrScroller : public KRVBase {
public:
    float scrollspeed = 0;
    float jumpOffset = 0;  // the width; 0 takes the sprite's

private:
    void OnStart() override;
    void OnLateUpdate() override;
    int updateOrder() const override;

    Vec3 origin_{0};
    float width_ = 0;
    float scrolled_ = 0;
};

// Stays upright however its parent turns.
class scrIconOrient : public Behaviour {
private:
    void OnLateUpdate() override;
};

// Gives the camera on its object the play camera's size.
class scrMatchCameraSize : public Behaviour {
private:
    void OnLateUpdate() override;
    int updateOrder() const override;
};

// Enlarges a painting so that it fills a screen that is wider than itself.
class PaintingStretch : public Component {
private:
    void OnWake() override;
};

}  // namespace twofold
