// The lo-fi build has no pause menu. This shows a notice instead, and takes the keys that go on or leave.
#pragma once

#include "foundation/KRVBase.h"

namespace twofold {

class BarePause final : public KRVBase {
public:
    Handle<SceneObject> notice;

private:
    // Late, so that the controller does not see the key that ends the pause.
    void OnLateUpdate() override;
};

}  // namespace twofold
