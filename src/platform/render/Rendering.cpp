/*
 * Draws a frame in stages. DrawCameras draws cameras with a target texture at once and gathers the
 * others as passes for the screen. DrawPasses then runs each camera and its effects, handing one
 * picture along until it ends in the target. Overlays follow through a batcher of their own, and
 * the texture pool and art are trimmed last. A picture kept between frames is the starting point
 * while no camera clears the screen.
 */
#include "platform/render/Rendering.h"

#include <epoxy/gl.h>

#include "platform/device/Device.h"
#include "platform/render/Art.h"
#include "platform/render/Camera.h"
#include "platform/render/ScreenEffect.h"
#include "platform/render/culling/VisibleSet.h"
#include "platform/render/gl/DrawCall.h"
#include "platform/scene/Guard.h"
#include "platform/scene/Time.h"

namespace twofold {
namespace {

// Lets the screen be passed wherever a render texture is expected. It is made anew for each frame
// and so has the current size.
class ScreenTarget final : public RenderTexture {
public:
    ScreenTarget() : RenderTexture(Screen::size(), Precision::Byte), screen_(Device::Get().ScreenFramebuffer()) {}

    void Bind() const override { throw std::logic_error("The screen cannot be drawn from"); }
    void BindAsTarget() const override { glBindFramebuffer(GL_FRAMEBUFFER, screen_); }
    void RequireStencil() const override {}

private:
    unsigned screen_;
};

// A camera with the effects that follow it.
struct CameraPass {
    Camera* camera;
    std::vector<ScreenEffect*> effects;

    explicit CameraPass(Camera& drawn) : camera(&drawn), effects(drawn.object().GetAll<ScreenEffect>()) {
        // Effects that do not run must go before DrawPasses counts them, or the last running one
        // would not write into the target.
        std::erase_if(effects, [](const ScreenEffect* effect) { return !effect->running(); });
    }

    bool clears() const { return camera->clearMode == ClearMode::SolidColor; }
};

// The screen does not keep its picture between frames, so while no camera clears, this does.
RenderTexturePtr keptPicture;
Handle<Camera> lastClearingCamera;

std::vector<Overlay*>& Overlays() {
    // Never destroyed: overlays may outlive every static.
    static auto& overlays = *new std::vector<Overlay*>;
    return overlays;
}

void DrawCamera(const Camera& camera, const RenderTexture& picture) {
    if (camera.clearMode == ClearMode::SolidColor) {
        // The screen is always opaque, while a texture may keep a transparent background.
        ClearColor(picture, camera.targetTexture ? camera.backgroundColor : camera.backgroundColor.WithAlpha(1));
    }
    VisibleSet(camera).Draw(picture);
}

// Starts on `picture`, or on one of its own choosing, and leaves the result in `target`. The last effect writes
// straight into the target, and with no effect so do the cameras.
void DrawPasses(const std::vector<CameraPass>& passes, RenderTexturePtr picture, const RenderTexturePtr& target) {
    std::size_t effectsLeft = 0;
    for (const CameraPass& pass : passes) effectsLeft += pass.effects.size();
    const auto nextPicture = [&] { return effectsLeft > 0 ? RenderTexture::Temporary(target->size()) : target; };

    if (!picture) picture = nextPicture();
    for (const CameraPass& pass : passes) {
        DrawCamera(*pass.camera, *picture);
        for (ScreenEffect* effect : pass.effects) {
            // Counted down before the result is chosen, so the last effect gets the target. With
            // two effects the camera draws into one temporary, the first effect into another and
            // the second into the target.
            --effectsLeft;
            const RenderTexturePtr result = nextPicture();
            // Checked again, because an earlier effect may have stopped this one since the passes
            // were gathered.
            const bool applied = effect->running() && Guard(effect->name(), [&] { effect->Apply(*picture, *result); });
            // Passes the picture on unchanged, since the result may still hold something old.
            if (!applied) Blit(*picture, *result);
            // Drops the previous picture, which the pool can then lend to a later effect.
            picture = result;
        }
    }
    // Reached with a picture from the caller when no effect has carried it into the target.
    if (picture != target) Blit(*picture, *target);
}

// The frame before it went straight to the screen, so it starts from what the camera that cleared would show.
const RenderTexturePtr& KeptPicture() {
    if (keptPicture && keptPicture->size() == Screen::size()) return keptPicture;
    keptPicture = RenderTexture::Create(Screen::size());
    ClearColor(*keptPicture, lastClearingCamera ? lastClearingCamera->backgroundColor.WithAlpha(1) : Colors::Black);
    // A camera that no longer runs is not among the passes, so its view has to be drawn here.
    if (lastClearingCamera && !lastClearingCamera->running()) VisibleSet(*lastClearingCamera).Draw(*keptPicture);
    return keptPicture;
}

void DrawCameras(const RenderTexturePtr& screen) {
    std::vector<CameraPass> passes;
    for (Camera* camera : Camera::All()) {
        if (camera->targetTexture) {
            // Drawn before any camera of the screen, so those can show this frame's texture.
            Rendering::DrawIntoTexture(*camera);
            continue;
        }
        CameraPass pass(*camera);
        // What came before would be painted over. After the loop, only the first pass can be one
        // that clears.
        if (pass.clears()) passes.clear();
        passes.push_back(std::move(pass));
    }

    VisibleSet::Index().Update();
    if (!passes.empty() && !passes.front().clears()) return DrawPasses(passes, KeptPicture(), screen);
    // Out of date once a camera clears; a later frame without one starts a new picture.
    keptPicture.reset();
    if (passes.empty()) return ClearColor(*screen, Colors::Black);
    lastClearingCamera = passes.front().camera;
    DrawPasses(passes, nullptr, screen);
}

void DrawOverlays(const RenderTexture& screen) {
    Mat4 fromPixels(1);
    // Maps pixels to clip space: on a screen 800 wide, x = 400 becomes 400 * 2 / 800 - 1 = 0, the
    // middle.
    fromPixels[0].x = 2.0f / screen.width();
    fromPixels[1].y = 2.0f / screen.height();
    fromPixels[2].z = 0;
    fromPixels[3] = {-1, -1, 0, 1};
    Batcher batcher(screen, fromPixels);

    // Sorting a copy leaves the list itself in order of creation, which the stable sort keeps
    // among equals.
    std::vector<Overlay*> overlays = Overlays();
    std::ranges::stable_sort(overlays, {}, &Overlay::overlayOrder);
    for (Overlay* overlay : overlays) {
        Guard("Overlay", [&] { overlay->DrawOverlay(batcher); });
        // A clip left by one overlay would cut off the next.
        batcher.SetClip(std::nullopt);
    }
    batcher.Flush();
}

}  // namespace

Overlay::Overlay() {
    Overlays().push_back(this);
}

Overlay::~Overlay() {
    std::erase(Overlays(), this);
}

void Rendering::DrawFrame() {
    Device::Get().RequireGraphics();
    const RenderTexturePtr screen = std::make_shared<ScreenTarget>();
    DrawCameras(screen);
    DrawOverlays(*screen);
    RenderTexture::TrimPool();
    Art::Trim(Time::unscaledNow());
}

void Rendering::DrawIntoTexture(Camera& camera) {
    // Holds on to the target even if an effect changes the camera's texture meanwhile.
    const RenderTexturePtr target = camera.targetTexture;
    const CameraPass pass(camera);
    RenderTexturePtr picture;
    // Effects cannot read the target while writing into it, so the old contents move to a
    // temporary first. Without effects the camera draws straight over them.
    if (!pass.clears() && !pass.effects.empty()) {
        picture = RenderTexture::Temporary(target->size());
        Blit(*target, *picture);
    }
    VisibleSet::Index().Update();
    DrawPasses({pass}, std::move(picture), target);
}

bool Rendering::FrameIsNeeded() {
    return std::ranges::any_of(Camera::All(), [](Camera* camera) {
        return std::ranges::any_of(CameraPass(*camera).effects, &ScreenEffect::needsEveryFrame);
    });
}

void Rendering::Shutdown() {
    // Being static, it would otherwise outlive the graphics context.
    keptPicture.reset();
    GlObject::ForgetAll();
}

}  // namespace twofold
