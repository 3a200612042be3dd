// One tile of a path: its place in the rhythm, the effects that it carries, and its look.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "foundation/KRVBase.h"
#include "foundation/SharedEnums.h"
#include "gameplay/floors/FloorOverlays.h"
#include "gameplay/floors/TileArt.h"
#include "levels/path/Path.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace twofold {

class ffxPlusBase;
class scrLevelMaker2;
class scrVfx;

// From FloorSweep: entryangle, exitangle, speed, isCCW and midSpin.
class scrFloor final : public KRVBase, public FloorSweep {
public:
    using EffectList = std::vector<Handle<ffxPlusBase>>;

    static constexpr int RANDOM_STYLE = -1;
    // The `levelnumber` of a floor that leads nowhere.
    static constexpr int NO_LEVEL = 999;

    // A planet is on its way: makes now what lighting up needs, so that the tap need not.
    void ExpectLanding() { overlays_.PrepareGlows(object()); }
    // A planet has landed.
    void LightUp(HitMargin hitmargin);
    // As a planet leaves it; also for the floors that a restart from a checkpoint passes over.
    void ShowAsPassed();
    void SetToRandomColor();
    void OnBeat() override;
    void ForceSnap();
    // Whether the point lies on its tile.
    bool Covers(Vec2 worldPoint) const;

    // Shows `floorIcon`.
    void UpdateIconSprite();
    void CheckPortalSprite();
    // Null while the floor shows no icon.
    SpriteRenderer* iconsprite() const { return overlays_.iconRenderer(); }
    // Picks the tile for its angles and `styleNum`. Does nothing unless the controller has `d_tiling`.
    void SetSpriteFromChar(bool rotate = true);
    // Only the turn that SetSpriteFromChar gives the tile.
    void TurnTile();

    // The tile shows the product of these two: its material's colour and its renderer's.
    void SetColor(Color color) { floorsprite->material.color = color; }
    void SetTileColor(Color color) { floorsprite->color = color; }

    // To `angle` degrees from `startRot`, always with OutSine.
    Tween TweenRotation(float angle, float duration, Ease ease = Ease::OutSine);
    // Turns the floor and `tweenRot` there at once.
    void SetRotationOffset(float angle);

    // Fades the tile and all that is on it, and sets `dontChangeMySprite`.
    std::vector<Tween> TweenOpacity(float opacity, float duration, Ease ease = Ease::Linear);
    // The end of that tween, at once.
    void SetOpacity(float opacity);
    // Makes the tile and all that is on it transparent, and nothing else.
    void MakeTransparent();

    void ShowGlows(bool shown);
    void SetGlowColors(Color top, Color bottom);

    // Of the tile; what is on it follows.
    void SetSortingOrder(int order);
    void MoveToBack();
    void MoveBackBy(int layers);

    // On the floor's own object.
    Handle<SpriteRenderer> floorsprite;
    Handle<scrLevelMaker2> lm2;
    int styleNum = RANDOM_STYLE;
    FloorIcon floorIcon = FloorIcon::None;
    bool hasLit = false;
    // Landings and beats leave its colours alone.
    bool dontChangeMySprite = false;
    std::array<Color, 2> arrColorsBottomGlow{Color::Rgb(0xFFC857), Color::Rgb(0x6EE7A0)};
    bool customSpriteRange = false;
    int minLitSprite = 0;
    int maxLitSprite = 0;

    // Its place in the path.
    int seqID = 0;
    char direction = 'S';
    Handle<scrFloor> nextfloor;
    bool changeDir = false;
    double angleLength = 0;        // the radians swept on it
    double entryTime = 0;          // a song position
    double entryTimePitchAdj = 0;  // the same in real time

    // What a landing does.
    bool isLandable = true;
    bool isportal = false;
    int levelnumber = NO_LEVEL;
    std::string arguments;
    bool isspecial = false;
    int sfxnum = -1;
    float rotatecamera = 0;  // degrees
    Ease planetEase = Ease::Linear;
    int planetEaseParts = 1;

    // Where it was laid, and what effects have done to it since. Rotations are degrees.
    Vec3 startPos{0};
    Vec3 startRot{0};
    Vec3 tweenRot{0};
    Vec3 offsetPos{0};
    std::vector<Tween> moveTweens;

    EffectList plusEffects;
    // A landing here hands these five lists to the controller.
    bool hasConditionalChange = false;
    EffectList perfectEffects;
    EffectList hitEffects;
    EffectList barelyEffects;
    EffectList missEffects;
    EffectList lossEffects;

private:
    // Of the icons, the top glow and the bottom glow.
    using Opacities = Vec3;

    void OnWake() override;
    void OnStart() override;

    float TileTurn() const;
    TileShape tileShape() const;
    void ShowTile(int style);
    void SetIcon(OutlinedSprite icon);
    void ListenToBeats();
    void LeaveTypedLetter();
    void ColorByFlashStyle(const scrVfx& vfx);
    void ChooseLitSprites(const scrVfx& vfx);
    int LitSpriteIndex(const scrVfx& vfx) const;
    OutlinedSprite ChooseIcon() const;
    FloorOverlays::Arrow TwirlArrow() const;
    void BeginFading();
    void SetOverlayOpacities(Opacities opacities);
    void ShowOverlays() { overlays_.Show(object()); }

    // What the tile was last drawn for.
    struct ShownTile {
        TileShape shape;
        int style = 0;
        Color edge;

        bool operator==(const ShownTile&) const = default;
    };

    FloorOverlays overlays_;
    // Unset while the tile is the one that the scene gave it.
    std::optional<int> tileStyle_;
    std::optional<ShownTile> shownTile_;
    Sprite sprStartingSprite_;
    float oriScaleTile_ = 1;
    bool listensToBeats_ = false;
};

}  // namespace twofold
