// Small behaviours that a scene adds to change how the whole game runs.
#pragma once

#include "platform/scene/Behaviour.h"

namespace twofold {

// In the web build Q and Escape lead back to the intro scene.
class scrTempEscToQuit final : public Behaviour {
    void OnLateUpdate() override;
};

// Holds the time scale at its own value.
class TimeScale final : public Behaviour {
public:
    float m_timeScale = 1;

private:
    void OnUpdate() override;
};

// Limits the game to 60 frames a second.
class FrameRate final : public Behaviour {
    void OnStart() override;
};

}  // namespace twofold
