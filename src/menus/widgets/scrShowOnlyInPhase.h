// Fades its object, and those listed, in and out with the play controller's menu phase. It rests on the phone menu.
#pragma once

#include <vector>

#include "foundation/KRVBase.h"

namespace twofold {

class SpriteRenderer;

namespace ui {
class Graphic;
}

class scrShowOnlyInPhase final : public KRVBase {
public:
    int activephase = 0;
    // It counts as shown.
    bool fadetoggle = true;
    bool alsoActivateObjWhenFadeIn = false;
    std::vector<Handle<SpriteRenderer>> spriteList;
    std::vector<Handle<ui::Graphic>> textList;
    std::vector<Handle<SceneObject>> goList;
    // These come back to the opacity they had at first.
    std::vector<Handle<ui::Graphic>> imageList;

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;

    void FadeOwn(bool show, float seconds) const;
    void FadeListed(bool show) const;

    std::vector<float> imageAlphas_;
};

}  // namespace twofold
