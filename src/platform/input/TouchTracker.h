// Turns fingers going down, moving and lifting into the touches that each frame sees.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/input/Input.h"

namespace twofold {

class TouchTracker {
public:
    void BeginFrame();
    void Apply(const FingerEvent& event);

    std::span<const Touch> touches() const { return touches_; }

private:
    struct Finger {
        std::int64_t id = 0;
        bool lifted = false;
        Vec2 position{0};
    };

    int FreeId() const;
    void Follow(std::size_t index);

    // Side by side, so that the touches can be handed out as they are.
    std::vector<Touch> touches_;
    std::vector<Finger> fingers_;
};

}  // namespace twofold
