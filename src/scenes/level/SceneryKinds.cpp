// The kinds of `scenery`. To add one, write its function, list it in KINDS and describe it in docs/scenery.md.
#include "effects/backdrop/EndlessRenderers.h"
#include "effects/scrVfx.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "scenes/level/CreatureKinds.h"
#include "scenes/level/LevelSet.h"
#include "scenes/parts/SpectrumBars.h"

namespace twofold {
namespace {

// A repeated thing jumps half a span from the middle, which must be outside the widest view.
constexpr float LEAST_SPAN = 26;
// Assumed by `scatter`, which can go without a "span". A "repeat" argument counts only when it is
// present, so leaving it out means no repeating and not a repeat of 40.
constexpr float USUAL_SPAN = 40;
constexpr float GREATEST_SPAN = 1000;
constexpr int MOST_COPIES = 200;
constexpr int MOST_SPECKS = 2000;

// The two ends of the range travel as the x and y of a `Vec2`. Each call draws from the job's
// shared random source, so adding, dropping or reordering draws anywhere in a builder changes the
// values that the later ones get.
float Pick(SceneryJob& job, Vec2 range) {
    return job.random.Between(range.x, range.y);
}

template <typename T>
const T& PickOne(SceneryJob& job, const std::vector<T>& choices) {
    // The size serves as the upper end, so this relies on `Integer` leaving that end out: three
    // choices must give 0, 1 or 2. The list must not be empty. The result refers into the list,
    // which has to outlive its use.
    return choices[job.random.Integer(0, static_cast<int>(choices.size()))];
}

// A span of 0 stands for a body that does not repeat.
SceneObject& AddRepeatableBody(SceneryJob& job) {
    const bool repeats = job.arguments.Has("repeat");
    return job.AddBody(Vec2(0), repeats ? job.arguments.Number("repeat", USUAL_SPAN, LEAST_SPAN, GREATEST_SPAN) : 0);
}

void Sky(SceneryJob& job) {
    const WorldPalette& palette = job.set.level.palette;
    job.AddBody().Add<SkyGradient>(job.arguments.Colours("colours", {palette.sky, palette.horizon}));
}

void Strip(SceneryJob& job) {
    auto& strip = job.AddBody().Add<SceneryStrip>(job.arguments.Picture("art"));
    // An edge colour that the line leaves out keeps the strip's own value, which is why presence
    // is tested here and no fallback is invented.
    if (job.arguments.Has("below")) strip.below = job.arguments.Colour("below", {});
    if (job.arguments.Has("above")) strip.above = job.arguments.Colour("above", {});
}

void Single(SceneryJob& job) {
    const Sprite picture = job.arguments.Picture("art");
    AddRepeatableBody(job).Add<SpriteRenderer>(picture);
}

// A bare body with nothing to draw, which takes "repeat" just as a single sprite does.
void Group(SceneryJob& job) {
    AddRepeatableBody(job);
}

// One to each equal share of the span, so that chance leaves neither heaps nor holes.
void Scatter(SceneryJob& job) {
    Arguments& arguments = job.arguments;
    const std::vector<Sprite> pictures = arguments.Pictures("art");
    const std::vector<Color> colours = arguments.Colours("colours", {Colors::White});
    const int count = arguments.Integer("count", 8, 1, MOST_COPIES);
    const float span = arguments.Number("span", USUAL_SPAN, LEAST_SPAN, GREATEST_SPAN);
    const float jitter = arguments.Number("jitter", 0.8f, 0, 1);
    for (int i = 0; i < count; ++i) {
        // With 8 copies over a span of 40 each share is 5 wide. At the usual jitter of 0.8, copy 2
        // lands between 10 and 14 and copy 3 starts at 15 or later, so neighbours keep at least 1
        // between their centres. A jitter of 0 spaces them evenly, and 1 lets each use its whole
        // share.
        const float x = (static_cast<float>(i) + jitter * job.random.Value()) * span / static_cast<float>(count);
        // Every copy gets the full span as its repeat distance, not its own share, so that the row
        // repeats as a whole and keeps its order.
        SceneObject& body = job.AddBody({x, Pick(job, arguments.Pair("y", Vec2(0)))}, span);
        const float size = Pick(job, arguments.Pair("size", Vec2(1)));
        // The draw happens only when "mirror" is set, so switching the flag also changes the tilt,
        // picture and colour drawn after it.
        const bool mirrored = arguments.Flag("mirror") && job.random.Value() < 0.5f;
        // A negative width mirrors the picture from left to right while the height stays positive.
        body.SetLocalScale(Vec2(mirrored ? -size : size, size));
        body.SetLocalRotation(Pick(job, arguments.Pair("tilt", Vec2(0))));
        // The right side of an assignment is evaluated first, so the colour is drawn before the
        // picture. Splitting this into two statements the other way round would change how
        // existing levels look.
        body.Add<SpriteRenderer>(PickOne(job, pictures)).color = PickOne(job, colours);
    }
}

// What a kind of speck assumes for arguments that its line leaves out. In `size`, x belongs to the
// furthest specks and y to the nearest.
struct SpeckDefaults {
    int count;
    Vec2 size;
    Vec2 velocity;
    float twinkle;
    float wobble;
};

// Most specks are small, and the small ones are fainter and slower, as if further away.
void Specks(SceneryJob& job, const SpeckDefaults& usual) {
    Arguments& arguments = job.arguments;
    // One component on one body holds all the specks, which is how their count can go to 2000
    // while `scatter`, with a body to each copy, stops at 200.
    auto& field = job.AddBody().Add<SpeckField>(arguments.Picture("art", "scenery/speck"));
    field.twinkle = arguments.Number("twinkle", usual.twinkle, 0, 1);
    field.wobble = arguments.Number("wobble", usual.wobble);
    if (arguments.Has("horizon")) field.horizon = arguments.Number("horizon", 0);

    const std::vector<Color> colours = arguments.Colours("colours", {Colors::White});
    const Vec2 size = arguments.Pair("size", usual.size);
    const Vec2 velocity = arguments.Pair("velocity", usual.velocity);
    const Vec2 tilt = arguments.Pair("tilt", Vec2(0));
    const Vec2 spin = arguments.Pair("spin", Vec2(0));
    field.specks.resize(arguments.Integer("count", usual.count, 1, MOST_SPECKS));
    for (SpeckField::Speck& speck : field.specks) {
        // Squaring pushes the even spread towards 0: a draw of 0.5 gives 0.25, so about half of
        // the specks lie below that. For usual stars, 0.25 means a size of 0.0575, 0.75 of the
        // given velocity and 0.625 of the colour's opacity.
        const float nearness = std::pow(job.random.Value(), 2.0f);
        // Members in braces are evaluated in the order written, so the draws run position, phase,
        // rotation, spin, colour. Moving a line that draws changes the field.
        speck = {.position = Vec2{job.random.Value(), job.random.Value()} * SpeckField::PATCH,
                 .velocity = velocity * Lerp(0.6f, 1.2f, nearness),
                 .size = Lerp(size.x, size.y, nearness),
                 .phase = job.random.Value(),
                 .rotation = Pick(job, tilt),
                 .spin = Pick(job, spin),
                 .color = PickOne(job, colours)};
        // Multiplied and not set, so that a colour which is already translucent keeps its own
        // share of opacity.
        speck.color.a *= Lerp(0.5f, 1.0f, nearness);
    }
}

// They stand still unless the line gives a velocity, since nearness can only scale the zero that
// is there.
void Stars(SceneryJob& job) {
    Specks(job, {.count = 260, .size = {0.04f, 0.11f}, .velocity = Vec2(0), .twinkle = 0.5f, .wobble = 0});
}

// Falls with a slight sideways drift. The furthest specks move at (-0.18, -0.6) and the nearest at
// (-0.36, -1.2).
void Weather(SceneryJob& job) {
    Specks(job, {.count = 120, .size = {0.06f, 0.16f}, .velocity = {-0.3f, -1}, .twinkle = 0, .wobble = 0.2f});
}

void Emitter(SceneryJob& job) {
    Arguments& arguments = job.arguments;
    const auto range = [&](std::string_view key, Vec2 usual) {
        const Vec2 ends = arguments.Pair(key, usual);
        return FloatRange(ends.x, ends.y);
    };
    const Color from = arguments.Colour("colour", Colors::White);
    // Without "to" a particle fades out in its own colour. An opaque "to" stays visible right up
    // to the end of its life.
    const Color to = arguments.Colour("to", from.WithAlpha(0));
    // A share of the lifetime and not seconds: a particle that lives 2 seconds is fully there
    // after 0.24.
    constexpr float FADED_IN_AT = 0.12f;

    ParticleSettings settings;
    settings.sprite = arguments.Picture("art", "particles/dot");
    settings.prewarm = arguments.Flag("prewarm");
    settings.ratePerSecond = arguments.Number("rate", 10, 0, 500);
    settings.shape = EmitterShape::Box;
    settings.shapeSize = arguments.Pair("area", Vec2(0));
    settings.directionDegrees = range("direction", {0, 360});
    settings.lifetimeSeconds = range("life", {1, 2});
    settings.startSpeed = range("speed", {0.5f, 1});
    settings.startSize = range("size", {0.2f, 0.4f});
    settings.startRotationDegrees = range("tilt", Vec2(0));
    settings.spinDegreesPerSecond = range("spin", Vec2(0));
    settings.gravity = arguments.Pair("gravity", Vec2(0));
    settings.drag = arguments.Number("drag", 0, 0, 100);
    // "grow" is the final size as a multiple of the starting one: 1 keeps it, 0 shrinks it to
    // nothing.
    settings.sizeOverLifetime = {{0, 1}, {1, arguments.Number("grow", 1, 0, 20)}};
    settings.colorOverLifetime = {{0, from.WithAlpha(0)}, {FADED_IN_AT, from}, {1, to}};
    job.AddBody().Add<ParticleSystem>(std::move(settings));
}

void Bars(SceneryJob& job) {
    // Taken by reference from the rig, so the two colours below change the scheme for whatever
    // else reads it, and not just for this row. Colours that are left out keep their present
    // values.
    ColourScheme& scheme = job.set.rig.vfx.currentColourScheme;
    scheme.colourBarsIdle = job.arguments.Colour("idle", scheme.colourBarsIdle);
    scheme.colourBarsHit = job.arguments.Colour("hit", scheme.colourBarsHit);
    SceneObject& row = AddSpectrumBars(job.set.rig);
    row.SetParent(&job.AddBody());
    // Width narrows each bar where it stands, so the bars keep their places and only the gaps
    // change. Height is applied to the whole row below.
    const Vec2 slimming(job.arguments.Number("width", 1, 0.01f, 2), 1);
    const Sprite picture = job.arguments.Picture("art", "effects/spectrum-bar");
    for (SceneObject* bar : row.children()) {
        // Multiplies the scale that the bar was built with, which would otherwise be lost.
        bar->SetLocalScale(Vec2(bar->localScale()) * slimming);
        bar->Require<SpriteRenderer>().SetSprite(picture);
    }
    row.SetLocalScale(Vec2(1, job.arguments.Number("height", 1, 0.01f, 10)));
}

// Not a thing in the scenery, but its light on the floors that the planets have passed.
void Glow(SceneryJob& job) {
    scrVfx& vfx = job.set.rig.vfx;
    vfx.tileFlashStyle = job.arguments.Choice("style", vfx.tileFlashStyle);
    vfx.arrTileFlashColours = job.arguments.Colours("colours", vfx.arrTileFlashColours);
    // Either colour is enough to switch the override on, and the other then keeps the value it
    // had. With neither, the override is switched off.
    vfx.overrideGlowColours = job.arguments.Has("top") || job.arguments.Has("bottom");
    vfx.topGlowColour = job.arguments.Colour("top", vfx.topGlowColour);
    vfx.bottomGlowColour = job.arguments.Colour("bottom", vfx.bottomGlowColour);
    job.AddBody();
}

void Skyline(SceneryJob& job) {
    const Color colour = job.arguments.Colour("colour", job.set.level.palette.accent.WithAlpha(0.2f));
    BuildSpectrumSkyline(job.AddBody(), colour, job.built.sortingOrder);
}

// A field that an entry leaves out takes the default of `SceneryKind`. The builders must be
// declared before this table, so it stays at the end.
constexpr SceneryKind KINDS[] = {
    {.name = "sky", .build = Sky, .atLowQuality = true},
    {.name = "stars", .build = Stars, .depth = 0.01f, .followsEveryClimb = true},
    {.name = "weather", .build = Weather, .depth = 0.5f, .followsEveryClimb = true},
    {.name = "strip", .build = Strip, .depth = 0.2f},
    {.name = "sprite", .build = Single},
    {.name = "scatter", .build = Scatter, .depth = 0.2f},
    {.name = "group", .build = Group},
    {.name = "emitter", .build = Emitter},
    {.name = "bars", .build = Bars},
    {.name = "skyline", .build = Skyline},
    {.name = "goat", .build = CreatureKinds::Goat, .depth = 0.3f, .atLowQuality = true},
    {.name = "rat", .build = CreatureKinds::Rat, .atLowQuality = true},
    {.name = "saucer", .build = CreatureKinds::Saucer, .atLowQuality = true},
    {.name = "glow", .build = Glow},
};

}  // namespace

// The table's only way out of this file. The table is a constant with static lifetime, so a
// reference to one of its entries can be kept.
const SceneryKind& FindSceneryKind(const Statement& line) {
    return FindKind(KINDS, line);
}

}  // namespace twofold
