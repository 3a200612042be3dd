#include "platform/render/Art.h"

#include <map>
#include <utility>

#include "platform/media/Svg.h"
#include "platform/render/Atlas.h"
#include "platform/system/Files.h"
#include "platform/system/Log.h"
#include "platform/system/Resources.h"

namespace twofold::Art {
namespace {

// Spare resolution keeps small pieces crisp as they turn, and lets whatever pulses or grows go on for a while.
constexpr float HEADROOM = 1.5f;
constexpr float TOLERATED_MAGNIFICATION = 1.1f;
constexpr float MIN_LONGER_SIDE_PIXELS = 64;
constexpr float MAX_SIDE_PIXELS = 8192;
constexpr float MAX_AREA_PIXELS = 4096 * 4096;
// A level may zoom in without end; small art then goes soft rather than stalling the frame.
constexpr float MAX_SCALE = 8;
constexpr float ALWAYS_ALLOWED_SIDE_PIXELS = 1536;

float LongerSide(Vec2 size) {
    return std::max(size.x, size.y);
}

SpriteShape ShapeOf(const Svg& svg) {
    SpriteShape shape;
    if (const auto n = svg.RootNumbers("data-pixels-per-unit"); n.size() == 1) shape.pixelsPerUnit = n[0];
    if (const auto n = svg.RootNumbers("data-pivot"); n.size() == 2) shape.pivot = {n[0], n[1]};
    const std::vector<float> border = svg.RootNumbers("data-border");
    if (border.size() == 1) shape.borders = {border[0], border[0], border[0], border[0]};
    if (border.size() == 4) shape.borders = {border[0], border[1], border[2], border[3]};
    return shape;
}

Vec2 MaxPixelsOf(const Svg& svg) {
    const Vec2 size = svg.size();
    float scale = std::min(std::sqrt(MAX_AREA_PIXELS / (size.x * size.y)), MAX_SIDE_PIXELS / LongerSide(size));
    scale = std::min(scale, std::max(MAX_SCALE, ALWAYS_ALLOWED_SIDE_PIXELS / LongerSide(size)));
    if (const auto n = svg.RootNumbers("data-max-scale"); n.size() == 1) scale = std::min(scale, n[0]);
    return glm::max(glm::floor(size * scale), 1.0f);
}

class Drawing;

// One that holds pixels, in the atlas or of its own. A lingering drawing is held here until it gives them up.
struct Rasterised {
    std::weak_ptr<Drawing> drawing;
    std::shared_ptr<Drawing> lingering;
};

Atlas atlas;
std::vector<Rasterised> rasterised;
int drawingsAlive = 0;
// Room that a drawing gave up when shown larger. What was drawn before in this frame may still show it.
std::vector<Atlas::Piece> leftThisFrame;

class Drawing final : public SpriteSource, public std::enable_shared_from_this<Drawing> {
public:
    Drawing(Svg svg, bool lingers) : svg_(std::move(svg)), maxPixels_(MaxPixelsOf(svg_)), lingers_(lingers) {
        pixelSize = svg_.size();
        shape = ShapeOf(svg_);
        ++drawingsAlive;
    }
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;
    ~Drawing() override { --drawingsAlive; }

    const SpriteView& View(Vec2 shownPixels, bool alone) override {
        shown_ = true;
        const Vec2 wanted = Limited(shownPixels);
        if (!alone) {
            if (packed_.Serves(wanted)) return packed_.view;
            const Vec2 pixels = Enlarged(packed_, wanted * HEADROOM);
            if (LongerSide(pixels) <= Atlas::MAX_PIECE_PIXELS) {
                KeepTrack();
                Atlas::Piece piece = atlas.Add(Rasterise(pixels));
                if (packed_.room.view().texture) leftThisFrame.push_back(std::move(packed_.room));
                packed_ = {piece.view(), pixels, std::move(piece)};
                return packed_.view;
            }
        }
        if (!own_.Serves(wanted)) MakeOwnTexture(wanted);
        return own_.view;
    }

    // Gives up its pixels once it has gone unseen for long, and returns whether it did. An atlas page goes with the
    // last piece on it: kept for good, the pieces would hold every drawing that a session ever showed.
    bool Age(double nowSeconds) {
        if (std::exchange(shown_, false)) lastShownSeconds_ = nowSeconds;
        if (nowSeconds - lastShownSeconds_ <= KEPT_UNSEEN_SECONDS) return false;
        packed_ = {};
        own_ = {};
        return true;
    }

private:
    struct Raster {
        SpriteView view;
        Vec2 pixels{0};
        Atlas::Piece room;  // when in the atlas

        bool Serves(Vec2 wanted) const {
            return glm::all(glm::lessThanEqual(wanted, pixels * TOLERATED_MAGNIFICATION));
        }
    };

    // Not-a-number gives one pixel.
    Vec2 Limited(Vec2 pixels) const {
        return glm::min(Vec2(pixels.x > 1 ? pixels.x : 1, pixels.y > 1 ? pixels.y : 1), maxPixels_);
    }

    Vec2 Enlarged(const Raster& old, Vec2 pixels) const {
        const Vec2 least = pixelSize * (MIN_LONGER_SIDE_PIXELS / LongerSide(pixelSize));
        return Limited(glm::round(glm::max(glm::max(pixels, least), old.pixels)));
    }

    // A large picture is costly and mostly keeps its size, so it gets headroom only once it is seen to grow.
    void MakeOwnTexture(Vec2 wanted) {
        const bool grows = own_.view.texture != nullptr;
        KeepTrack();
        const Vec2 pixels = Enlarged(own_, grows ? wanted * HEADROOM : wanted);
        own_ = {{Texture::FromImage(Rasterise(pixels))}, pixels};
    }

    void KeepTrack() {
        if (packed_.view.texture || own_.view.texture) return;
        rasterised.push_back({weak_from_this(), lingers_ ? shared_from_this() : nullptr});
    }

    Image Rasterise(Vec2 pixels) const {
        try {
            return svg_.Rasterise(pixels);
        } catch (const ImageError& error) {
            Log::Error("Art \"{}\": {}", name, error.what());
            return Image(pixels);
        }
    }

    Svg svg_;
    Vec2 maxPixels_;
    bool lingers_;
    Raster packed_;
    Raster own_;
    bool shown_ = false;
    double lastShownSeconds_ = 0;
};

Sprite Made(std::string text, std::string name, bool lingers) {
    auto drawing = std::make_shared<Drawing>(Svg(std::move(text)), lingers);
    drawing->name = std::move(name);
    return Sprite(std::move(drawing));
}

}  // namespace

Sprite Get(std::string_view name) {
    Sprite sprite = Find(name);
    if (!sprite) throw std::runtime_error(fmt::format("The art \"{}\" is missing", name));
    return sprite;
}

Sprite Find(std::string_view name) {
    static std::map<std::string, Sprite, std::less<>> sprites;
    if (const auto known = sprites.find(name); known != sprites.end()) return known->second;
    const std::string file = fmt::format("art/{}.svg", name);
    if (!Files::StaysInsideFolder(name) || !Files::IsFile(Resources::Path(file))) return {};
    return sprites.emplace(name, FromSvg(Resources::Text(file), std::string(name))).first->second;
}

Sprite FromSvg(std::string text, std::string name) {
    return Made(std::move(text), std::move(name), false);
}

Sprite FromSvgLingering(std::string text, std::string name) {
    return Made(std::move(text), std::move(name), true);
}

int drawingCount() {
    return drawingsAlive;
}

void Trim(double nowSeconds) {
    leftThisFrame.clear();
    std::erase_if(rasterised, [&](const Rasterised& entry) {
        const std::shared_ptr<Drawing> drawing = entry.drawing.lock();
        return !drawing || drawing->Age(nowSeconds);
    });
}

}  // namespace twofold::Art
