// The entries of the pause menu: the tiles of its main page and the rows of its settings page. They move on unscaled
// time, since the game stands still behind them.
#pragma once

#include <vector>

#include "foundation/SharedEnums.h"
#include "menus/pause/SettingValues.h"
#include "platform/math/Color.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Element.h"

namespace twofold {

class PauseMenu;

namespace ui {
class Button;
class Image;
class Panel;
class Text;
}  // namespace ui

class GeneralPauseButton : public ui::Element {
public:
    virtual void SetFocus(bool focus) = 0;
    // A click or a tap on it.
    virtual void Select() = 0;

    Handle<PauseMenu> pauseMenu;
    // Its place on the page being shown.
    int index = 0;

    Handle<ui::Panel> fill;
    // The frame.
    Handle<ui::Panel> rectangle;
    Handle<ui::Image> icon;
    Handle<ui::Text> label;
};

class PauseButton final : public GeneralPauseButton {
public:
    enum class Action { Continue, Previous, Next, Settings, Calibration, LoadLevel, LevelEditor, Quit };

    // The anchored y at which the label rests.
    static constexpr float LABEL_Y = -112;

    void SetFocus(bool focus) override;
    void Select() override;
    // The flash that confirms a choice.
    void ShowAsSelected();

    Action action = Action::Continue;

private:
    void OnUpdate() override;
    void Tint(Color labelColor, Color iconColor, Color frameColor) const;

    bool focused_ = false;
    Tween flash_;
};

class PauseArrowButton final : public GeneralPauseButton {
public:
    void SetFocus(bool focus) override;
    void Select() override;
    void PlayArrowAnimation(bool isRight) const;
    bool IsListed() const;

    Setting setting = Setting::Volume;
    std::vector<Platform> excludePlatforms;
    Handle<ui::Text> valueLabel;
    // Empty in a row that has no value.
    Handle<ui::Button> leftArrow;
    Handle<ui::Button> rightArrow;
};

}  // namespace twofold
