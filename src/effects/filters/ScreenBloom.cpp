#include "effects/filters/ScreenBloom.h"

#include "platform/render/Material.h"

namespace twofold {
namespace {

constexpr int WORKING_HEIGHT_PIXELS = 396;
// A picture this close to the working height is thresholded straight away.
constexpr float HARDLY_SHRUNK = 0.99f;
// Either is far beyond what can be told apart on screen.
constexpr float STRONGEST_AMOUNT = 1000;
constexpr double MOST_BLUR_STEPS = 24;

enum Pass { BLUR, BLUR_IN_PART, THRESHOLD, COMBINE_ADD, COMBINE_SCREEN };

RenderTexturePtr WorkingImage(IVec2 size) {
    return RenderTexture::Temporary(size, Precision::HalfFloat);
}

RenderTexturePtr Drawn(const Texture& source, IVec2 size, const Material& material, Pass pass) {
    RenderTexturePtr result = WorkingImage(size);
    Blit(source, *result, material, pass);
    return result;
}

RenderTexturePtr BrightParts(const Texture& source, IVec2 size, float shrink, float threshold) {
    Material material(Shader::Named("bloom"));
    material.SetFloat("_Param2", Clamp01(threshold));
    if (shrink > HARDLY_SHRUNK) return Drawn(source, size, material, THRESHOLD);

    // Any picture that must shrink goes by way of twice the working size, so that a shrink of more than half never
    // happens at once: thin lines would fall between the samples and twinkle.
    const RenderTexturePtr halfway = WorkingImage(size * 2);
    Blit(source, *halfway);
    return Drawn(*halfway, size, material, THRESHOLD);
}

// Blurs in steps of four samples, each step wider than the one before and its pattern mirrored.
class Blur {
public:
    explicit Blur(RenderTexturePtr image) : image_(std::move(image)), material_(Shader::Named("bloom")) {}

    // A later call carries on from the whole steps of an earlier one.
    RenderTexturePtr To(float radius) {
        if (radius == 0) return image_;
        const double steps = std::min(ScreenBloom::BlurSteps(radius), MOST_BLUR_STEPS);
        for (; stepsTaken_ < TruncateToInt(steps); ++stepsTaken_) image_ = NextStep(BLUR);
        material_.SetFloat("_Param2", steps - stepsTaken_);
        return NextStep(BLUR_IN_PART);
    }

private:
    RenderTexturePtr NextStep(Pass pass) {
        const float reach = std::pow(std::numbers::sqrt2_v<float>, static_cast<float>(stepsTaken_));
        const float side = stepsTaken_ % 2 == 0 ? 1 : -1;
        material_.SetVector("_Param0", Vec4(side * 4, 1, side, -4) * (reach / 3));
        return Drawn(*image_, image_->size(), material_, pass);
    }

    RenderTexturePtr image_;
    Material material_;
    int stepsTaken_ = 0;
};

}  // namespace

double ScreenBloom::BlurSteps(double radius) {
    if (!(radius > 0)) return 0;
    if (radius < 10) return radius * 0.1 * 1.468417;
    if (radius < 36.3287) return 0.194737 + radius * 0.127368;
    return 0.8 * std::sqrt(radius);
}

void ScreenBloom::Apply(const RenderTexture& source, RenderTexture& destination) {
    if ((MediumAmount == 0 && LargeAmount == 0) || MasterAmount == 0 || std::isnan(MasterAmount)) {
        return Blit(source, destination);
    }

    const float shrink = static_cast<float>(WORKING_HEIGHT_PIXELS) / source.height();
    const IVec2 size(source.width() * WORKING_HEIGHT_PIXELS / source.height(), WORKING_HEIGHT_PIXELS);
    const float mediumRadius = shrink * KernelSize * MediumKernelScale;
    const float largeRadius = std::max(shrink * KernelSize * LargeKernelScale, mediumRadius);
    const float master = std::clamp(MasterAmount, -STRONGEST_AMOUNT, STRONGEST_AMOUNT) * 0.5f;

    Blur blur(BrightParts(source, size, shrink, Threshold));
    Material combine(Shader::Named("bloom"));
    combine.SetTexture("_MediumBloom", blur.To(mediumRadius));
    if (LargeAmount != 0) combine.SetTexture("_LargeBloom", blur.To(largeRadius));
    combine.SetVector("_Param0", {master * MediumAmount, master * LargeAmount, 0, 0});
    combine.SetVector("_Param1", {Tint.r, Tint.g, Tint.b, 1});
    Blit(source, destination, combine, BlendMode == BlendingMode::Screen ? COMBINE_SCREEN : COMBINE_ADD);
}

}  // namespace twofold
