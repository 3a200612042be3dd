// Stands in for the play controller and the phone menu, which live on higher floors.
#pragma once

#include "foundation/KRVBase.h"

namespace twofold::test {

// The public fields are both script and record: a test sets the level, speed, pause or button and
// reads back the caption or the number of restarts.
class FakeController final : public KRVBase, public PlayRole, public MenuButtonsRole {
public:
    static FakeController& Create() { return SceneObject::Create("Controller").Add<FakeController>(); }

    // Creating the object is enough to make the code under test find a play controller and menu
    // buttons, because it fills both slots itself.
    FakeController() {
        Singletons::play.Fill(*this);
        Singletons::menuButtons.Fill(*this);
    }

    std::string CurrentLevelName() const override { return level; }
    // Gives the part before the dash, so "1-X" becomes "1". Without a dash the whole name is
    // returned.
    std::string CurrentWorldKey() const override { return level.substr(0, level.find('-')); }
    float DebugSpeed() const override { return speed; }
    void SetDebugSpeed(float factor) override { speed = factor; }
    bool IsPauseMenuShown() const override { return paused; }
    void OpenSettingsPage() override { paused = true; }
    void ShowInCaption(std::string_view text) override { caption = text; }
    void Restart() override { ++restarts; }
    bool LeftButtonWentDown() const override { return button == -1; }
    bool RightButtonWentDown() const override { return button == 1; }

    std::string level = "1-1";
    std::string caption;
    float speed = 1;
    bool paused = false;
    int restarts = 0;
    // -1 is the left button, 1 the right and 0 none. The value holds until a test changes it, not
    // just for one frame.
    int button = 0;
};

}  // namespace twofold::test
