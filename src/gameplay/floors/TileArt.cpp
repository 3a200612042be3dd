#include "gameplay/floors/TileArt.h"

#include <deque>
#include <map>
#include <tuple>

#include "foundation/util/JXUtils.h"
#include "platform/render/Art.h"
#include "platform/scene/Time.h"

namespace twofold::TileArt {
namespace {

// Lengths are the drawing's pixels. A small tile is the same drawing, with more of them to a unit.
constexpr float BIG_PIXELS_PER_UNIT = 100;
constexpr float SMALL_PIXELS_PER_UNIT = 150;
constexpr float REACH = 75;
constexpr float HALF_WIDTH = 40;
constexpr float HALO_WIDTH = 14;
constexpr float GEM_RADIUS = 46;
// The entry arm goes on under the floor before it, so that no hairline shows at any zoom.
constexpr float TUCK = 4;
constexpr float MARGIN = 3;
// In a sharper turn the arms overlap all along.
constexpr float FOLD_BELOW_DEGREES = 58;
constexpr int STEPS_PER_DEGREE = 10;

// One coat of the ribbon. Each is narrower than the one beneath it.
struct Band {
    float halfWidth;
    float hubRadius;
    Color color;
};

constexpr Color Grey(float value) {
    return {value, value, value, 1};
}

std::vector<Band> BandsOf(TrackStyle style, Color edge) {
    const auto even = [](float inset, Color color) { return Band{HALF_WIDTH - inset, HALF_WIDTH - inset, color}; };
    switch (style) {
        case TrackStyle::Neon:
            return {even(0, Grey(0.45f)), even(2, Grey(1)), even(6.5f, Grey(0.3f)), even(9, Grey(0.16f)),
                    even(13, Grey(0.07f))};
        case TrackStyle::NeonLight:
            return {even(0, Grey(0.3f)), even(2, Grey(1)), even(6.5f, Grey(0.7f)), even(9, Grey(0.58f)),
                    even(13, Grey(0.5f))};
        case TrackStyle::Basic: return {{18, 36, edge}, {14, 32, Grey(1)}};
        case TrackStyle::Gems: return {{9, 9, edge}, {5.5f, 5.5f, Grey(0.62f)}, {2, 2, Grey(0.85f)}};
        case TrackStyle::Standard: break;
    }
    return {even(0, edge),
            even(4.5f, {0.74f, 0.73f, 0.78f}),
            even(8, {0.9f, 0.89f, 0.91f}),
            even(11.5f, Grey(1)),
            {2, 2, Grey(0.84f)}};
}

bool HasHalo(TrackStyle style) {
    return style == TrackStyle::Neon || style == TrackStyle::NeonLight;
}

std::string Paint(Color color) {
    return "#" + JXUtils::ToRoundedHex(color).substr(0, 6);
}

Vec2 Towards(float bearing) {
    return Rotated({0, 1}, -bearing);
}

float TurnDegrees(const TileShape& shape) {
    return std::abs(DeltaDegrees(shape.entryBearing, shape.exitBearing));
}

class TileDrawing {
public:
    TileDrawing(const TileShape& shape, TrackStyle style, Color edge)
        : shape_(shape), style_(style), edge_(edge), bands_(BandsOf(style, edge)) {
        if (shape.hasEntry) arms_.push_back({shape.entryBearing, REACH + TUCK});
        if (shape.hasExit && !turnsBack()) arms_.push_back({shape.exitBearing, REACH});
    }

    std::string Svg() const {
        const Rect box = Bounds();
        const Vec2 pivot = -box.min / box.size();
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" data-pivot="{} {}" )"
                           R"(data-pixels-per-unit="{}">{}{}{}{}</svg>)",
                           box.min.x, -box.max.y, box.width(), box.height(), pivot.x, pivot.y,
                           shape_.big ? BIG_PIXELS_PER_UNIT : SMALL_PIXELS_PER_UNIT, Halo(), Ribbon(),
                           style_ == TrackStyle::Gems ? Gem() : Lamp(), TurnMark());
    }

private:
    struct Arm {
        float bearing;
        float length;
    };

    bool turnsBack() const { return shape_.hasEntry && shape_.hasExit && TurnDegrees(shape_) < 0.5f; }
    bool pointed() const { return turnsBack() && shape_.midSpin; }

    // As tight as can be, because every transparent pixel is drawn too.
    Rect Bounds() const {
        const float side = HALF_WIDTH + (HasHalo(style_) ? HALO_WIDTH : 0) + MARGIN;
        const float hub = pointed() ? side * 1.3f : style_ == TrackStyle::Gems ? GEM_RADIUS + 2 * MARGIN : side;
        Rect box = Rect::Around(Vec2(0), Vec2(2 * hub));
        for (const Arm& arm : arms_) {
            const Vec2 across = glm::abs(Towards(arm.bearing + 90)) * side;
            box = box.Union(Rect::Around(Towards(arm.bearing) * (arm.length + MARGIN), across * 2.0f));
        }
        return {glm::floor(box.min), glm::ceil(box.max)};
    }

    // Path data. All of it winds one way, so that pieces merge into one shape with one smooth edge.
    static std::string Polygon(float bearing, std::initializer_list<Vec2> corners) {
        std::string data = "M";
        for (const Vec2 corner : corners) {
            const Vec2 point = Rotated(corner, -bearing);
            data += fmt::format("{:.2f} {:.2f} ", point.x, -point.y);
        }
        return data + "Z";
    }

    static std::string Bar(float bearing, float length, float halfWidth) {
        return Polygon(bearing, {{-halfWidth, 0}, {-halfWidth, length}, {halfWidth, length}, {halfWidth, 0}});
    }

    static std::string Disc(float radius) {
        return fmt::format("M{0} 0A{0} {0} 0 0 1 {1} 0A{0} {0} 0 0 1 {0} 0Z", radius, -radius);
    }

    // Round, or on a mid-spin floor an arrowhead that the planet glances off.
    std::string Hub(float radius) const {
        if (!pointed()) return Disc(radius);
        const float tip = std::max(radius * std::numbers::sqrt2_v<float> - 8, radius);
        return Polygon(shape_.entryBearing,
                       {{-radius, 1}, {radius, 1}, {radius, radius - tip}, {0, -tip}, {-radius, radius - tip}});
    }

    std::string Coats(std::span<const Arm> arms) const {
        std::string coats;
        for (const Band& band : bands_) {
            std::string data = Hub(band.hubRadius);
            for (const Arm& arm : arms) data += Bar(arm.bearing, arm.length + MARGIN, band.halfWidth);
            coats += fmt::format(R"(<path fill="{}" d="{}"/>)", Paint(band.color), data);
        }
        return coats;
    }

    // The coats are merged before they are cut off; one by one, the dark ones would bleed through at the arms' ends.
    std::string Ribbon() const {
        std::string cut = Disc(REACH * 0.8f);
        for (const Arm& arm : arms_) cut += Bar(arm.bearing, arm.length, HALF_WIDTH + 1);
        return fmt::format(R"svg(<clipPath id="cut"><path d="{}"/></clipPath>)svg"
                           R"svg(<g clip-path="url(#cut)"><g opacity="0.9999">{}{}</g></g>)svg",
                           cut, Coats(arms_), Fold());
    }

    // The entry arm lies over the exit arm, and its edge fades out towards the hub.
    std::string Fold() const {
        const bool slender = bands_.front().halfWidth < HALF_WIDTH;
        if (slender || arms_.size() < 2 || TurnDegrees(shape_) >= FOLD_BELOW_DEGREES) return {};
        const Vec2 along = Towards(shape_.entryBearing) * Vec2(1, -1);
        const Vec2 from = along * 14.0f;
        const Vec2 to = along * 52.0f;
        return fmt::format(
            R"svg(<linearGradient id="fade" gradientUnits="userSpaceOnUse" x1="{}" y1="{}" x2="{}" y2="{}">)svg"
            R"svg(<stop stop-color="#000"/><stop offset="1" stop-color="#fff"/></linearGradient>)svg"
            R"svg(<mask id="fold"><circle r="120" fill="url(#fade)"/></mask><g mask="url(#fold)">{}</g>)svg",
            from.x, from.y, to.x, to.y, Coats(std::span(arms_).first(1)));
    }

    // Only beside the ribbon and its continuation: beneath it, it would show at the joints.
    std::string Halo() const {
        if (!HasHalo(style_)) return {};
        constexpr int RINGS = 7;
        std::string halo;
        for (int ring = 1; ring <= RINGS; ++ring) {
            const float radius = HALF_WIDTH + HALO_WIDTH * static_cast<float>(ring) / RINGS;
            std::string data = Hub(radius);
            for (const Arm& arm : arms_) data += Bar(arm.bearing, REACH, radius);
            const float opacity = 0.09f - 0.01f * static_cast<float>(ring);
            halo += fmt::format(R"(<path fill="#fff" fill-opacity="{}" d="{}"/>)", opacity, data);
        }
        std::string ribbon = Hub(HALF_WIDTH - 1);
        for (const Arm& arm : arms_) ribbon += Bar(arm.bearing, 2 * REACH, HALF_WIDTH - 1);
        return fmt::format(R"svg(<mask id="beside"><circle r="120" fill="#fff"/><path d="{}"/></mask>)svg"
                           R"svg(<g mask="url(#beside)">{}</g>)svg",
                           ribbon, halo);
    }

    // Marks where the planet lands; the top glow lights it.
    std::string Lamp() const {
        if (shape_.bare) return {};
        switch (style_) {
            case TrackStyle::Neon: return R"(<circle r="8" fill="none" stroke="#fff" stroke-width="3"/>)";
            case TrackStyle::NeonLight:
                return R"(<circle r="14" fill="#fff" opacity="0.2"/><circle r="9" fill="#fff"/>)";
            case TrackStyle::Standard:
                return fmt::format(
                    R"(<circle r="16" fill="#fff"/><circle r="9.5" fill="#d6d6d6" stroke="{}" stroke-width="4"/>)",
                    Paint(Lerp(Colors::White, edge_, 0.62f)));
            default: return {};
        }
    }

    std::string Gem() const {
        constexpr float TABLE_RADIUS = 25;
        constexpr std::array FACET_SHADES{0.9f, 0.62f, 0.78f, 0.52f};
        const int corners = pointed() ? 4 : 8;
        const float step = 360.0f / static_cast<float>(corners);
        const auto corner = [&](int index, float radius) {
            const Vec2 point = Towards(step * (static_cast<float>(index) + (pointed() ? 0 : 0.5f))) * radius;
            return fmt::format("{} {} ", point.x, point.y);
        };

        std::string girdle;
        std::string facets;
        std::string table;
        for (int i = 0; i < corners; ++i) {
            girdle += corner(i, GEM_RADIUS - 2);
            table += corner(i, TABLE_RADIUS);
            facets += fmt::format(R"(<polygon points="0 0 {}{}" fill="{}"/>)", corner(i, GEM_RADIUS - 2),
                                  corner(i + 1, GEM_RADIUS - 2), Paint(Grey(FACET_SHADES[i % FACET_SHADES.size()])));
        }
        return fmt::format(
            R"(<polygon points="{}" fill="#b0b0b0" stroke="{}" stroke-width="8" stroke-linejoin="round"/>)"
            R"({}<polygon points="{}" fill="#fff"/>)",
            girdle, Paint(edge_), facets, table);
    }

    // A dotted circle on a floor where the planet goes all the way round.
    std::string TurnMark() const {
        if (!turnsBack() || shape_.midSpin) return {};
        const Color color = HasHalo(style_) ? Colors::White : Lerp(Colors::White, edge_, 0.55f);
        return fmt::format(R"(<circle r="21.73" fill="none" stroke="{}" stroke-width="4" stroke-linecap="round" )"
                           R"(stroke-dasharray="0.5 10.877"/>)",
                           Paint(color));
    }

    TileShape shape_;
    TrackStyle style_;
    Color edge_;
    std::vector<Band> bands_;
    std::vector<Arm> arms_;
};

int Steps(float bearing) {
    return RoundToInt(Wrap(bearing, 360) * STEPS_PER_DEGREE) % (360 * STEPS_PER_DEGREE);
}

// Drawn from the bearings that its key keeps, a tile looks the same whichever of the shapes alike asked first, and
// however often it is let go and drawn again.
TileShape Snapped(TileShape shape) {
    shape.entryBearing = static_cast<float>(Steps(shape.entryBearing)) / STEPS_PER_DEGREE;
    shape.exitBearing = static_cast<float>(Steps(shape.exitBearing)) / STEPS_PER_DEGREE;
    return shape;
}

using TileKey = std::tuple<int, int, bool, bool, bool, bool, bool, TrackStyle, float, float, float>;

TileKey KeyOf(const TileShape& shape, TrackStyle style, Color edge) {
    return {Steps(shape.entryBearing),
            Steps(shape.exitBearing),
            shape.hasEntry,
            shape.hasExit,
            shape.midSpin,
            shape.bare,
            shape.big,
            style,
            edge.r,
            edge.g,
            edge.b};
}

// Holds its tiles weakly: a tile goes with the last floor that shows it, or after that with its pixels. Kept for good,
// a session over many odd angles and colours would keep every tile that it ever laid.
class TileCache {
public:
    Sprite Find(const TileKey& key) {
        ForgetMadeBefore(Time::unscaledNow() - Art::KEPT_UNSEEN_SECONDS);
        const auto known = tiles_.find(key);
        return known == tiles_.end() ? Sprite() : known->second.Lock();
    }

    void Add(const TileKey& key, const Sprite& tile) {
        madeLately_.push_back({Time::unscaledNow(), tile});
        tiles_.insert_or_assign(key, WeakSprite(tile));
        // Sweeping once the map has doubled costs each new tile no more than a constant share.
        if (tiles_.size() >= 2 * sizeAfterSweep_) {
            std::erase_if(tiles_, [](const auto& entry) { return entry.second.expired(); });
            sizeAfterSweep_ = tiles_.size();
        }
    }

private:
    struct Made {
        double seconds;
        Sprite tile;
    };

    void ForgetMadeBefore(double seconds) {
        while (!madeLately_.empty() && madeLately_.front().seconds < seconds) madeLately_.pop_front();
    }

    std::map<TileKey, WeakSprite> tiles_;
    std::size_t sizeAfterSweep_ = 0;
    // Floors often take a tile and trade it for another at once: each edit builds the path anew, dresses it in the
    // default style and then in the level's, and a floor may learn of its icon only later. So a tile that was made is
    // also kept for as long as one unseen keeps its pixels, and is not drawn again for every edit.
    std::deque<Made> madeLately_;
};

}  // namespace

Sprite Get(const TileShape& shape, TrackStyle style, Color edge) {
    static TileCache tiles;
    const TileKey key = KeyOf(shape, style, edge);
    if (Sprite known = tiles.Find(key)) return known;
    Sprite made = Art::FromSvgLingering(TileDrawing(Snapped(shape), style, edge).Svg(), "tile");
    tiles.Add(key, made);
    return made;
}

std::vector<Vec2> Outline(const TileShape& shape) {
    const float entry = shape.hasEntry ? shape.entryBearing : shape.exitBearing;
    const float turn = DeltaDegrees(entry, shape.hasExit ? shape.exitBearing : entry);
    const float half = std::abs(turn) / 2;
    const float unit = 1 / (shape.big ? BIG_PIXELS_PER_UNIT : SMALL_PIXELS_PER_UNIT);

    // One side, with the line between the arms pointing up; the other is its mirror image.
    const Vec2 armEnd = Towards(half) * REACH;
    const Vec2 outward = Towards(half + 90) * HALF_WIDTH;
    const bool armsPart = (armEnd - outward).x > 0;
    const float crotch = armsPart ? HALF_WIDTH / std::sin(half * DEG_TO_RAD) : REACH / std::cos(half * DEG_TO_RAD);
    const std::array side{Vec2(0, crotch), armsPart ? armEnd - outward : Vec2(0, crotch), armEnd + outward,
                          outward,         Towards(135 + half / 2) * HALF_WIDTH,          Vec2(0, -HALF_WIDTH)};

    const Vec2 up = Towards(entry + turn / 2) * unit;
    const Vec2 right(up.y, -up.x);
    std::vector<Vec2> outline(2 * side.size());
    for (std::size_t i = 0; i < side.size(); ++i) {
        outline[i] = up * side[i].y + right * side[i].x;
        outline[outline.size() - 1 - i] = up * side[i].y - right * side[i].x;
    }
    return outline;
}

}  // namespace twofold::TileArt
