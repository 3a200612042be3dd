/*
 * Makes rows of spectrum bars along the bottom of the view, in two ways. BuildSpectrumBars creates
 * a fixed set of bars and lists them in one scrBackgroundBars. BuildSpectrumSkyline instead gives
 * a scrBarMaker a template and the measurements. Both take their row, bar picture and spacing from
 * the same helpers and constants.
 */
#include "scenes/parts/SpectrumBars.h"

#include "effects/scenery/scrBackgroundBars.h"
#include "effects/scenery/scrBarMaker.h"
#include "gameplay/camera/Layers.h"
#include "platform/render/Art.h"
#include "platform/render/SpriteRenderer.h"

namespace twofold {
namespace {

constexpr float VIEW_BOTTOM = -5;
// Enough for a 21:9 view.
constexpr int BARS_PER_SIDE = 16;
// Measured from centre to centre. 16 bars a side reach 16 * 0.75 = 12 units, and a 21:9 view 10
// units high needs about 11.7.
constexpr float BAR_PITCH = 0.75f;
constexpr float BAR_GAP = 0.15f;
constexpr float RESTING_HEIGHT = 0.25f;
constexpr float HEIGHT_PER_SAMPLE = 22;

SceneObject& CreateRow(std::string name) {
    SceneObject& row = SceneObject::Create(std::move(name));
    row.layer = Layers::STATIC_BACKGROUND;
    row.SetPosition(Vec2(0, VIEW_BOTTOM));
    return row;
}

SpriteRenderer& AddBarPicture(SceneObject& bar, int sortingOrder) {
    SpriteRenderer& picture = bar.Add<SpriteRenderer>(Art::Get("effects/spectrum-bar"));
    picture.sortingLayer = SortingLayer::Bg;
    picture.sortingOrder = sortingOrder;
    return picture;
}

}  // namespace

scrBackgroundBars& BuildSpectrumBars(int sortingOrder) {
    const WakeLater wiring;
    SceneObject& row = CreateRow("BGbars");
    scrBackgroundBars& bars = row.Add<scrBackgroundBars>();
    bars.heightMultiplier = HEIGHT_PER_SAMPLE;

    // The bass is in the middle, and the pitch rises outwards to the left and right in turn.
    for (int i = 0; i < BARS_PER_SIDE * 2; ++i) {
        SceneObject& bar = row.CreateChild("Bar");
        // Integer division pairs the bars: 0 and 1 stand at -0.375 and 0.375, 2 and 3 at -1.125
        // and 1.125.
        const int fromCentre = i / 2;
        bar.SetLocalPosition(Vec2((static_cast<float>(fromCentre) + 0.5f) * (i % 2 == 0 ? -BAR_PITCH : BAR_PITCH), 0));
        bar.SetLocalScale(Vec2(BAR_PITCH - BAR_GAP, RESTING_HEIGHT));
        AddBarPicture(bar, sortingOrder);
        // Appended in order of creation, so an index in the list tells the distance from the
        // centre.
        bars.arrBgbars.emplace_back(bar.Add<scrBgbar>());
    }
    return bars;
}

void BuildSpectrumSkyline(SceneObject& parent, Color color, int sortingOrder) {
    // Captures by value, because the template keeps this function for use after
    // BuildSpectrumSkyline has returned and its parameters are gone.
    const auto buildBar = [color, sortingOrder](SceneObject& bar) {
        AddBarPicture(bar, sortingOrder).color = color;
        scrBgbarnew& follower = bar.Add<scrBgbarnew>();
        follower.minheight = RESTING_HEIGHT;
        follower.maxheight = 3;
    };
    scrBarMaker& maker = CreateRow("BarMaker").Add<scrBarMaker>();
    maker.objBar = {"Bar", buildBar};
    // The maker gets pitch and gap separately, where BuildSpectrumBars subtracts them itself for a
    // bar 0.6 wide.
    maker.barwidth = BAR_PITCH;
    maker.barborder = BAR_GAP;
    // Above these bins the songs have little but cymbals.
    maker.minfreq = -15;
    maker.maxfreq = 160;
    maker.object().SetParent(&parent);
}

}  // namespace twofold
