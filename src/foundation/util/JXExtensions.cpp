/*
 * Changes one component of a position or scale by reading the whole vector, replacing a value
 * through the With functions of ExtensionMethods and writing the vector back. The Translate
 * functions read the local position and go through the LocalMove functions, so their amounts are
 * measured in the parent's space.
 */
#include "foundation/util/JXExtensions.h"

#include "foundation/util/ExtensionMethods.h"
#include "platform/sound/AudioSource.h"
#include "platform/ui/Box.h"

namespace twofold::JXExtensions {

using namespace ExtensionMethods;

void MoveX(Transform& transform, float x) {
    transform.SetPosition(WithX(transform.position(), x));
}

void MoveY(Transform& transform, float y) {
    transform.SetPosition(WithY(transform.position(), y));
}

void MoveZ(Transform& transform, float z) {
    transform.SetPosition(WithZ(transform.position(), z));
}

void MoveXY(Transform& transform, float x, float y) {
    // Hands over just x and y, so the treatment of z rests with SetPosition, unlike in MoveX and
    // MoveY, which pass the old z back explicitly.
    transform.SetPosition(Vec2(x, y));
}

void MoveXY(Transform& transform, Vec2 position) {
    transform.SetPosition(position);
}

void LocalMoveX(Transform& transform, float x) {
    transform.SetLocalPosition(WithX(transform.localPosition(), x));
}

void LocalMoveY(Transform& transform, float y) {
    transform.SetLocalPosition(WithY(transform.localPosition(), y));
}

void LocalMoveZ(Transform& transform, float z) {
    transform.SetLocalPosition(WithZ(transform.localPosition(), z));
}

void LocalMoveXY(Transform& transform, float x, float y) {
    transform.SetLocalPosition(Vec2(x, y));
}

void TranslateX(Transform& transform, float amount) {
    // From a local x of 2, an amount of 3 leads to 5, whichever way the object itself is turned.
    LocalMoveX(transform, transform.localPosition().x + amount);
}

void TranslateY(Transform& transform, float amount) {
    LocalMoveY(transform, transform.localPosition().y + amount);
}

void TranslateZ(Transform& transform, float amount) {
    LocalMoveZ(transform, transform.localPosition().z + amount);
}

void ScaleX(Transform& transform, float x) {
    transform.SetLocalScale(WithX(transform.localScale(), x));
}

void ScaleY(Transform& transform, float y) {
    transform.SetLocalScale(WithY(transform.localScale(), y));
}

void ScaleZ(Transform& transform, float z) {
    transform.SetLocalScale(WithZ(transform.localScale(), z));
}

void ScaleXY(Transform& transform, float x, float y) {
    // As in MoveXY, no z is passed; ScaleX and ScaleY write the current one back.
    transform.SetLocalScale(Vec2(x, y));
}

void ScaleXY(Transform& transform, float both) {
    transform.SetLocalScale(both);
}

void SetAnchorPosX(ui::Box& rect, float x) {
    rect.SetAnchoredX(x);
}

void SetAnchorPosY(ui::Box& rect, float y) {
    rect.SetAnchoredY(y);
}

bool IsActuallyPlayingNotJustScheduled(const AudioSource& sound) {
    // Both conditions are needed: a sound at time 0 does not count even if playing() is true, and
    // one that has stopped partway does not count by its time alone.
    return sound.time() > 0 && sound.playing();
}

}  // namespace twofold::JXExtensions
