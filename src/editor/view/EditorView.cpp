/*
 * Moves and zooms the play camera for the editor, and flashes floors. Glides belong to the
 * camera's object, and both a new glide and a direct placement end the running one first, so that
 * two never pull at the camera together. The tweens run in unscaled time.
 */
#include "editor/view/EditorView.h"

#include "editor/scnEditor.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/control/scrController.h"
#include "gameplay/floors/scrFloor.h"
#include "platform/tween/Tweens.h"

namespace twofold::EditorView {
namespace {

constexpr float MIN_SIZE_MULTIPLIER = 0.5f;
constexpr float MAX_SIZE_MULTIPLIER = 15;
constexpr float JUMP_BEYOND_UNITS = 3;
constexpr float JUMP_SECONDS = 0.6f;
constexpr float CAMERA_SELECT_SECONDS = 0.35f;
constexpr float FLASH_SECONDS = 0.3f;

scrCamera& PlayCamera() {
    return *KRVBase::controller().camy;
}

Vec2 PositionOf(int floor) {
    return scnEditor::floor(floor).transform().position();
}

Tween Glide(int floor, float seconds) {
    Tweens::KillOwnedBy(PlayCamera().object());
    // The floor's position is read once, so a floor that moves later does not bend the glide.
    return Tweens::Move(PlayCamera().object(), Vec3(PositionOf(floor), scrCamera::CameraZ), seconds).Unscaled();
}

}  // namespace

void Zoom(float step) {
    float& multiplier = PlayCamera().userSizeMultiplier;
    multiplier = std::clamp(multiplier + step, MIN_SIZE_MULTIPLIER, MAX_SIZE_MULTIPLIER);
}

void JumpToFloor(int floor) {
    // Measured in the plane, since the camera's depth would otherwise count as distance. Within
    // the limit nothing starts, and a glide under way goes on.
    if (glm::distance(Vec2(PlayCamera().transform().position()), PositionOf(floor)) > JUMP_BEYOND_UNITS) {
        Glide(floor, JUMP_SECONDS).Eased(Ease::OutExpo);
    }
}

void MoveCameraToFloor(int floor) {
    Glide(floor, CAMERA_SELECT_SECONDS);
}

void PlaceCamera(Vec2 position) {
    Tweens::KillOwnedBy(PlayCamera().object());
    PlayCamera().transform().SetPosition(Vec3(position, scrCamera::CameraZ));
}

// One tween for them all, since a paste can bring thousands.
void FlashTiles(FloorSpan floors) {
    std::vector<Handle<SpriteRenderer>> tiles;
    for (int floor = floors.first; floor <= floors.last; ++floor) tiles.push_back(scnEditor::floor(floor).floorsprite);
    const auto show = [tiles = std::move(tiles)](float faded) {
        for (const Handle<SpriteRenderer>& tile : tiles) {
            // The path may be remade during the flash, so a tile can be gone by now.
            if (tile) tile->material.flash = 1 - faded;
        }
    };
    // Full flash at once, without waiting for the tween's first step; a quarter of the way through
    // it is 0.75.
    show(0);
    Tweens::Progress(KRVBase::editor(), FLASH_SECONDS, show).Unscaled();
}

void ClearFloorGlows() {
    for (const Handle<scrFloor>& floor : scnEditor::floors()) floor->ShowGlows(false);
}

}  // namespace twofold::EditorView
