#include "gameplay/hud/scrHitTextMesh.h"

#include "foundation/JXConstants.h"
#include "gameplay/camera/Layers.h"
#include "platform/text/WorldText.h"
#include "platform/tween/Tweens.h"

namespace twofold {

void scrHitTextMesh::Dress() {
    text_ = object().Require<WorldText>();
    WriteWord(*text_);
    text_->color = gc().hitMarginColours.Of(hitMargin);
    text_->sortingOrder = SortingOrders::ABOVE_PLANETS;
}

Tween scrHitTextMesh::Appear() {
    text_->color.a = 1;
    return Tweens::To(*text_, text_->color.a, 0, FADE_SECONDS).Delayed(FADE_DELAY_SECONDS);
}

}  // namespace twofold
