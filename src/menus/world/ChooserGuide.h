// Beside a scrSetPortalToLevel: says what its world is or how it is earned, and chooses the world just played again.
#pragma once

#include "effects/ffxBase.h"

namespace twofold {

namespace ui {
class Text;
}

class ChooserGuide final : public ffxBase {
public:
    void doEffect() override;

    Handle<ui::Text> caption;
    Handle<SceneObject> padlock;

private:
    // The chooser and the portals have started by the first late update.
    void OnLateUpdate() override;

    bool greeted_ = false;
};

}  // namespace twofold
