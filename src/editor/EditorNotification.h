// A line of news that slides in from the left edge, waits, and slides out again.
// It keeps its own real time, because every return to editing kills all tweens.
#pragma once

#include <string_view>

#include "platform/scene/Behaviour.h"

namespace twofold {

namespace ui {
class Text;
}

// On the box that slides, which is anchored by its centre to the left edge and inactive at rest.
class EditorNotification final : public Behaviour {
public:
    // So that it is out of sight at rest.
    static constexpr float WIDTH = 264;

    // Dropped while another is showing.
    void Show(std::string_view news);
    bool IsShowing(std::string_view news) const;

    Handle<ui::Text> text;

private:
    void OnUpdate() override;

    float secondsShown_ = 0;
};

}  // namespace twofold
