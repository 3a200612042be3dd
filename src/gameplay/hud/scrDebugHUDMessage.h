// A line of the HUD for notes to the developer, each fading out over 50 frames.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Behaviour.h"

namespace twofold {

namespace ui {
class Text;
}

class scrDebugHUDMessage final : public Behaviour {
public:
    static void Log(std::string message);
    static void LogBool(bool value, std::string_view name);

private:
    void OnStart() override;
    void OnUpdate() override;

    // Both carry over to the next scene.
    static inline float alpha_ = 1;
    static inline std::string logtext_;

    Handle<ui::Text> txt_;
};

}  // namespace twofold
