#include "effects/filters/ScreenFilters.h"

#include <map>
#include <optional>

#include <fmt/format.h>

#include "effects/filters/ScreenBloom.h"
#include "platform/render/Camera.h"
#include "platform/scene/Behaviour.h"
#include "platform/system/Resources.h"

namespace twofold {
namespace {

// Beyond this no filter looks any different, and the shaders' arithmetic stays exact.
constexpr float STRONGEST_INTENSITY = 100;
// Clocks wrap round before a float loses the fractions that keep motion smooth.
constexpr double CLOCK_PERIOD = 1024;

float ParameterFor(Filter kind, float intensity) {
    switch (kind) {
        case Filter::VHS: return intensity * 0.212f;
        case Filter::LED: return RoundToInt(intensity * 5);
        case Filter::Rain: return intensity * 0.5f;
        case Filter::PixelSnow: return 0.9f + intensity * 0.1f;
        case Filter::Compression: return intensity * 3;
        case Filter::Pixelate: return intensity * 4;
        case Filter::Waves: return intensity * 10;
        case Filter::Grain: return intensity * 32;
        case Filter::MotionBlur: return intensity * 0.375f;
        case Filter::Aberration: return intensity * 0.04f - 0.02f;
        case Filter::Drawing: return Clamp01(intensity);
        case Filter::Blizzard:
        case Filter::Static:
        case Filter::Fisheye: return intensity;
        default: return 0;
    }
}

const Shader& ShaderFor(Filter kind) {
    static std::map<Filter, Shader> shaders;
    if (const auto known = shaders.find(kind); known != shaders.end()) return known->second;
    const std::string name = fmt::format("filters/{}", EnumName(kind));
    const std::string source = fmt::format("{}#line 1\n{}", Resources::Text("shaders/filters/common.glsl"),
                                           Resources::Text(fmt::format("shaders/{}.frag", name)));
    return shaders.try_emplace(kind, name, source).first->second;
}

// From the plane of the track to the screen. Depth is left out, which a flat view does not keep.
glm::mat3 FlatView(const SceneObject& camera) {
    const Mat4 view = camera.Require<Camera>().viewProjection();
    return {Vec3(Vec2(view[0]), 0), Vec3(Vec2(view[1]), 0), Vec3(Vec2(view[3]), 1)};
}

// What the camera on its object saw in the frame before, whether or not that frame was drawn.
class LastView final : public Behaviour {
public:
    std::optional<glm::mat3> view;

private:
    void OnUpdate() override { view = FlatView(object()); }
    void OnDisable() override { view.reset(); }
    int updateOrder() const override { return std::numeric_limits<int>::min(); }
};

// Smears the picture along the way the camera has moved, turned and zoomed since the frame before.
class MotionBlurFilter final : public ScreenFilter {
public:
    explicit MotionBlurFilter(LastView& last) : ScreenFilter(Filter::MotionBlur), last_(last) {}

    void Apply(const RenderTexture& source, RenderTexture& destination) override {
        const glm::mat3 view = FlatView(object());
        if (last_->view.value_or(view) == view) return Blit(source, destination);

        // Takes a point of the screen to how far it travels while the shutter is open, at any frame rate.
        const glm::mat3 travel =
            (*last_->view * glm::inverse(view) - glm::mat3(1)) * (SHUTTER_SECONDS / Time::unscaledDelta());
        const Vec4 linear(travel[0].x, travel[0].y, travel[1].x, travel[1].y);
        if (!std::isfinite(glm::length(linear) + glm::length(travel[2]))) return Blit(source, destination);

        Material material = MakeMaterial();
        material.SetVector("_TravelByPosition", linear);
        material.SetVector("_TravelOfCentre", Vec4(travel[2], 0));
        Blit(source, destination, material);
    }

private:
    static constexpr float SHUTTER_SECONDS = 0.2f;

    void OnEnable() override { last_->SetEnabled(true); }
    void OnDisable() override {
        if (last_) last_->SetEnabled(false);
    }

    Handle<LastView> last_;
};

void AddMotionBlur(SceneObject& camera) {
    LastView& lastView = camera.Add<LastView>();
    lastView.SetEnabled(false);
    camera.Add<MotionBlurFilter>(lastView).SetEnabled(false);
}

void AddBloom(SceneObject& camera) {
    ScreenBloom& bloom = camera.Add<ScreenBloom>();
    bloom.SetEnabled(false);
    bloom.KernelSize = 70;
    // Added, the glow would burn the pale track to plain white and take its icons with it.
    bloom.BlendMode = ScreenBloom::BlendingMode::Screen;
}

}  // namespace

ScreenFilter::ScreenFilter(Filter kind) : kind_(kind) {
    SetIntensity(1);
}

void ScreenFilter::SetIntensity(float intensity) {
    const float bounded = std::isnan(intensity) ? 0 : std::clamp(intensity, -STRONGEST_INTENSITY, STRONGEST_INTENSITY);
    parameter_ = ParameterFor(kind_, bounded);
}

Material ScreenFilter::MakeMaterial() const {
    Material material(ShaderFor(kind_));
    material.SetFloat("_Parameter", parameter_);
    material.SetFloat("_Fade", Clamp01(fade));
    material.SetFloat("_Seconds", std::fmod(Time::now(), CLOCK_PERIOD));
    material.SetFloat("_ScaledSeconds", std::fmod(Time::now() * parameter_, CLOCK_PERIOD));
    return material;
}

void ScreenFilter::Apply(const RenderTexture& source, RenderTexture& destination) {
    Blit(source, destination, MakeMaterial());
}

void FlipFilter::Apply(const RenderTexture& source, RenderTexture& destination) {
    Material material(Shader::Named("flip"));
    material.SetVector("_Flip", Vec4(flipX, flipY, 0, 0));
    Blit(source, destination, material);
}

void ScreenFilters::AddAll(SceneObject& camera) {
    // In the order light would meet them: the shutter, the weather, the lens, the colours, the signal, the display.
    static constexpr Filter BEFORE_BLOOM[] = {Filter::Rain,    Filter::Blizzard, Filter::PixelSnow,
                                              Filter::Waves,   Filter::Fisheye,  Filter::Aberration,
                                              Filter::Weird3D, Filter::Drawing,  Filter::Neon};
    static constexpr Filter AFTER_BLOOM[] = {
        Filter::Funk,     Filter::Invert,   Filter::Grayscale,  Filter::Sepia,       Filter::Grain, Filter::NightVision,
        Filter::Pixelate, Filter::Handheld, Filter::Glitch,     Filter::Compression, Filter::VHS,   Filter::Static,
        Filter::LED,      Filter::Arcade,   Filter::EightiesTV, Filter::FiftiesTV};

    AddMotionBlur(camera);
    for (const Filter kind : BEFORE_BLOOM) camera.Add<ScreenFilter>(kind).SetEnabled(false);
    AddBloom(camera);
    for (const Filter kind : AFTER_BLOOM) camera.Add<ScreenFilter>(kind).SetEnabled(false);
    camera.Add<FlipFilter>().SetEnabled(false);
}

ScreenFilter* ScreenFilters::Find(const SceneObject& camera, Filter kind) {
    for (ScreenFilter* filter : camera.GetAll<ScreenFilter>()) {
        if (filter->kind() == kind) return filter;
    }
    return nullptr;
}

ScreenFilter& ScreenFilters::Require(SceneObject& camera, Filter kind) {
    if (ScreenFilter* found = Find(camera, kind)) return *found;
    if (kind == Filter::MotionBlur) {
        AddMotionBlur(camera);
    } else {
        camera.Add<ScreenFilter>(kind).SetEnabled(false);
    }
    return *Find(camera, kind);
}

void ScreenFilters::Flip(SceneObject& camera, bool x, bool y) {
    FlipFilter* flip = camera.Get<FlipFilter>();
    if (!flip) flip = &camera.Add<FlipFilter>();
    flip->flipX = x;
    flip->flipY = y;
    flip->SetEnabled(x || y);
}

}  // namespace twofold
