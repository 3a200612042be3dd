/*
 * Builds a world's portal around its picture, and a plainer round window for custom levels.
 * BuildPortal creates the scrPortal, and the helpers then fill in its links one group at a time.
 * Sparks, lanterns and padlock hang under the picture, so that sprite has to come before them.
 * Name, ribbon, statistics and button sit on a canvas in the world, where lengths are divided by
 * MENU_UNIT to become interface units.
 */
#include "scenes/parts/Portal.h"

#include "foundation/look/Widgets.h"
#include "foundation/strings/JXString.h"
#include "menus/portals/PortalCompanions.h"
#include "menus/portals/WorldPictures.h"
#include "menus/portals/WorldStats.h"
#include "menus/portals/scrPortal.h"
#include "platform/render/Art.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/particles/ParticleSystem.h"

namespace twofold {
namespace {

enum Order { SPARKS = 10, LANTERN_LIGHT, LANTERN, PICTURE, TRIM, PADLOCK, TEXTS = 20 };

constexpr float DIAMETER = 4.8f;
// Heights here are world units from the picture's centre. This one places both the sign and the
// name on it, which therefore move together: on the canvas it becomes 3.2 / (10 / 720) = 230.4.
constexpr float SIGN_Y = 3.2f;
constexpr float RIBBON_Y = -1.9f;
constexpr float LANTERNS_Y = -2.2f;
constexpr float LANTERNS_SCALE = 0.62f;
constexpr float STATS_Y = -4.05f;
// The button's size before scaling; AddTexts enlarges it to the portal's diameter.
constexpr float BUTTON_UNITS = 30;
// The statistics are set in a font of size 2, which this enlarges.
constexpr float STATS_SCALE = 10.4f;

SpriteRenderer& AddSprite(SceneObject& parent, std::string name, Sprite sprite, Order order, float y = 0) {
    SceneObject& object = parent.CreateChild(std::move(name));
    object.SetLocalPosition(Vec2(0, y));
    auto& renderer = object.Add<SpriteRenderer>(std::move(sprite));
    renderer.sortingOrder = order;
    return renderer;
}

// Prewarmed, so the ring is already populated when the portal first shows. 9 a second for at most
// 2.4 seconds means about 21 sparks at once.
void AddSparks(scrPortal& portal) {
    auto& sparks = portal.sprPortal->object().CreateChild("Border").Add<ParticleSystem>(
        ParticleSettings{.sprite = Art::Get("planets/spark"),
                         .prewarm = true,
                         .ratePerSecond = 9,
                         .shape = EmitterShape::Ring,
                         .shapeSize = Vec2(DIAMETER),
                         .lifetimeSeconds = {1.4f, 2.4f},
                         .startSpeed = {0.12f, 0.32f},
                         .startSize = {0.12f, 0.26f},
                         .startColor = look::ACCENT,
                         .otherStartColor = look::TEXT,
                         .sizeOverLifetime = {{0, 0}, {0.3f, 1}, {1, 0}}});
    sparks.sortingOrder = SPARKS;
    portal.borderParticles.emplace_back(sparks);
}

// Chains and lock share one container, so a single switch shows or hides both. It starts hidden.
void AddPadlock(scrPortal& portal) {
    SceneObject& padlock = portal.sprPortal->object().CreateChild("Padlock");
    portal.padlockContainer = padlock;
    portal.padlock1 = AddSprite(padlock, "Chains", Art::Get("portals/chains"), TRIM);
    portal.padlock2 = AddSprite(padlock, "Lock", Art::Get("portals/padlock"), PADLOCK);
    padlock.SetActive(false);
}

// World "1" looks up "world1.name". Without such a text no ribbon is made and `canvasGroup` is
// left as it was, so code that uses it has to allow for that.
void AddRibbon(scrPortal& portal, ui::Canvas& canvas) {
    bool named = false;
    const std::string name = JXString::GetWithCheck("world" + portal.world + ".name", named);
    if (!named) return;
    ui::RowLayout& ribbon = look::Row(canvas, ui::At::Centre);
    ribbon.padding = {3 * look::GAP, 0};
    auto& surface =
        ribbon.box().SetHeight(44).SetAnchoredY(RIBBON_Y / MENU_UNIT).Add<ui::Panel>(look::PANEL, ui::Panel::PILL);
    surface.borderWidth = 2;
    surface.borderColor = Color::Rgb(0xC99A52);
    look::Label(ribbon, name, look::HEADING);
    portal.canvasGroup = ribbon.box().Add<ui::Group>();
}

void AddStats(scrPortal& portal, ui::Canvas& canvas) {
    ui::Box& group = canvas.box().CreateChild("Stats").SetAnchoredY(STATS_Y / MENU_UNIT);
    portal.stats = group.Add<ui::Group>();
    // Present but fully transparent at first; raising the group's alpha reveals the statistics.
    portal.stats->alpha = 0;

    // So high that moving it by its height takes it off the screen.
    auto& text = group.CreateChild("Text").SetSize({90, 24}).Add<ui::Text>();
    // With the scale below, size 2 reads as 20.8 interface units before the language's factor, and
    // the box of 90 by 24 becomes 936 by 249.6. The outline's width is enlarged in the same way.
    text.fontSize = 2;
    text.outline = {.color = look::TRACK_EDGE, .width = 0.16f};
    // A size this small cannot take the language's factor without being rounded back.
    text.transform().SetLocalScale(STATS_SCALE * JXString::fontData().fontScale);
    text.object().Add<scrMenuWorldStatsText>();
    portal.statsText = text;
}

// The canvas spans the portal's diameter, 4.8 / (10 / 720) = 345.6 units, and its order puts the
// texts in front of all the sprites. Needs `portal.world`, which AddRibbon reads.
void AddTexts(scrPortal& portal) {
    ui::Canvas& canvas = ui::Canvas::CreateInWorld("Texts", Vec2(DIAMETER / MENU_UNIT), MENU_UNIT, &portal.object());
    canvas.sortingOrder = TEXTS;

    portal.worldName =
        canvas.box().CreateChild("Name").SetSize({240, 72}).SetAnchoredY(SIGN_Y / MENU_UNIT).Add<ui::Text>();
    portal.worldName->fontSize = 28;
    portal.worldName->fontStyle = FontStyle::Bold;
    portal.worldName->lineSpacing = 0.9f;
    portal.worldName->color = look::TEXT;
    AddRibbon(portal, canvas);
    AddStats(portal, canvas);

    portal.backText = look::Label(canvas, JXString::Get("levelSelect.back"), look::TITLE, TextAlign::Centre);
    portal.backText->outline = {.color = look::TRACK_EDGE, .width = 3};
    // Hidden until the portal is to serve as the way back.
    portal.backText->object().SetActive(false);

    ui::Box& target = canvas.box().CreateChild("Button").SetSize(Vec2(BUTTON_UNITS));
    // Gives a scale of 11.52, and 30 * 11.52 = 345.6 units, so the clickable box is as wide as the
    // portal.
    target.transform().SetLocalScale(DIAMETER / MENU_UNIT / BUTTON_UNITS);
    portal.button = target.Add<ui::Button>();
    // A sheen on the glass answers the pointer.
    portal.button->background =
        target.CreateChild("Sheen").SetSize(Vec2(0.8f * BUTTON_UNITS)).Add<ui::Image>(Art::Get("portals/light"));
    // White throughout, differing only in opacity: in the first and last state the sheen cannot be
    // seen.
    portal.button->colors = {Colors::White.WithAlpha(0), Colors::White.WithAlpha(0.25f), Colors::White.WithAlpha(0.45f),
                             Colors::White.WithAlpha(0)};
}

}  // namespace

scrPortal& BuildPortal(std::string_view world, SceneObject& parent) {
    // Keeps the portal from waking while its links are still being filled in.
    const WakeLater untilWired;
    SceneObject& object = parent.CreateChild(fmt::format("Portal {}", world));
    auto& portal = object.Add<scrPortal>();
    // Set before AddTexts, which needs it for the ribbon's name.
    portal.world = world;
    portal.grayscale = WorldPictures::LockedMaterial();
    // Has to precede the helpers below, since three of them attach their objects to it.
    portal.sprPortal = AddSprite(object, "Picture", WorldPictures::Portal(world), PICTURE);
    portal.sign = AddSprite(object, "Sign", Art::Get("portals/sign"), TRIM, SIGN_Y);
    AddSparks(portal);
    AddLanterns(portal, portal.sprPortal->object());
    AddPadlock(portal);
    AddTexts(portal);
    return portal;
}

// The diameter is applied as the object's scale. PortalQuad is added last, when the renderer and
// its material are already on the object.
PortalQuad& BuildPortalQuad(SceneObject& parent, float diameter) {
    SceneObject& object = parent.CreateChild("PortalQuad");
    object.SetLocalScale(diameter);
    auto& surface = object.Add<MeshRenderer>();
    surface.material = Material(Shader::Named("portalQuad"));
    surface.sortingOrder = 12;
    return object.Add<PortalQuad>();
}

// The row is not stored anywhere, so it is found as the parent of the first lantern's body. Call
// this only after AddLanterns has filled the lanterns.
SceneObject& LanternsOf(const scrPortal& portal) {
    return *portal.lanterns.front().body->object().parent();
}

// They differ in shape as well as in colour.
void AddLanterns(scrPortal& portal, SceneObject& picture) {
    // ART sets the number of lanterns. LIGHT, `portal.lanterns` and `lanternLightAlphas` are read
    // with the same index, so each needs an entry for every picture.
    constexpr std::array ART{"portals/lantern-complete", "portals/lantern-perfect", "portals/lantern-trial"};
    constexpr std::array LIGHT{look::ACCENT, Color::Rgb(0x8FD8FF), look::BAD};
    SceneObject& row = picture.CreateChild("Lanterns");
    row.SetLocalPosition(Vec2(0.04f, LANTERNS_Y));
    row.SetLocalScale(LANTERNS_SCALE);
    for (size_t i = 0; i < ART.size(); ++i) {
        scrPortal::Lantern& lantern = portal.lanterns[i];
        lantern.body = AddSprite(row, "Lantern", Art::Get(ART[i]), LANTERN);
        // A child of the lantern, so it follows when the lantern moves. The row's scale shrinks
        // the offset too: 1.15 * 0.62 is about 0.71 units in the picture's space.
        lantern.light = AddSprite(lantern.body->object(), "Light", Art::Get("portals/light"), LANTERN_LIGHT, -1.15f);
        lantern.light->color = LIGHT[i].WithAlpha(scrPortal::lanternLightAlphas[i]);
    }
}

}  // namespace twofold
