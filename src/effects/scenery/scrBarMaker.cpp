/*
 * The maker lines up bars across the background camera's view and gives each a spectrum bin,
 * spread evenly from low to high. From then on each bar sets its own height every frame, relative
 * to its loudest sample so far.
 */
#include "effects/scenery/scrBarMaker.h"

#include "audio/scrConductor.h"
#include "effects/scenery/scrParallax.h"
#include "foundation/GCS.h"
#include "gameplay/camera/scrCamera.h"
#include "platform/render/Camera.h"

namespace twofold {
namespace {

constexpr float HEIGHT_KEPT_PER_FRAME = 0.96f;
constexpr int BIN_OFFSET = 20;

}  // namespace

void scrBgbarnew::OnUpdate() {
    const bool isSampled = !GCS::webVersion && freq >= 0 && freq < scrConductor::SPECTRUM_BINS;
    const float sample = isSampled ? conductor().spectrum()[freq] : 0;
    // A silent bar vanishes and later grows from zero. Leaving here also keeps the division below
    // from being 0 / 0.
    if (sample == 0) return transform().SetLocalScale(Vec3(0));

    runningmax_ = std::max(runningmax_, sample);
    const float sunk = transform().localScale().y * HEIGHT_KEPT_PER_FRAME;
    const float height = std::max(sunk, minheight + sample / runningmax_ * maxheight);
    transform().SetLocalScale(Vec3(oriscale_.x, height, oriscale_.z));
}

void scrBarMaker::OnStart() {
    const Camera& camera = *scrCamera::instance->Bgcamstatic;
    const float viewWidth = camera.orthographicSize * camera.aspect() * 2;
    // The extra bar covers the remainder: a view 16 wide with bars of 3 takes 6.
    const int count = FloorToInt(viewWidth / barwidth) + 1;

    for (int i = 0; i < count; ++i) {
        SceneObject& made = objBar.Instantiate(&object());
        made.SetPosition(Vec2(barwidth * (i + 0.5f) - viewWidth / 2, yGlobal()));
        made.SetLocalScale(Vec2(barwidth - barborder, made.localScale().y));
        if (scrParallax* layer = made.Get<scrParallax>()) {
            // A layer takes its start position when it wakes, so the place set since then has to
            // be passed on, or the layer would pull the bar away from it.
            layer->SetNewStartPosition(made.position());
            layer->SetEnabled(true);
        }
        scrBgbarnew& bar = made.Require<scrBgbarnew>();
        // With 17 bars and the default range the bins run from 70 to 964.
        bar.freq = RoundToInt(minfreq + static_cast<float>(i) / count * (maxfreq - minfreq) + BIN_OFFSET);
        listBgbars.emplace_back(bar);
    }
}

}  // namespace twofold
