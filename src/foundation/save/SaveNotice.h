// Tells the player, over whatever scene is showing, that progress could not be saved and why: once when saving starts
// to fail, and again only after a save has worked.
#pragma once

#include <string_view>

#include "platform/scene/Behaviour.h"

namespace twofold {

namespace ui {
class Box;
class Group;
class Text;
}  // namespace ui

// On an object kept across loads. It keeps its own real time, because every change of scene kills all tweens, and one
// often follows a save at once.
class SaveNotice final : public Behaviour {
public:
    static constexpr float ENTRY_SECONDS = 0.4f;
    // Long enough to read both lines in any language.
    static constexpr float STAY_SECONDS = 6;
    static constexpr float EXIT_SECONDS = 0.5f;

    // Inactive at rest. The group fades it.
    Handle<ui::Box> card;
    // The card's anchored height as it starts to come in, and once it is in.
    float hiddenY = 0;
    float shownY = 0;
    Handle<ui::Group> fade;
    Handle<ui::Text> headline;
    Handle<ui::Text> reason;

private:
    bool IsShowing() const;
    void OnUpdate() override;
    void Show(std::string_view why);
    void Place() const;

    float secondsShown_ = 0;
};

}  // namespace twofold
