/*
 * Colours the two halves of the logo after the players' saved planet colours and moves the planets
 * that circle it. UpdateColors loads a colour for each side, maps special looks to logo shades and
 * hands it to ColorLogo, which sets a still tint or starts a looping rainbow. LogoPlanet runs on
 * its own and takes its colour from its trail.
 */
#include "menus/widgets/scrLogoText.h"

#include "foundation/PlanetLooks.h"
#include "foundation/save/Persistence.h"
#include "foundation/strings/JXString.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/graphics/Graphic.h"

namespace twofold {
namespace {

constexpr float SOFT_SATURATION = 0.6f;
constexpr float RAINBOW_SECONDS = 5;
constexpr float RAINBOW_FIRST_HUE = 0.1f;
// Half a turn in two bars of the menu's music.
constexpr float ORBIT_DEGREES_PER_SECOND = -37.5f;

// The saved look on the left, the logo's shade on the right. A look is matched by equality, so the
// left side must be the very constant that is saved.
constexpr std::pair<Color, Color> LOGO_COLOR_OF_LOOK[] = {
    {PlanetLooks::goldColor, {1, 0.8078431f, 0.1607843f}},
    {PlanetLooks::transBlueColor, {0.3607843f, 0.7882353f, 0.9294118f}},
    {PlanetLooks::transPinkColor, {0.9568627f, 0.6431373f, 0.7098039f}},
    {PlanetLooks::nbYellowColor, {0.996f, 0.953f, 0.18f}},
    {PlanetLooks::nbPurpleColor, {0.612f, 0.345f, 0.82f}},
};

void Tint(ui::Graphic& image, Hsv color) {
    // Keeps the image's own alpha, so a faint light stays faint whatever its hue.
    image.color = Color::FromHsv(color).WithAlpha(image.color.a);
}

}  // namespace

bool scrLogoText::LanguageIsChinese() {
    using enum SystemLanguage;
    const SystemLanguage language = JXString::language();
    return language == Chinese || language == ChineseSimplified || language == ChineseTraditional;
}

void scrLogoText::OnWake() {
    // The logo made for the current language registers itself. One for the other script is still
    // coloured, but not reachable through instance.
    if (logoIsChinese == LanguageIsChinese()) {
        instance = this;
        Singletons::logo.Fill(*this);
    }
    UpdateColors();
}

void scrLogoText::UpdateColors() {
    for (const bool isRed : {false, true}) ColorLogo(LoadLogoColor(isRed), isRed);
}

Color scrLogoText::LoadLogoColor(bool isRed) {
    const Color saved = Persistence::GetPlayerColor(isRed);
    for (const auto& [look, color] : LOGO_COLOR_OF_LOOK) {
        if (saved == look) return color;
    }
    // Other colours pass unchanged, including the rainbow marker that ColorLogo tests for.
    return saved;
}

void scrLogoText::ColorLogo(Color color, bool isRed) {
    Hsv soft = color.ToHsv();
    // Softens still colours: a saturation of 0.5 becomes 0.3.
    soft.saturation *= SOFT_SATURATION;
    for (const Handle<ui::Graphic>& image : {isRed ? redImage : blueImage, isRed ? redLight : blueLight}) {
        // A rainbow started earlier loops without end and would paint over the new colour.
        Tweens::KillOwnedBy(*image);
        // Compares the colour as loaded, since the softened one would no longer equal the marker.
        if (color == PlanetLooks::rainbowColor) {
            MakeRainbow(*image);
        } else {
            Tint(*image, soft);
        }
    }
}

Tween scrLogoText::MakeRainbow(ui::Graphic& image) {
    // The first hue shifts the cycle, and wrapping keeps it in range: a turn of 0.95 gives 1.05
    // and so 0.05.
    const auto show = [&image](float turn) { Tint(image, {Wrap(turn + RAINBOW_FIRST_HUE, 1), 1, 1}); };
    // Unscaled, so the colours keep moving when game time is slowed or stopped. The tween belongs
    // to the image, which is how ColorLogo finds it to end it.
    return Tweens::Progress(image, RAINBOW_SECONDS, show).Eased(Ease::Linear).Looping().Unscaled();
}

void LogoPlanet::OnUpdate() {
    seconds_ += Time::delta();
    // The angle comes from the total time, not from the last angle: after 4.8 seconds it is
    // startDegrees - 180.
    trail->transform().SetLocalRotation(startDegrees + ORBIT_DEGREES_PER_SECOND * seconds_);
    // Must follow the rotation, because the ball is placed at radius along the trail's turned x
    // axis.
    ball->transform().SetPosition(trail->transform().ToWorld({radius, 0, 0}));
    // The ball is opaque even where its trail is translucent.
    ball->color = trail->color.WithAlpha(1);
}

}  // namespace twofold
