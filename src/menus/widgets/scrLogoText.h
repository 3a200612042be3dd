// Tints the logo's two halves with the planets' saved colours.
#pragma once

#include "gameplay/PlayRoles.h"
#include "platform/math/Color.h"
#include "platform/scene/Behaviour.h"
#include "platform/tween/Tween.h"

namespace twofold {

namespace ui {
class Graphic;
}

class scrLogoText final : public Behaviour, public LogoRole {
public:
    // The logo that is drawn for the current language.
    static inline Handle<scrLogoText> instance;

    static bool LanguageIsChinese();
    static Color LoadLogoColor(bool isRed);
    static Tween MakeRainbow(ui::Graphic& image);

    void UpdateColors() override;
    void ColorLogo(Color color, bool isRed);

    Handle<ui::Graphic> redImage;
    Handle<ui::Graphic> redLight;
    Handle<ui::Graphic> blueImage;
    Handle<ui::Graphic> blueLight;
    bool logoIsChinese = false;

private:
    void OnWake() override;
};

// Carries one of the logo's planets round its orbit, ahead of the trail whose colour it takes.
class LogoPlanet final : public Behaviour {
public:
    // It turns about the orbit's centre, in a parent that flattens the circle.
    Handle<ui::Graphic> trail;
    Handle<ui::Graphic> ball;
    float radius = 1;
    float startDegrees = 0;

private:
    void OnUpdate() override;

    float seconds_ = 0;
};

}  // namespace twofold
