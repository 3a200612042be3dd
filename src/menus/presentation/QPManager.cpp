/*
 * Drives the panels, the path and the lava of the presentation. Starting slides the level name in;
 * hiding the name slides the countdown in, and each panel remembers its state so that repeated
 * calls do nothing. Landings reach LightUpFloor, which makes a piece glow and at one chosen piece
 * also triggers the change of lava.
 */
#include "menus/presentation/QPManager.h"

#include "foundation/GCS.h"
#include "menus/presentation/LavaPath.h"
#include "platform/input/Input.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Box.h"
#include "platform/ui/InterfaceTweens.h"
#include "platform/ui/graphics/Image.h"

namespace twofold {
namespace {

constexpr float SHOWN_X = 4;
constexpr float SLIDE_SECONDS = 0.2f;
constexpr float FLASH_SECONDS = 0.3f;
constexpr Vec3 LANDING_SCALE{1, 1.6139f, 0.07f};
constexpr float LANDING_SECONDS = 0.05f;
constexpr int FLOOR_OF_CHANGE = 33;

void Slide(ui::Graphic& panel, float x) {
    Tweens::MoveAnchored(panel.box(), Tweens::Axis::X, x, SLIDE_SECONDS).Unscaled();
}

}  // namespace

QPManager::QPManager() {
    instance = this;
    Singletons::presentation.Fill(*this);
    Singletons::presentationPath.Fill(*this);
}

void QPManager::OnWake() {
    GCS::qp = true;
}

void QPManager::OnUpdate() {
    if (Input::WentDown(Key::Digit1)) DoFancyEffect();
    for (const auto& lava : lavaFloors) lava->material.SetFloat("_Seconds", static_cast<float>(Time::now()));
}

void QPManager::ShowLevelName(bool show) {
    // The name counts as hidden at first, so a hide before the first show returns here and does
    // not start the countdown.
    if (std::exchange(levelNameShowing_, show) == show) return;
    Slide(*levelNameBackground, show ? SHOWN_X : LEVEL_NAME_HIDDEN_X);
    if (show) return;

    const Color usual = levelNameBackground->color;
    // Jumps to grey, keeping the alpha, and eases back to the usual colour during the slide.
    levelNameBackground->color = Colors::Grey.WithAlpha(usual.a);
    Tweens::Recolor(*levelNameBackground, usual, SLIDE_SECONDS).Eased(Ease::OutQuad);
    // The name leaves on the first press, which is when the count begins.
    ShowCountdown(true);
}

void QPManager::ShowCountdown(bool show) {
    if (std::exchange(countdownShowing_, show) != show)
        Slide(*countdownBackground, show ? SHOWN_X : COUNTDOWN_HIDDEN_X);
}

void QPManager::LightUpFloor(int index) {
    // Indices outside the generated path are ignored.
    if (index < 0 || index >= std::ssize(pathGenerator->floors)) return;
    FloorMesh& piece = *pathGenerator->floors[index];
    piece.material = floorGlow;
    // Needed because the piece's renderers hold the material they were last given.
    piece.UpdateMaterial();
    // The second pass runs backwards and returns the piece to its earlier scale.
    Tweens::Scale(piece.object(), LANDING_SCALE, LANDING_SECONDS).Looping(2, LoopMode::BackAndForth);

    if (index != FLOOR_OF_CHANGE) return;
    printe("should make change");
    DoFancyEffect();
}

void QPManager::DoFancyEffect() {
    flash->color = Colors::White;
    Tweens::Fade(*flash, 0, FLASH_SECONDS);
    for (const auto& lava : lavaFloors) lava->material.SetTexture("_LavaTex", greenLava);
}

}  // namespace twofold
