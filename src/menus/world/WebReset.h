// The browser build's highest level on its intro scene, and the key that erases it.
#pragma once

#include "platform/scene/Behaviour.h"

namespace twofold {

// Erases the progress when R has been held for long enough.
class scrSaveLoader final : public Behaviour {
public:
    enum class Warning { Idle, Holding, AboutToErase };

    static void ClearData();

    Warning clearwarning = Warning::Idle;

private:
    void OnUpdate() override;

    float cleartimer_ = 0;
};

// Writes the highest level, or the loader's warning, into the text on its object.
class scrMaxLevelTracker final : public Behaviour {
public:
    Handle<scrSaveLoader> loader;

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace twofold
