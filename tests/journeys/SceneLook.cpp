#include "journeys/SceneLook.h"

#include <set>

#include <fmt/format.h>

#include "effects/backdrop/SceneryLayer.h"
#include "effects/backdrop/SceneryMotions.h"
#include "effects/decoration/BeatDecorations.h"
#include "effects/decoration/Jolts.h"
#include "effects/decoration/SpriteInstantiater.h"
#include "effects/decoration/SpriteTrail.h"
#include "effects/decoration/Travellers.h"
#include "effects/filters/ScreenFilters.h"
#include "effects/landing/Creatures.h"
#include "effects/landing/FloorEffects.h"
#include "effects/scenery/Movers.h"
#include "effects/scenery/Painters.h"
#include "effects/scenery/Shakes.h"
#include "effects/scenery/scrBackgroundBars.h"
#include "effects/scenery/scrBarMaker.h"
#include "effects/screen/scrFlash.h"
#include "effects/track/TrackColorCycles.h"
#include "foundation/KRVBase.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/control/scrController.h"
#include "gameplay/floors/PortalSwirl.h"
#include "gameplay/floors/scrFloor.h"
#include "gameplay/hud/scrHitTextMesh.h"
#include "gameplay/planets/scrPlanet.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/particles/ParticleSystem.h"
#include "platform/scene/Stage.h"

namespace twofold {
namespace {

// What a frame's worth of difference in timing can move, at the fastest the show moves.
constexpr float PLACE_UNITS = 0.12f;
constexpr float TURN_DEGREES = 2;
constexpr float SIZE_SHARE = 0.02f;
constexpr float COLOUR_SHARE = 0.05f;
// A flash fades in a few frames, so a frame's difference is much of it.
constexpr float FLASH_SHARE = 0.25f;

// Of the camera's numbers, the one in degrees.
constexpr std::size_t CAMERA_TURN = 3;

enum Field { Shown, X, Y, Turn, Width, Height, Red, Green, Blue, Opacity, Flash, FIELDS };
constexpr const char* FIELD_NAMES[] = {"shown", "x",     "y",    "turn",    "width", "height",
                                       "red",   "green", "blue", "opacity", "flash"};

template <typename... Kinds>
bool HasAny(const SceneObject& object) {
    return std::ranges::any_of(object.components(), [](const auto& component) {
        return ((dynamic_cast<const Kinds*>(component.get()) != nullptr) || ...);
    });
}

// Bursts and the copies that trails leave are gone again in moments, and depend on the moment.
bool IsFleeting(const SceneObject& root) {
    static const std::set<std::string> FLEETING{"Butterfly", "Diamond", "Circle", "Heart"};
    return FLEETING.contains(root.name) || root.name.ends_with(" Sprite Trail");
}

// What moves by itself, on a clock that starts with the scene rather than the song, or by chance: a restart puts it
// elsewhere without anything being wrong. So are the planets, which take turns at leading, the gears, which turn on by
// whole teeth from wherever they stood, and the floors that a beam takes after a random wait.
bool MovesByItself(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->parent()) {
        if (!at->parent() && IsFleeting(*at)) return true;
        if (const auto* layer = at->Get<SceneryLayer>(); layer && layer->drift != Vec2(0)) return true;
        if (HasAny<ScenerySwing, SceneryBeacon, scrLanternShake, scrGfxFloat, scrFloatTween, scrMove, scrRotate,
                   scrScroller, ConstantShake, scrThingShake, scrColorChangeOnBeat, scrOpacityChangeOnBeat, scrACGear,
                   scrVolumeTrackerScale, scrVolumeTrackerFade, SpriteTrail, TrailSampleMovement, PathAnimation,
                   SpriteInstantiater, KillSpriteAfterTime, RandomColor, scrSpriteAnimator, scrBgbar, PortalSwirl,
                   ParticleSystem, scrPlanet, scrBarMaker, scrHitTextMesh, ffxTractorbeamFloors>(*at)) {
            return true;
        }
    }
    return false;
}

// A floor is known by its number, as creatures and beams take floors away from the track.
std::string PathOf(const SceneObject& object) {
    std::string path = object.name;
    for (const SceneObject* above = &object; above; above = above->parent()) {
        if (const scrFloor* floor = above->Get<scrFloor>()) return fmt::format("floor {}/{}", floor->seqID, path);
        if (above != &object) path = fmt::format("{}/{}", above->name, path);
    }
    return path;
}

// The floors behind the planets, and the one under them, are the track's most random part: creatures, beams and
// scattering take them, and some worlds light them in colours drawn by chance. Of those only whether they are seen is
// compared.
bool IsBehind(const SceneObject& object) {
    const scrFloor* floor = object.GetAbove<scrFloor>();
    return floor && floor->seqID <= KRVBase::controller().currentSeqID;
}

// A quake knocks things about at random, and so does a creature's gulp; both leave them where they were.
bool IsJolted(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->parent()) {
        if (HasAny<Jolt>(*at) || at->name == ffxDamageRat::CREATURE_NAME) return true;
    }
    return false;
}

std::vector<float> LookOf(const Renderer& renderer) {
    const SceneObject& object = renderer.object();
    const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer);
    const Color colour = (sprite ? sprite->color : Colors::White) * renderer.material.tint();
    const bool shown = object.activeInHierarchy() && renderer.enabled() && colour.a > 0.002f;
    if (!shown) return std::vector<float>(FIELDS, 0);
    if (IsBehind(object)) return {1};
    // Its colour cycles with the clock.
    if (sprite && TrackColorCycles::IsCycling(*sprite)) return {1};
    const Vec3 place = IsJolted(object) ? Vec3(0) : object.position();
    const Vec3 size = object.scale();
    return {1,        place.x,  place.y,  object.rotation(),      size.x, size.y, colour.r,
            colour.g, colour.b, colour.a, renderer.material.flash};
}

float ToleranceOf(int field, float expected) {
    switch (field) {
        case X:
        case Y: return PLACE_UNITS;
        case Turn: return TURN_DEGREES;
        case Width:
        case Height: return SIZE_SHARE * std::max(1.0f, std::abs(expected));
        case Flash: return FLASH_SHARE;
        default: return COLOUR_SHARE;
    }
}

float Distance(int field, float a, float b) {
    if (field != Turn) return std::abs(a - b);
    const float turn = std::fmod(std::abs(a - b), 360.0f);
    return std::min(turn, 360 - turn);
}

void AddScreen(SceneLook& look) {
    const scrCamera& camera = *scrCamera::instance;
    const Color behind = camera.Bgcamstatic->backgroundColor;
    const Color veil = scrFlash::currentColor();
    look.parts["(camera)"] = {camera.camsizenormal * camera.zoomSize / 5,
                              camera.offset.x,
                              camera.offset.y,
                              camera.transform().rotation(),
                              static_cast<float>(camera.isMoveTweening),
                              static_cast<float>(camera.isPulsingOnHit),
                              camera.pulsemagnitude};
    look.parts["(backdrop)"] = {behind.r, behind.g, behind.b};
    look.parts["(veil)"] = {veil.r * veil.a, veil.g * veil.a, veil.b * veil.a, veil.a};
    look.parts["(pace)"] = {KRVBase::d_speed()};
    for (const auto& entry : TableOf(Filter{}).entries()) {
        const ScreenFilter* filter = ScreenFilters::Find(camera.object(), static_cast<Filter>(entry.value));
        if (filter) look.parts[fmt::format("(filter {})", entry.name)] = {filter->enabled() ? filter->fade : 0};
    }
}

}  // namespace

SceneLook LookOfScene() {
    SceneLook look;
    std::map<std::string, int> seen;
    for (const Renderer* renderer : Stage::Get().FindAll<Renderer>()) {
        if (MovesByItself(renderer->object())) continue;
        std::string path = PathOf(renderer->object());
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer)) path += " " + sprite->sprite().name();
        look.parts[fmt::format("{}#{}", path, seen[path]++)] = LookOf(*renderer);
    }
    AddScreen(look);
    return look;
}

std::vector<std::string> Differences(const SceneLook& expected, const SceneLook& seen) {
    std::vector<std::string> differences;
    for (const auto& [part, values] : expected.parts) {
        const auto found = seen.parts.find(part);
        if (found == seen.parts.end()) {
            if (values.empty() || values.front() != 0) differences.push_back(part + " is missing");
            continue;
        }
        const std::vector<float>& other = found->second;
        const bool isRenderer = part.front() != '(';
        for (std::size_t field = 0; field < values.size() && field < other.size(); ++field) {
            const bool isCameraTurn = part == "(camera)" && field == CAMERA_TURN;
            const int kind = isRenderer ? static_cast<int>(field) : isCameraTurn ? Turn : Opacity;
            if (Distance(kind, values[field], other[field]) <= ToleranceOf(kind, values[field])) continue;
            differences.push_back(fmt::format("{}: {} {:.3f}, not {:.3f}", part,
                                              isRenderer ? FIELD_NAMES[field] : fmt::format("[{}]", field).c_str(),
                                              other[field], values[field]));
            break;
        }
    }
    for (const auto& [part, values] : seen.parts) {
        if (!expected.parts.contains(part) && !values.empty() && values.front() != 0) {
            differences.push_back(part + " is new");
        }
    }
    return differences;
}

std::vector<float> LuminanceGrid(const Image& picture, int columns, int rows) {
    const auto linear = [](std::uint8_t value) {
        const float share = value / 255.0f;
        return share <= 0.04045f ? share / 12.92f : std::pow((share + 0.055f) / 1.055f, 2.4f);
    };
    std::vector<float> sums(static_cast<std::size_t>(columns * rows), 0);
    std::vector<int> counts(sums.size(), 0);
    const IVec2 size = picture.size();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Pixel pixel = picture.at(x, y);
            const int cell = y * rows / size.y * columns + x * columns / size.x;
            sums[cell] += 0.2126f * linear(pixel.r) + 0.7152f * linear(pixel.g) + 0.0722f * linear(pixel.b);
            ++counts[cell];
        }
    }
    for (std::size_t cell = 0; cell < sums.size(); ++cell) sums[cell] /= static_cast<float>(std::max(counts[cell], 1));
    return sums;
}

}  // namespace twofold
