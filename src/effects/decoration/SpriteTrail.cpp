/*
 * Keeps a fixed pool of copies under a separate parent, with slot 0 the newest. Each update first
 * hands every visible copy's state one slot back, then either fills slot 0 from the sprite or
 * hides it. The pose in last_ links the updates: it decides whether a new copy is due, where that
 * copy goes and on which side of the sprite it lies. The chosen update cycle decides which
 * callback drives this, and frames without elapsed time add nothing.
 */
#include "effects/decoration/SpriteTrail.h"

namespace twofold {
namespace {

constexpr float FIXED_STEP_SECONDS = 0.02f;

}  // namespace

SpriteTrail::Pose SpriteTrail::Pose::Of(const SpriteRenderer& sprite) {
    const Transform& place = sprite.transform();
    return {place.position(), place.angles(), place.scale(), sprite.sprite(),
            sprite.color,     sprite.flipX(), sprite.flipY()};
}

void SpriteTrail::setTrailLength(int length) {
    trailLength_ = std::max(length, 0);
    // Before OnStart there is no parent to hold copies, so only the length is stored and OnStart
    // fills the pool.
    if (parent_) PoolObjects();
}

void SpriteTrail::Clear() {
    for (const Handle<SpriteRenderer>& copy : copies_) {
        if (copy) copy->object().SetActive(false);
    }
}

void SpriteTrail::OnWake() {
    if (!spriteRenderer) spriteRenderer = object().Require<SpriteRenderer>();
}

void SpriteTrail::OnStart() {
    parent_ = SceneObject::Create(spriteRenderer->name() + " Sprite Trail");
    parent_->layer = spriteRenderer->object().layer;
    PoolObjects();
    // Without a real first pose, the first update would compare the sprite with a default one at
    // the origin.
    last_ = Pose::Of(*spriteRenderer);
}

void SpriteTrail::OnDestroy() {
    if (parent_) parent_->Destroy();
}

void SpriteTrail::PoolObjects() {
    // Surplus copies go from the back, so shortening the trail removes its oldest end.
    for (; std::ssize(copies_) > trailLength_; copies_.pop_back()) copies_.back()->object().Destroy();
    while (std::ssize(copies_) < trailLength_) {
        SceneObject& copy = parent_->CreateChild("Sprite Trail");
        copy.SetActive(false);
        copies_.emplace_back(copy.Add<SpriteRenderer>());
    }
}

void SpriteTrail::OnUpdate() {
    if (updateCycle == UpdateCycle::Frame && Time::delta() > 0) MyUpdate();
    if (updateCycle != UpdateCycle::FixedStep) return;
    // The remainder is carried over: a frame of 0.05 seconds makes two updates and leaves 0.01 for
    // the next.
    for (secondsOwed_ += Time::delta(); secondsOwed_ >= FIXED_STEP_SECONDS; secondsOwed_ -= FIXED_STEP_SECONDS) {
        MyUpdate();
    }
}

void SpriteTrail::OnLateUpdate() {
    if (updateCycle == UpdateCycle::Late && Time::delta() > 0) MyUpdate();
}

void SpriteTrail::MyUpdate() {
    if (copies_.empty()) return;
    const Pose now = Pose::Of(*spriteRenderer);
    // Going from the back lets each slot read its newer neighbour before that one is overwritten.
    // The other direction would spread slot 1's state over the whole trail.
    for (int slot = trailLength_ - 1; slot > 0; --slot) HandBack(slot, now);

    if (isActive && spriteRenderer->running() && ShouldMakeNew(now)) {
        Emit(now);
    } else {
        // The empty slot is handed back like any other, so a trail that gets no new copies dies
        // out from the sprite's end.
        copies_.front()->object().SetActive(false);
    }
    // Otherwise last_ moves on only when a copy is made, so small movements add up until they
    // reach distanceToActivate. Here it moves on in every update, and only the change within one
    // update counts.
    if ((animateOnSpriteChange && animateOnlyOnSpriteChange) || requireThisVelocity) last_ = now;
}

void SpriteTrail::HandBack(int slot, const Pose& now) {
    const SpriteRenderer& newer = *copies_[slot - 1];
    if (!newer.object().active()) return copies_[slot]->object().SetActive(false);

    const SpriteRenderer& newest = *copies_.front();
    // Emit already applies one step of drift to slot 0, so slot 1 counts as age 2 and slot 2 as
    // age 3.
    const float age = static_cast<float>(slot + 1);
    Pose pose = Pose::Of(newer);
    if (trailOnZAxis) return Show(slot, pose, newer, newest.transform().position().z <= now.position.z);

    const Vec3 anchor = useLastPosition ? last_.position : now.position;
    pose.position = stayLockedToSprite ? anchor + velocity * age : pose.position + velocity + acceleration * age;
    // Older copies continue on the side the newest one took: behind a sprite of order 5 they get
    // 4, 3, 2 and so on.
    Show(slot, pose, newer, spriteRenderer->sortingOrder < newest.sortingOrder);
}

void SpriteTrail::Emit(const Pose& now) {
    const Pose& place = useLastPosition ? last_ : now;
    Pose pose = now;
    pose.position = place.position + velocity + acceleration;
    pose.angles = place.angles;
    pose.scale = place.scale;
    Show(0, pose, *spriteRenderer, MovedAwayFromCamera(now.position));
    // This comes last because the place of the copy and the choice of its side still need the
    // older pose.
    last_ = now;
}

// Puts the copy one step in front of `model` or behind it.
void SpriteTrail::Show(int slot, const Pose& pose, const SpriteRenderer& model, bool inFront) {
    SpriteRenderer& copy = *copies_[slot];
    const int step = inFront ? 1 : -1;
    copy.transform().SetPosition(pose.position - Vec3(0, 0, trailOnZAxis ? step * zAxisRate : 0));
    copy.transform().SetLocalAngles(pose.angles);
    copy.transform().SetLocalScale(pose.scale);
    copy.sortingOrder = model.sortingOrder + (trailOnZAxis ? 0 : step);
    copy.sortingLayer = sortingLayer.value_or(spriteRenderer->sortingLayer);

    copy.SetSprite(pose.sprite);
    copy.SetFlip(pose.flipX, pose.flipY);
    copy.SetDrawMode(model.drawMode());
    copy.material = trailMaterial ? *trailMaterial : spriteRenderer->material;
    // The newest copy reads the gradient at 0 and the last of six at 5/6, so the end at 1 is not
    // reached.
    const Color faded = colorOverTime.At(static_cast<float>(slot) / trailLength_);
    copy.color = blendWithSpriteColor ? faded * pose.color : faded;
    copy.object().SetActive(true);
}

bool SpriteTrail::ShouldMakeNew(const Pose& now) const {
    if (!requireChange && (velocity != Vec3(0) || acceleration != Vec3(0))) return true;
    if (animateOnSpriteChange) {
        if (now.sprite != last_.sprite || now.flipX != last_.flipX || now.flipY != last_.flipY) return true;
        if (animateOnlyOnSpriteChange) return false;
    }
    // With a distance of 0 the second test alone would pass for a sprite that has not moved.
    if (now.position != last_.position && glm::distance(now.position, last_.position) >= distanceToActivate)
        return true;
    return now.angles != last_.angles || now.scale != last_.scale || now.color != last_.color;
}

bool SpriteTrail::MovedAwayFromCamera(Vec3 position) const {
    const Vec3 moved = position - last_.position;
    switch (awayFromCamera) {
        case OnTopDirection::Left: return moved.x < 0;
        case OnTopDirection::Right: return moved.x > 0;
        case OnTopDirection::Up: return moved.y > 0;
        case OnTopDirection::Down: return moved.y < 0;
        case OnTopDirection::Forwards: return moved.z < 0;
        case OnTopDirection::Back: return moved.z > 0;
        case OnTopDirection::None: break;
    }
    // None and a sprite without movement along the chosen axis both put the new copy behind.
    return false;
}

}  // namespace twofold
