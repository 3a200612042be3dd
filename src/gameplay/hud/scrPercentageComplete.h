// Tells, after a fail, how much of the level was played.
#pragma once

#include <string>

#include "platform/scene/Behaviour.h"

namespace twofold {

class scrPercentageComplete final : public Behaviour {
public:
    void UpdatePercent();
    // Takes the place of the completion from now on.
    void ShowMessage(std::string message);

private:
    void Write(std::string text) const;

    bool custommessage_ = false;
};

}  // namespace twofold
