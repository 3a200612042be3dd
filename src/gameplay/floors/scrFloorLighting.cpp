// How a floor answers landings and beats.
#include "audio/scrConductor.h"
#include "effects/scrVfx.h"
#include "foundation/GCS.h"
#include "gameplay/control/scrController.h"
#include "gameplay/floors/scrFloor.h"
#include "gameplay/floors/scrLetterPress.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/system/Utf8.h"
#include "platform/text/WorldText.h"

namespace twofold {
namespace {

constexpr float CHRISTMAS_GLOW_ALPHA = 0.6f;
constexpr float TOP_ONLY_GLOW_ALPHA = 0.8f;

// The count as a signed int, so that subtracting one from an empty list's count gives -1 and not a
// huge unsigned number.
template <typename T>
int CountOf(const std::vector<T>& list) {
    return static_cast<int>(list.size());
}

// Any index gives an entry, since the scene's lists need not be of one length.
template <typename T>
const T& EntryOf(const std::vector<T>& list, int index) {
    // The remainder wraps the index: 5 in a list of three gives entry 2. The list must not be
    // empty, or this divides by zero, so callers check that first.
    return list[static_cast<std::size_t>(index) % list.size()];
}

}  // namespace

// The judgement's colour goes on after ShowAsPassed, which in perfect-only mode leaves the tile's
// colour alone. A judgement other than the three tested here changes no colour.
void scrFloor::LightUp(HitMargin hitmargin) {
    if (GCS::typingMode) LeaveTypedLetter();
    ShowAsPassed();
    if (GCS::perfectOnlyMode && sceneName() != "scnNewIntro") {
        if (hitmargin == HitMargin::LatePerfect) SetTileColor(Colors::Red);
        if (hitmargin == HitMargin::Perfect) SetTileColor(Colors::White);
        if (hitmargin == HitMargin::EarlyPerfect) SetTileColor(Colors::Blue);
    }
}

// hasLit has to be set before ListenToBeats, which signs a floor up for flashing only once it is
// lit. Without a scrVfx the glows still show.
void scrFloor::ShowAsPassed() {
    hasLit = true;
    if (!GCS::perfectOnlyMode) SetToRandomColor();
    if (!scrVfx::instance || scrVfx::instance->tileFlashStyle != TileFlashStyle::AlwaysBlack) ShowGlows(true);
    ListenToBeats();
}

// The label stands at the floor's own position, and the controller's list keeps a handle to it.
void scrFloor::LeaveTypedLetter() {
    auto& letter = controller().letterTemplate.Instantiate(transform().position()).Require<scrLetterPress>();
    letter.letterText->text = Utf8::ToUpper(Input::typedText());
    controller().typingLetters.emplace_back(letter);
}

// Only when a beat would change it, so that the beats of a long level do not visit every floor.
void scrFloor::ListenToBeats() {
    const scrVfx* vfx = scrVfx::instance.get();
    // A floor signs up at most once. One that is turned down here can be asked again: an unlit
    // floor whose style only flashes is refused at first and accepted when ShowAsPassed calls.
    if (listensToBeats_ || !vfx || !Singletons::conductor) return;
    const bool flashes = vfx->tileFlashStyle == TileFlashStyle::Christmas || vfx->overrideGlowSprites ||
                         (vfx->tileFlashStyle == TileFlashStyle::Rando && !vfx->arrTileFlashColours.empty());
    listensToBeats_ = vfx->overrideTileSprites || vfx->overrideScale || (hasLit && flashes);
    if (listensToBeats_) conductor().AddBeatListener(*this);
}

void scrFloor::OnBeat() {
    if (dontChangeMySprite || !scrVfx::instance) return;
    const scrVfx& vfx = *scrVfx::instance;
    if (hasLit) {
        SetToRandomColor();
    } else if (vfx.overrideTileSprites) {
        floorsprite->SetSprite(vfx.unlitTile);
    }

    // The scales are worked out from the tile's original scale and the glows' base scales, not
    // from the current ones, so that repeated beats do not compound them.
    if (!vfx.overrideScale) return;
    transform().SetLocalScale(oriScaleTile_ * vfx.tileScale);
    overlays_.topGlow.scale = FloorOverlays::TOP_GLOW_SCALE * vfx.topGlowScale;
    overlays_.bottomGlow.scale = vfx.bottomGlowScale;
    ShowOverlays();
}

// The order matters: the flash style colours first, the override then replaces its glow colours,
// and the cap on alpha comes last so that it holds for both.
void scrFloor::SetToRandomColor() {
    if (dontChangeMySprite || !scrVfx::instance) return;
    const scrVfx& vfx = *scrVfx::instance;
    Color& top = overlays_.topGlow.color;
    Color& bottom = overlays_.bottomGlow.color;

    ColorByFlashStyle(vfx);
    if (vfx.overrideGlowColours) {
        top = vfx.topGlowColour;
        bottom = vfx.bottomGlowColour;
    }
    ChooseLitSprites(vfx);
    if (!isMobileMenu()) {
        // The tile's opacity is the product of its two alphas, and no glow may exceed it: with 0.5
        // and 0.8 the limit is 0.4, so a Christmas glow of 0.6 drops to 0.4.
        const float tileAlpha = floorsprite->color.a * floorsprite->material.color.a;
        top.a = std::min(top.a, tileAlpha);
        bottom.a = std::min(bottom.a, tileAlpha);
    }
    ShowOverlays();
}

void scrFloor::ColorByFlashStyle(const scrVfx& vfx) {
    Color& top = overlays_.topGlow.color;
    Color& bottom = overlays_.bottomGlow.color;
    switch (vfx.tileFlashStyle) {
        case TileFlashStyle::Rando:
            if (const auto& colors = vfx.arrTileFlashColours; !colors.empty()) {
                // The drawn colour brings no opacity of its own; the tile keeps the alpha that it
                // had, so a faded tile stays faded.
                SetTileColor(
                    EntryOf(colors, Random::Shared().Integer(0, CountOf(colors))).WithAlpha(floorsprite->color.a));
            }
            top = bottom = Colors::Clear;
            break;
        case TileFlashStyle::Christmas:
            // Neighbouring floors take different colours and swap them on each beat: on beat 7
            // floor 4 gives 11 and takes entry 1, floor 5 gives 12 and takes entry 0. The mask
            // yields 0 or 1 even for a negative sum.
            bottom = arrColorsBottomGlow[(seqID + conductor().beatNumber) & 1];
            top.a = bottom.a = CHRISTMAS_GLOW_ALPHA;
            break;
        case TileFlashStyle::PureWhite: top = bottom = Colors::White; break;
        case TileFlashStyle::OnlyTopWhite:
            if (!controller().gameworld) break;
            bottom = Colors::Clear;
            top = Colors::White.WithAlpha(TOP_ONLY_GLOW_ALPHA);
            overlays_.topGlow.scale = FloorOverlays::TOP_GLOW_SCALE;
            break;
        default: break;
    }
}

void scrFloor::ChooseLitSprites(const scrVfx& vfx) {
    const bool tiles = vfx.overrideTileSprites && !vfx.arrLitTiles.empty();
    const bool glows = vfx.overrideGlowSprites && !vfx.arrTopGlowSprites.empty();
    if (!tiles && !glows) return;

    const int index = LitSpriteIndex(vfx);
    if (tiles) floorsprite->SetSprite(EntryOf(vfx.arrLitTiles, index));
    if (!glows) return;
    // Lists of equal length are read as pairs, so the glow takes the tile's index and matches its
    // shape. Otherwise the glow is drawn at random by itself.
    const bool paired = vfx.arrTopGlowSprites.size() == vfx.arrLitTiles.size();
    const int glow = paired ? index : Random::Shared().Integer(0, CountOf(vfx.arrTopGlowSprites));
    overlays_.topGlow.sprite = overlays_.bottomGlow.sprite = EntryOf(vfx.arrTopGlowSprites, glow);
}

// A floor's own range replaces the default ends, which are 0 and 1 for a checkerboard. On a
// checkerboard the tile at (3, 2) sums to 9 on beat 4 and takes the low end, then to 10 on the
// next beat and takes the high one. A style that is neither checkerboard nor random choice gives
// 0, whatever the range.
int scrFloor::LitSpriteIndex(const scrVfx& vfx) const {
    const bool checkered = vfx.overrideStyle == TileOverrideStyle::Checkerboard;
    const int low = customSpriteRange ? minLitSprite : 0;
    const int high = customSpriteRange ? maxLitSprite : checkered ? 1 : CountOf(vfx.arrLitTiles) - 1;
    if (checkered)
        return (RoundToInt(xGlobal()) + RoundToInt(yGlobal()) + conductor().beatNumber) % 2 == 1 ? low : high;
    return vfx.overrideStyle == TileOverrideStyle::RandomChoice ? Random::Shared().Integer(low, high) : 0;
}

}  // namespace twofold
