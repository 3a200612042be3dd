// The sheet of colour that a level's flashes lay over the view. The first flash makes it; it covers the view of
// whichever camera sees its layer, and costs nothing while it is transparent.
#pragma once

#include "platform/render/Renderer.h"
#include "platform/tween/Tween.h"

namespace twofold {

class FlashOverlay : public Renderer {
public:
    static FlashOverlay& Get();
    // Makes it transparent, if the scene has one.
    static void Clear();

    // Replaces the fade that is running.
    Tween Fade(Color from, Color to, float seconds, bool inFront);
    Color color() const { return material.color; }

    Rect bounds() const override;
    void Draw(Batcher& batcher) override;

private:
    static inline Handle<FlashOverlay> instance_;

    void SetColor(Color shown);

    Tween fade_;
};

}  // namespace twofold
