// Turns a game pad's direction pad into presses.
#pragma once

#include "foundation/UpdateOrder.h"
#include "platform/scene/Behaviour.h"

namespace twofold {

class scrDpadInputChecker final : public Behaviour {
public:
    // True in the frame in which the pad leaves its rest.
    bool anyDirDown = false;

private:
    int updateOrder() const override { return UpdateOrder::INPUT_READERS; }
    void OnUpdate() override;

    bool lastHeldDown_ = false;
};

}  // namespace twofold
