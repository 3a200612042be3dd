/*
 * The layer's place is computed afresh every frame from the camera's travel since `posCamAtStart`,
 * so no error builds up and a changed factor shows at once.
 */
#include "effects/scenery/scrParallax.h"

#include "foundation/JXC.h"
#include "foundation/UpdateOrder.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/control/scrController.h"
#include "platform/input/Input.h"

namespace twofold {

int scrParallax::updateOrder() const {
    // Run before the camera, the layer would follow its position of the last frame and lag behind.
    return UpdateOrder::AFTER_CAMERA;
}

void scrParallax::OnWake() {
    startpos = transform().position();
}

void scrParallax::SetTrans() {
    const Vec2 travelled = scrCamera::instance->transform().position() - posCamAtStart;
    // With a start of 10, a factor of 0.5 and the camera gone from 4 to 8, the layer is at 12, or
    // at 16 when relative.
    Vec2 place = Vec2(startpos) + travelled * Vec2(multiplier_x, multiplier_y);
    if (relativeToCamera) place += Vec2(posCamAtStart);

    const Vec3 current = transform().position();
    // An axis that is not altered keeps its current value, so something else may move it.
    const Vec3 wanted(dontalter_x ? current.x : place.x, dontalter_y ? current.y : place.y, startpos.z);
    // A layer at rest stays filed in the renderer's index.
    if (wanted != current) transform().SetPosition(wanted);
}

void scrParallax::OnLateUpdate() {
    SetTrans();
    if (Input::WentDown(Key::LeftShift) && JXC::debug() && d_id == controller().d_currentArtID) TuneByDebugKeys();
}

void scrParallax::TuneByDebugKeys() {
    const auto axis = [](Key up, Key down) { return static_cast<float>(Input::Held(up) - Input::Held(down)); };
    posCamAtStart.x += axis(Key::F, Key::H);
    posCamAtStart.y += axis(Key::G, Key::T);
    multiplier_x += 0.1f * axis(Key::V, Key::B);
}

}  // namespace twofold
