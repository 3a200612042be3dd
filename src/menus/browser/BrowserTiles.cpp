/*
 * Runs the pieces of the level column: spinning stars, level tiles, and the gems at its ends.
 * Landing on a tile or gem calls its doEffect(), which hands the tile to the scene for selection
 * or starts the gem's ride to its partner. A tile outlives its label, so highlight and deletion
 * are kept in the tile and applied again to each new label. Stars and gems move in their per-frame
 * updates, from state that SetStars() and Move() leave behind.
 */
#include "menus/browser/BrowserTiles.h"

#include <array>

#include "effects/scenery/scrBlur.h"
#include "foundation/JXConstants.h"
#include "foundation/look/Widgets.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/control/scrController.h"
#include "gameplay/floors/scrFloor.h"
#include "gameplay/planets/scrPlanet.h"
#include "levels/custom/media/scrExtImgHolder.h"
#include "menus/browser/scnCLS.h"
#include "menus/portals/scrMenuMovingFloor.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/InterfaceTweens.h"

namespace twofold {
namespace {

constexpr int ICON_PIXELS = 128;
constexpr float HIGHLIGHT_SECONDS = 0.25f;
constexpr float DIMMED = 0.7f;
constexpr float FADE_PER_TILE = 0.2f;
constexpr float RIDE_SECONDS = 1;

// Bands of three: up to 3 is easy, 4 to 6 medium, 7 to 9 hard, and 10 or more hardest.
Color ColorOfDifficulty(int difficulty) {
    const JXConstants& constants = KRVBase::gc();
    if (difficulty <= 3) return constants.difficultyEasy;
    if (difficulty <= 6) return constants.difficultyMedium;
    return difficulty <= 9 ? constants.difficultyHard : constants.difficultyHardest;
}

}  // namespace

void DifficultyIndicator::SetStars(int val) {
    // The count can't exceed the star images there are, and the colour follows this clamped count,
    // not the raw value.
    starCount_ = std::clamp(val, 0, static_cast<int>(stars.size()));
    for (int star = 0; star < std::ssize(stars); ++star) {
        stars[star]->color = ColorOfDifficulty(starCount_);
        stars[star]->object().SetActive(star < starCount_);
    }
    secondsSpinning_ = 0;
}

void DifficultyIndicator::OnUpdate() {
    // One cycle lasts until the last star has finished, plus one offset of rest. With 5 stars it
    // is 1.2 + 5 * 0.12 = 1.8 seconds, and the last star turns from 0.48 to 1.68.
    secondsSpinning_ =
        Wrap(secondsSpinning_ + Time::unscaledDelta(), spinDur + static_cast<float>(starCount_) * spinOffset);
    for (int star = 0; star < starCount_; ++star) {
        const float progress = (secondsSpinning_ - static_cast<float>(star) * spinOffset) / spinDur;
        stars[star]->transform().SetLocalRotation(Eased(0, 360, progress, Ease::InOutSine));
    }
}

void CustomLevelTile::doEffect() {
    // No snap here: the planet is already on this tile, and a snap would land it again and come
    // back to this method.
    cls().SelectLevel(*this, false);
}

void CustomLevelTile::ShowLabel(const Template& label, const LibraryLevel& level) {
    label_ = label.Instantiate(&object()).Require<TileLabel>();
    label_->title->text = LevelLibrary::Plain(level.data.song().empty() ? level.key : level.data.song());
    label_->artist->text = LevelLibrary::Plain(level.data.artist());
    label_->difficulty->SetStars(level.data.difficulty());

    if (const auto icon = level.FileNamed(level.data.previewIcon())) {
        label_->image->texture = scrExtImgHolder::LoadTexture(*icon, ICON_PIXELS);
    }
    // Tests the texture itself, so the blur is set up only when there is something to blur,
    // whether or not the level named an icon.
    if (label_->image->texture) {
        scrBlur& blur = label_->image->object().Require<scrBlur>();
        blur.baseTint = level.data.previewIconColor();
        blur.UpdateTexture();
    }
    // A new label knows nothing of the tile's past. Both states are replayed at once, without a
    // visible animation.
    if (deleted_) SetDeleted();
    Highlight(highlighted_, true);
}

void CustomLevelTile::DropLabel() {
    if (label_) label_->object().Destroy();
}

void CustomLevelTile::Highlight(bool highlight, bool instant) {
    highlighted_ = highlight;
    if (!label_) return;
    // Tiles further from the planet are fainter. Two units away gives 0.7 - 0.2 * 2 = 0.3, and
    // from three units on the opacity stays at 0.1.
    const float distance = std::abs(controller().chosenplanet->yGlobal() - yGlobal());
    const float opacity = highlight ? 1 : std::clamp(DIMMED - FADE_PER_TILE * distance, 0.1f, 1.0f);

    ui::Group& info = *label_->InfoContainer;
    const std::array texts{label_->title.get(), label_->artist.get(), label_->removedText.get()};
    // An earlier highlight may still be running, and would pull the same scale and opacity towards
    // its own target.
    Tweens::KillOwnedBy(info);
    for (ui::Text* text : texts) Tweens::KillOwnedBy(*text);

    const Ease ease = highlight ? Ease::OutBack : Ease::OutSine;
    const Sequence change =
        Sequence(info).Then(Tweens::Scale(info.object(), highlight ? 1 : DIMMED, HIGHLIGHT_SECONDS).Eased(ease));
    for (ui::Text* text : texts) change.With(Tweens::Fade(*text, opacity, HIGHLIGHT_SECONDS).Eased(ease));
    if (instant) change.Complete();
}

void CustomLevelTile::SetDeleted() {
    deleted_ = true;
    floor->dontChangeMySprite = true;
    floor->SetTileColor(Colors::Grey);
    // Without a label only the floor changes now; ShowLabel() calls this again once there are
    // texts to hide.
    if (!label_) return;
    for (SceneObject* part : {&label_->title->object(), &label_->artist->object(), &label_->image->object(),
                              &label_->difficulty->object()}) {
        part->SetActive(false);
    }
    label_->removedText->object().SetActive(true);
}

void clsGem::doEffect() {
    // The ride moves this gem itself, so its height is noted first, to put it back afterwards.
    const float home = y();
    Move(true);
    Tweens::MoveLocal(object(), Tweens::Axis::Y, other->y(), RIDE_SECONDS)
        .Eased(Ease::InOutSine)
        .WhenComplete([this, home] {
            Move(false);
            setY(home);
            // The planet stays behind, on the other gem.
            controller().chosenplanet->transform().SetPosition(other->transform().position());
        });
}

void clsGem::Move(bool move) {
    moving_ = object().Require<scrMenuMovingFloor>().moving = move;
    other->object().SetActive(!move);
}

void clsGem::OnUpdate() {
    // The camera follows the gem on each frame of the ride.
    if (moving_) cam->Refocus(transform());
}

}  // namespace twofold
