// The mark that a missed tap leaves where the orbiting planet was.
#pragma once

#include "foundation/KRVBase.h"
#include "platform/tween/Tween.h"

namespace twofold {

class scrMissIndicator final : public KRVBase {
public:
    void StartBlinking();
    // Dies at the end.
    void FadeOut();
    void Die() { object().Destroy(); }

private:
    Tween Fade();
    Task<> DieAfterFade();

    Tween fade_;
};

}  // namespace twofold
