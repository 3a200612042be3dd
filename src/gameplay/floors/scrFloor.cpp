/*
 * Dresses a floor: picks its tile, its icon or twirl arrow and its glows, then turns, fades and
 * stacks them together. The tile's sprite goes straight to floorsprite, while the rest is written
 * into overlays_ and appears with the next ShowOverlays. The two depend on each other, since a
 * tile under an icon is drawn bare, so icons are changed through SetIcon. Rotation is kept as an
 * offset from the angles that OnWake records.
 */
#include "gameplay/floors/scrFloor.h"

#include "effects/ffxCheckpoint.h"
#include "effects/scrVfx.h"
#include "foundation/GCS.h"
#include "foundation/util/JXUtils.h"
#include "foundation/util/scrMisc.h"
#include "foundation/util/scrMiscScene.h"
#include "gameplay/camera/Layers.h"
#include "gameplay/control/scrController.h"
#include "gameplay/floors/TileArt.h"
#include "gameplay/planets/scrPlanet.h"
#include "levels/path/PathTiming.h"
#include "levels/scrLevelMaker.h"
#include "platform/scene/Collider.h"
#include "platform/tween/Tweens.h"

namespace twofold {
namespace {

constexpr int LAST_STYLE = static_cast<int>(TrackStyle::Gems);
// No part of a tile lies further from its centre.
constexpr float TILE_REACH = 1.5f;
// At a floor opacity of 0.5 the top glow gets an alpha of 0.4.
constexpr float FADED_TOP_GLOW_SHARE = 0.8f;
// Half a turn, less what rounding may have taken from it.
constexpr double NEARLY_HALF_TURN = 3.1415918;

float Degrees(double radians) {
    return static_cast<float>(radians) * RAD_TO_DEG;
}

}  // namespace

void scrFloor::OnWake() {
    startPos = transform().position();
    startRot = tweenRot = transform().angles();
}

void scrFloor::OnStart() {
    // Taken before CheckPortalSprite, which may put the portal's picture on this renderer and
    // later needs the plain tile to put back.
    sprStartingSprite_ = floorsprite->sprite();
    oriScaleTile_ = transform().localScale().x;
    CheckPortalSprite();

    const TileFlashStyle style = scrVfx::instance ? scrVfx::instance->tileFlashStyle : TileFlashStyle::PureWhite;
    // The first floor of a level that is being edited has not been landed on.
    const bool landedOn = hasLit && !(scrController::isEditing() && controller().paused);
    // AlwaysOn glows even before a landing and AlwaysBlack not even after one; with other styles
    // the landing decides.
    overlays_.glowing = style == TileFlashStyle::AlwaysOn || (landedOn && style != TileFlashStyle::AlwaysBlack);
    ListenToBeats();
    // Has to follow CheckPortalSprite, which clears the icon of a floor that is no portal.
    UpdateIconSprite();
    // Still needed here, because UpdateIconSprite returns early when the icon is unchanged and
    // would leave the new glow state unshown.
    ShowOverlays();
}

bool scrFloor::Covers(Vec2 worldPoint) const {
    const Vec3 centre = transform().position();
    // The distance is tested first, so that no outline is built for floors far from the point.
    return glm::distance(worldPoint, Vec2(centre)) < TILE_REACH &&
           InsidePolygon(transform().ToLocal(Vec3(worldPoint, centre.z)), TileArt::Outline(tileShape()));
}

void scrFloor::ForceSnap() {
    controller().chosenplanet->transform().SetPosition(transform().position());
}

// Degrees clockwise. Turned back by this, every tile has one arm to the side and the other within the half turn after.
float scrFloor::TileTurn() const {
    // With entry at 270 and exit at 0 degrees, the difference is 90 and the entry leads; swapped,
    // it is 270 and the exit leads. On big tiles both give a turn of 360, with one arm to the left
    // and the other up.
    const bool entryLeads = scrMisc::mod(exitangle - entryangle, scrMisc::FULL_TURN) <= scrMisc::HALF_TURN;
    return Degrees(entryLeads ? entryangle : exitangle) + (!lm2 || lm2->BigTiles ? 90.0f : -90.0f);
}

TileShape scrFloor::tileShape() const {
    // The bearings lose the same turn that SetSpriteFromChar and TurnTile give the transform, so
    // corners that differ only in heading share one sprite. They may come out negative; TileArt
    // wraps them.
    const float turn = TileTurn();
    return {.entryBearing = Degrees(entryangle) - turn,
            .exitBearing = Degrees(exitangle) - turn,
            .hasEntry = seqID > 0,
            .hasExit = static_cast<bool>(nextfloor),
            .midSpin = midSpin,
            .bare = static_cast<bool>(overlays_.icon.picture),
            .big = !lm2 || lm2->BigTiles};
}

void scrFloor::SetSpriteFromChar(bool rotate) {
    if (!controller().d_tiling) return;
    // The style is remembered, so that a later redraw for an icon keeps a random pick instead of
    // rolling again.
    tileStyle_ = styleNum == RANDOM_STYLE ? scrMisc::GetRandInt(LAST_STYLE) : std::clamp(styleNum, 0, LAST_STYLE);
    ShowTile(*tileStyle_);
    if (rotate) scrMisc::Rotate2DCW(transform(), TileTurn());
}

void scrFloor::TurnTile() {
    if (controller().d_tiling) scrMisc::Rotate2DCW(transform(), TileTurn());
}

void scrFloor::ShowTile(int style) {
    const ShownTile wanted{tileShape(), style, lm2->edgeColor};
    // The editor redraws every floor after each change, and most look as they did.
    if (shownTile_ != wanted || !sprStartingSprite_) {
        sprStartingSprite_ = TileArt::Get(wanted.shape, static_cast<TrackStyle>(style), wanted.edge);
        shownTile_ = wanted;
    }
    // Set even when the tile is unchanged, because the renderer may be showing the portal's
    // picture.
    floorsprite->SetSprite(sprStartingSprite_);
}

void scrFloor::SetIcon(OutlinedSprite icon) {
    const bool hadIcon = static_cast<bool>(overlays_.icon.picture);
    overlays_.icon = std::move(icon);
    // Only gaining or losing an icon changes the tile, through its bare flag; trading one icon for
    // another does not. Without a style from SetSpriteFromChar there is no drawn tile to change.
    if (tileStyle_ && hadIcon != static_cast<bool>(overlays_.icon.picture)) ShowTile(*tileStyle_);
}

// A portal is an icon on top of a drawn tile, but replaces the whole picture where tiles are not
// drawn.
void scrFloor::CheckPortalSprite() {
    const bool onIcon = isportal && controller().d_tiling;
    if (onIcon || !isportal) SetIcon({onIcon ? FloorArt::Get().portal : Sprite()});
    // Before the first frame the tile is still the starting one.
    if (!onIcon && sprStartingSprite_) floorsprite->SetSprite(isportal ? FloorArt::Get().portal : sprStartingSprite_);
    ShowOverlays();
}

void scrFloor::UpdateIconSprite() {
    const FloorArt& art = FloorArt::Get();
    // A floor that changes direction shows its twirl only if no other icon was chosen for it.
    const bool twirls = floorIcon == FloorIcon::Swirl || (floorIcon == FloorIcon::None && changeDir);
    OutlinedSprite icon = twirls ? (isCCW ? art.swirl : art.swirlCW) : ChooseIcon();
    std::optional<FloorOverlays::Arrow> arrow;
    if (twirls) arrow = TwirlArrow();
    const bool outlined = controller().usingOutlines;
    if (icon == overlays_.icon && arrow == overlays_.arrow && outlined == overlays_.outlined) return;

    SetIcon(std::move(icon));
    overlays_.arrow = std::move(arrow);
    overlays_.outlined = outlined;
    ShowOverlays();
}

OutlinedSprite scrFloor::ChooseIcon() const {
    const FloorArt& art = FloorArt::Get();
    switch (floorIcon) {
        case FloorIcon::Snail: return art.snail;
        case FloorIcon::DoubleSnail: return art.doubleSnail;
        case FloorIcon::Rabbit: return art.rabbit;
        case FloorIcon::DoubleRabbit: return art.doubleRabbit;
        case FloorIcon::Checkpoint: {
            if (GCS::speedTrialMode) return {};
            const auto* marker = object().Get<ffxCheckpoint>();
            // On floor 10 with an offset of -2 the icon lights up once checkpointNum reaches 8.
            // Without a marker the offset counts as 0.
            const int restartFloor = seqID + (marker ? marker->checkpointTileOffset : 0);
            return GCS::checkpointNum < restartFloor ? art.checkpoint : art.checkpointLit;
        }
        case FloorIcon::SameSpeed:
        case FloorIcon::Vfx:
            // These two are for the level's author, who edits with the game paused.
            if (controller().paused) return floorIcon == FloorIcon::Vfx ? art.vfx : art.sameSpeed;
            // During play these floors are treated as having no icon, so a portal or the last
            // floor still shows the portal.
            [[fallthrough]];
        case FloorIcon::None: return {isportal || (!nextfloor && controller().gameworld) ? art.portal : Sprite()};
        default: return {};
    }
}

// It lies halfway along the sweep, and is red when that is shorter than a beat.
FloorOverlays::Arrow scrFloor::TwirlArrow() const {
    // Entered at 0 degrees with a clockwise sweep of 90, the middle is 45 and the arrow lies at
    // 45; counter-clockwise, the middle is -45 and the arrow lies at 135. Subtracting startRot.z
    // then brings this into the floor's own space.
    const double sweep = Path::AngleLength(*this);
    const double middle = entryangle + sweep * (isCCW ? -0.5 : 0.5);
    return {isCCW ? FloorArt::Get().arrow : FloorArt::Get().arrowCW,
            JXUtils::GetColor(sweep < NEARLY_HALF_TURN ? PlanetColor::DefaultRed : PlanetColor::DefaultBlue),
            90 - Degrees(middle) - startRot.z};
}

Tween scrFloor::TweenRotation(float angle, float duration, Ease /*ease*/) {
    // Starts from the present offset, so a new tween takes over without a jump.
    const auto read = [this] { return tweenRot.z - startRot.z; };
    const auto turn = [this](float offset) { SetRotationOffset(offset); };
    return Tweens::To(*this, read, turn, angle, duration).Eased(Ease::OutSine);
}

void scrFloor::SetRotationOffset(float angle) {
    tweenRot.z = startRot.z + angle;
    transform().SetAngles(tweenRot);
}

std::vector<Tween> scrFloor::TweenOpacity(float opacity, float duration, Ease ease) {
    BeginFading();
    const auto read = [this] {
        // Read from the overlays as they are now, so a fade can start partway through another. The
        // bottom glow fades to 0 whatever the target opacity.
        return Opacities(overlays_.opacity, overlays_.topGlow.color.a, overlays_.bottomGlow.color.a);
    };
    const auto show = [this](Opacities opacities) { SetOverlayOpacities(opacities); };
    return {Tweens::To(*floorsprite, floorsprite->material.alpha, opacity, duration),
            Tweens::To(*this, read, show, Opacities(opacity, opacity * FADED_TOP_GLOW_SHARE, 0), duration).Eased(ease)};
}

void scrFloor::SetOpacity(float opacity) {
    BeginFading();
    floorsprite->material.alpha = opacity;
    SetOverlayOpacities({opacity, opacity * FADED_TOP_GLOW_SHARE, 0});
}

// Unlike SetOpacity, this leaves dontChangeMySprite and the top glow's scale alone.
void scrFloor::MakeTransparent() {
    floorsprite->material.alpha = 0;
    SetOverlayOpacities(Opacities(0));
}

void scrFloor::BeginFading() {
    dontChangeMySprite = true;
    overlays_.topGlow.scale = FloorOverlays::TOP_GLOW_SCALE;
}

// x is for the icon, arrow and outlines, y for the top glow and z for the bottom glow.
void scrFloor::SetOverlayOpacities(Opacities opacities) {
    overlays_.opacity = opacities.x;
    overlays_.topGlow.color.a = opacities.y;
    overlays_.bottomGlow.color.a = opacities.z;
    ShowOverlays();

    // What others have put on the floor, such as the portal's swirl, fades with the icons.
    for (const SceneObject* child : object().children()) {
        // Inactive children are included, so that one switched on later does not appear at its old
        // opacity.
        for (SpriteRenderer* sprite : child->GetAllBelow<SpriteRenderer>(SceneObject::Inactive::Include)) {
            if (!overlays_.Owns(*sprite)) sprite->color.a = opacities.x;
        }
    }
}

void scrFloor::ShowGlows(bool shown) {
    overlays_.glowing = shown;
    ShowOverlays();
}

// The alphas are replaced along with the colours, which overrides what an earlier fade had set.
void scrFloor::SetGlowColors(Color top, Color bottom) {
    overlays_.topGlow.color = top;
    overlays_.bottomGlow.color = bottom;
    ShowOverlays();
}

void scrFloor::SetSortingOrder(int order) {
    // The overlays keep their own copy of the order, so changing the renderer's alone would leave
    // them at the old depth.
    floorsprite->sortingOrder = overlays_.tileOrder = order;
    ShowOverlays();
}

void scrFloor::MoveToBack() {
    overlays_.topGlowLift = 3;
    SetSortingOrder(SortingOrders::FLOORS_AT_BACK);
}

void scrFloor::MoveBackBy(int layers) {
    // Set before the order, because SetSortingOrder is what shows it.
    overlays_.topGlowLift = 2;
    // Counts from the present order, so repeated calls add up: 3 layers take a floor from 10 to 3.
    SetSortingOrder(floorsprite->sortingOrder - (2 * layers + 1));
}

}  // namespace twofold
