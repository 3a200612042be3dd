// The notice that slides in when the audio output has changed, naming it and saying whether its timing can be trusted.
#pragma once

#include "foundation/KRVBase.h"

namespace twofold {

namespace ui {
class Box;
class Text;
}  // namespace ui

class Notification final : public KRVBase {
public:
    // The scene's notice, made from its template on first use.
    static Notification& instance();

    // Shows the current preset.
    void Show();
    // A tap on the notice: calibration when the preset shown was not confident, else the settings page.
    void MoreInfo();

    // Pinned to the left edge of the screen by its own left edge.
    Handle<ui::Box> bar;
    Handle<ui::Text> text;

private:
    void OnWake() override;

    bool tapOpensCalibration_ = false;
};

}  // namespace twofold
