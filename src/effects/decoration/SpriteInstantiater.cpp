/*
 * Drops a copy of the sprite whenever the delay has passed and the object has moved since the last
 * drop. Each copy gets a component that counts its own life, fades it and destroys it.
 */
#include "effects/decoration/SpriteInstantiater.h"

namespace twofold {

void SpriteInstantiater::OnStart() {
    // The copies hang under a separate object, so they do not travel with the one that drops them.
    parent_ = SceneObject::Create("Sprite Instantiater Parent");
    parent_->layer = object().layer;
    lastPosition_ = transform().position();
}

void SpriteInstantiater::OnUpdate() {
    // The timer runs on while the object stands still, so the first movement after a long rest
    // drops a sprite at once.
    if (timer_ >= delay && transform().position() != lastPosition_) {
        lastPosition_ = transform().position();
        timer_ = 0;
        Drop();
    }
    timer_ += Time::delta();
}

void SpriteInstantiater::Drop() {
    SceneObject& dropped = parent_->CreateChild("Sprite");
    dropped.SetPosition(transform().position());
    dropped.SetLocalAngles(transform().angles());
    dropped.SetLocalScale(transform().scale());

    auto& sprite = dropped.Add<SpriteRenderer>(mySprite);
    sprite.material.color = color;
    sprite.sortingLayer = sortingLayer;
    sprite.sortingOrder = sortingOrder;

    auto& end = dropped.Add<KillSpriteAfterTime>();
    end.aliveTime = spriteAliveTime;
    end.fadeAway = fadeSprite;
    end.fadeCurve = fadeCurve;
    end.sr = sprite;
}

void KillSpriteAfterTime::OnUpdate() {
    if (aliveTime <= 0) return;
    if (timer_ >= aliveTime) return object().Destroy();
    if (fadeAway) sr->color.a = fadeCurve.At(timer_ / aliveTime);
    timer_ += Time::delta();
}

}  // namespace twofold
