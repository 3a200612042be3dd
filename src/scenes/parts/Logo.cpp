#include "scenes/parts/Logo.h"

#include "foundation/look/Widgets.h"
#include "foundation/strings/JXString.h"
#include "menus/widgets/scrLogoText.h"
#include "platform/render/Art.h"
#include "platform/render/SpriteRenderer.h"

namespace twofold {
namespace {

constexpr float ORBIT_RADIUS = 420;
constexpr float ORBIT_FLATTENING = 0.27f;
constexpr float ORBIT_TILT_DEGREES = 4;
constexpr float PLANET_SIZE = 132;
constexpr int WORD_SIZE = 88;
// Enlarged, which moves the observatory aside and leaves the middle of the screen to the menu.
constexpr float LAND_SCALE = 1.25f;
constexpr float SKY_Y = -0.45f;

// Returns its trail.
ui::Graphic& AddPlanet(ui::Box& logo, ui::Box& orbit, float startDegrees) {
    auto& trail = orbit.CreateChild("Trail").Add<ui::Image>(Art::Get("logo/trail"));
    trail.UseSpriteSize();
    // The drawing is a quarter of the circle, with the centre near its bottom left.
    trail.box().SetPivot(trail.sprite.shape().pivot);

    ui::Box& ball = logo.CreateChild("Planet").SetSize(Vec2(PLANET_SIZE));
    auto& planet = ball.Add<LogoPlanet>();
    planet.ball = ball.Add<ui::Image>(Art::Get("logo/planet"));
    ball.Add<ui::Image>(Art::Get("logo/shine"));
    planet.trail = trail;
    planet.radius = ORBIT_RADIUS;
    planet.startDegrees = startDegrees;
    return trail;
}

ui::Graphic& AddWord(ui::RowLayout& words, std::string_view key) {
    ui::Text& word = look::Label(words, JXString::Get(key), {WORD_SIZE});
    word.font = Font::Get({.family = FontFamilies::ROUNDED, .weight = 700});
    // A planet may be as dark as the sky.
    word.outline = {.color = look::TEXT.WithAlpha(0.85f), .width = 1.2f};
    word.shadow = {.color = look::SHADOW, .offset = {0, -4}};
    return word;
}

void AddBackdrop(std::string_view art, int layer, int order, float y, float scale) {
    SceneObject& object = SceneObject::Create(std::string(art));
    object.layer = layer;
    object.SetPosition(Vec2(0, y));
    object.SetLocalScale(scale);
    object.Add<SpriteRenderer>(Art::Get(art)).sortingOrder = order;
}

}  // namespace

ui::Box& BuildLogo(SceneObject& parent) {
    const WakeLater untilWired;
    ui::Box& box = ui::Box::Create("Logo", parent).SetSize(LOGO_SIZE);
    auto& logo = box.Add<scrLogoText>();
    // The words come from the string table, so one logo serves every language.
    logo.logoIsChinese = scrLogoText::LanguageIsChinese();

    ui::Box& tilt = box.CreateChild("Tilt");
    tilt.transform().SetLocalRotation(ORBIT_TILT_DEGREES);
    tilt.CreateChild("Line").Add<ui::Image>(Art::Get("logo/orbit")).UseSpriteSize();
    ui::Box& orbit = tilt.CreateChild("Orbit");
    orbit.transform().SetLocalScale(Vec2(1, ORBIT_FLATTENING));

    ui::RowLayout& words = look::Row(box, ui::At::Centre, 3 * look::GAP);
    logo.redImage = AddWord(words, "logo.red");
    logo.blueImage = AddWord(words, "logo.blue");
    logo.redLight = AddPlanet(box, orbit, 170);
    logo.blueLight = AddPlanet(box, orbit, -10);
    return box;
}

// Two drawings, because the sky's soft light is slow to rasterise and needs few pixels.
void BuildNightSky(int layer) {
    AddBackdrop("splash/sky", layer, -3, SKY_Y, 1);
    AddBackdrop("splash/observatory", layer, -1, 0, LAND_SCALE);
}

}  // namespace twofold
