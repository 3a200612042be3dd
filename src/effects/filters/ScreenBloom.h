// Makes the bright parts of the picture glow. The glow is blurred at a fixed small height, whatever the screen's.
#pragma once

#include "platform/math/Color.h"
#include "platform/render/ScreenEffect.h"

namespace twofold {

class ScreenBloom final : public ScreenEffect {
public:
    enum class BlendingMode { Add, Screen };

    // How many blur steps reach `radius` pixels. The fraction is the weight of the last one.
    static double BlurSteps(double radius);

    void Apply(const RenderTexture& source, RenderTexture& destination) override;

    float Threshold = 0.75f;  // the brightness above which a pixel glows
    float MasterAmount = 0.5f;
    float MediumAmount = 1;
    float LargeAmount = 0;
    Color Tint = Colors::White;
    float KernelSize = 50;  // the base radius, in pixels of the picture
    float MediumKernelScale = 1;
    float LargeKernelScale = 3;
    BlendingMode BlendMode = BlendingMode::Add;
};

}  // namespace twofold
