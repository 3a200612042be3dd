// The little metronome that plays the level for its author. It is the auto-play switch, and its face tells how that
// goes.
#pragma once

#include <optional>

#include "foundation/KRVBase.h"
#include "platform/system/EnumNames.h"

namespace twofold {

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

// Each is a drawing in assets/art/editor/mascot.
TWOFOLD_NAMED_ENUM(MascotFace, AutoOff, AutoOn, AutoLeft, AutoRight, AutoOffLeft, AutoOffRight, AutoMiss, AutoNervousOn,
                   AutoNervousOff, AutoPet);

class Mascot final : public KRVBase {
public:
    void ToggleAuto();
    // For half a beat, on every hit.
    void Blink();
    void Fail();

    MascotFace face() const;

    bool autoFailed = false;

    // Set by the scene.
    Handle<ui::Button> buttonAuto;
    Handle<ui::Image> autoImage;
    Handle<ui::Text> caption;

private:
    void OnLateUpdate() override;

    void UpdatePetting();

    MascotFace blinkFace_ = MascotFace::AutoOff;
    float blinkSecondsLeft_ = 0;
    float autoPetTime_ = 0;
    Vec2 lastMousePosition_{0};
    std::optional<MascotFace> shownFace_;
};

}  // namespace twofold
