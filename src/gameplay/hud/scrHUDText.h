// Gives a HUD text the world's text colour, and hides it when the HUD is switched off.
#pragma once

#include "platform/scene/Behaviour.h"

namespace twofold {

namespace ui {
class Text;
}

class scrHUDText final : public Behaviour {
public:
    bool isTitle = false;

private:
    void OnWake() override;
    void OnUpdate() override;

    Handle<ui::Text> gui_;
};

}  // namespace twofold
