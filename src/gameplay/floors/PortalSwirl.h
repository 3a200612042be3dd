// One turning layer of a portal's animation. It is drawn just above the floor that it lies on.
#pragma once

#include "platform/scene/Behaviour.h"

namespace twofold {

class PortalSwirl final : public Behaviour {
public:
    explicit PortalSwirl(float degreesPerSecond) : degreesPerSecond_(degreesPerSecond) {}

private:
    void OnUpdate() override;

    float degreesPerSecond_;
};

}  // namespace twofold
