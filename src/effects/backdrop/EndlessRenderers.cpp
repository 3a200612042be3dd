/*
 * Draws backdrops that have no edges by asking, at each draw, which part of the object's own space
 * the camera sees. SeenBy supplies that rectangle; the sky stretches its outer colours to it, the
 * strip repeats its picture across it, and the speck field repeats its patch over it. The
 * preloader instead requests the rasterised pictures at their resting size, through the same
 * Rasterised call that the strip draws with.
 */
#include "effects/backdrop/EndlessRenderers.h"

#include "platform/render/Batcher.h"
#include "platform/render/Shader.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tweens.h"

namespace twofold {
namespace {

constexpr float VIEW_HEIGHT = 10;
constexpr float ANY_VIEW = 1000;
constexpr Rect WHOLE_TEXTURE{{0, 0}, {1, 1}};
// Scenery that a show shrinks to nothing would otherwise need endless copies.
constexpr float FARTHEST_SEEN = 100;
constexpr float HORIZON_FADE_HEIGHT = 3;

// Follows the height of the target and not the zoom: a target 1080 pixels high gives 108 pixels
// per unit.
float RestingPixelsPerUnit(const Batcher& batcher) {
    return static_cast<float>(batcher.targetSize().y) / VIEW_HEIGHT;
}

// For large areas: it reads no texture and, where it can, not the screen either.
Material FlatPaint(Material material, bool opaque) {
    material.SetShader(Shader::Named("sky"));
    // With full alpha in both colour and tint, replacing gives the same picture as blending. A
    // material with another blend mode keeps it.
    if (opaque && material.tint().a >= 1 && material.blend == Blend::Normal) material.blend = Blend::Replace;
    return material;
}

}  // namespace

Rect EndlessRenderer::bounds() const {
    return Rect::Around(Vec2(0), Vec2(ANY_VIEW));
}

Rect EndlessRenderer::SeenBy(const Batcher& batcher) const {
    const Mat4 toView = batcher.viewProjection() * transform().localToWorld();
    const glm::mat2 axes{Vec2(toView[0]), Vec2(toView[1])};
    // An object scaled to nothing in some direction has no inverse. The strip then finds nothing
    // to fill or repeat.
    if (!std::isnormal(glm::determinant(axes))) return {};
    const glm::mat2 fromView = glm::inverse(axes);
    // The view spans -1 to 1 on both axes, so its middle is the point that lands on 0 once the
    // translation is undone.
    const Vec2 middle = fromView * -Vec2(toView[3]);
    // Summing the absolute columns gives the half size of an upright box around the view's four
    // corners, however the object is turned.
    const Vec2 reach = glm::abs(fromView[0]) + glm::abs(fromView[1]);
    // Doubled because Around takes a full size, with a trifle more so that rounding leaves no gap
    // at the rim.
    return Rect::Around(middle, glm::min(reach, FARTHEST_SEEN) * 2.01f);
}

SkyGradient::SkyGradient(std::span<const Color> colours) : stops_(Spread(colours)) {}

SkyGradient::Stops SkyGradient::Spread(std::span<const Color> colours) {
    Stops stops;
    // At least one colour is needed: with none this wraps round to a huge index. A single colour
    // gives last = 0 and fills all stops.
    const size_t last = colours.size() - 1;
    for (size_t i = 0; i < stops.size(); ++i) {
        // Three colours give last = 2, so stop 3 lies at 3 * 2 / 12 = 0.5, halfway between the
        // first two, and stop 6 falls exactly on the second.
        const float place = static_cast<float>(i * last) / (stops.size() - 1);
        const auto from = static_cast<size_t>(place);
        stops[i] = Lerp(colours[from], colours[std::min(from + 1, last)], place - static_cast<float>(from));
    }
    return stops;
}

void SkyGradient::BlendTo(std::span<const Color> colours, Transition transition) {
    // The present stops are copied as the start, so a blend that interrupts another goes on from
    // the colours on screen without a jump.
    const auto show = [this, from = stops_, to = Spread(colours)](float progress) {
        for (size_t i = 0; i < stops_.size(); ++i) stops_[i] = Lerp(from[i], to[i], progress);
    };
    ReplaceTween(blend_, Tweens::Progress(*this, transition.seconds, show), transition);
}

void SkyGradient::Draw(Batcher& batcher) {
    const Rect seen = SeenBy(batcher);
    // Decided over all the stops at once, so that every band is drawn with the same material.
    const Material used = FlatPaint(material, std::ranges::all_of(stops_, [](Color stop) { return stop.a >= 1; }));
    const auto band = [&](float top, Color topColor, float bottom, Color bottomColor) {
        // Drops the outer bands when the view ends inside the gradient, and bands that are
        // transparent at both ends.
        if (top <= bottom || (topColor.a <= 0 && bottomColor.a <= 0)) return;
        const auto corner = [&](float x, float y, Color color) {
            return Vertex{.position = transform().ToWorld({x, y, 0}), .color = color};
        };
        batcher.AddQuad(nullptr, used,
                        {corner(seen.min.x, bottom, bottomColor), corner(seen.max.x, bottom, bottomColor),
                         corner(seen.max.x, top, topColor), corner(seen.min.x, top, topColor)});
    };
    const auto heightOf = [&](size_t stop) {
        return VIEW_HEIGHT * (0.5f - static_cast<float>(stop) / (stops_.size() - 1));
    };
    // Stops run from height 5 down to -5; these first and last bands carry the end colours on to
    // the edges of the view.
    band(seen.max.y, stops_.front(), heightOf(0), stops_.front());
    for (size_t i = 1; i < stops_.size(); ++i) band(heightOf(i - 1), stops_[i - 1], heightOf(i), stops_[i]);
    band(-VIEW_HEIGHT / 2, stops_.back(), seen.min.y, stops_.back());
}

void SceneryStrip::Draw(Batcher& batcher) {
    const Rect seen = SeenBy(batcher);
    const Mat4& matrix = transform().localToWorld();
    const Vec2 size = sprite_.size();
    const auto fill = [&](const std::optional<Color>& color, float bottom, float top) {
        if (!color || bottom >= top) return;
        batcher.AddRect(nullptr, FlatPaint(material, color->a >= 1), matrix, {{seen.min.x, bottom}, {seen.max.x, top}},
                        WHOLE_TEXTURE, *color);
    };
    fill(below, seen.min.y, 0);
    fill(above, size.y, seen.max.y);
    // The fills above may still be needed when the picture itself is out of view, so this test
    // comes after them.
    if (seen.min.y > size.y || seen.max.y < 0) return;

    const Sprite raster = Sprite::FromTexture(Rasterised(batcher));
    // Starts at the copy that holds the left edge. For a picture 4 wide and a view from -5 to 6,
    // copies -2 to 1 are drawn, covering -8 to 8.
    for (float copy = std::floor(seen.min.x / size.x); copy * size.x < seen.max.x; ++copy) {
        const Rect place{{copy * size.x, 0}, {(copy + 1) * size.x, size.y}};
        batcher.AddSprite(raster, material, matrix, {.rect = place}, Colors::White);
    }
}

const TexturePtr& SceneryStrip::Rasterised(const Batcher& batcher) const {
    return sprite_.ViewAlone(sprite_.size() * RestingPixelsPerUnit(batcher)).texture;
}

void SpeckField::Draw(Batcher& batcher) {
    const Rect seen = SeenBy(batcher);
    // Wrapped, to keep single precision enough; the jump comes once an hour.
    const auto now = static_cast<float>(std::fmod(Time::now(), 3600));
    for (const Speck& speck : specks) {
        const float cycle = speck.phase * 2 * PI + now * (0.8f + speck.phase);
        const Vec2 stray = Vec2(std::sin(cycle), std::cos(cycle * 0.7f)) * wobble;
        // Swings between 1 - twinkle and 1.
        const float opacity = 1 - twinkle * (0.5f + 0.5f * std::sin(cycle * 1.7f));
        // Widened by the speck's size, so that a copy slides out of view instead of vanishing
        // while part of it still shows.
        const Rect reach{seen.min - speck.size, seen.max + speck.size};
        // Finds the first copy at or beyond the lower left corner. With the edge at x = -10 and a
        // speck at 20, mod(30, 26) = 4 gives -6, which is 20 less one patch; the loops then step
        // on by whole patches.
        const Vec2 first = reach.min + glm::mod(speck.position + speck.velocity * now + stray - reach.min, PATCH);
        Speck turned = speck;
        turned.rotation += speck.spin * now;
        for (float y = first.y; y < reach.max.y; y += PATCH.y) {
            for (float x = first.x; x < reach.max.x; x += PATCH.x) DrawSpeck(batcher, turned, {x, y}, opacity);
        }
    }
}

void SpeckField::DrawSpeck(Batcher& batcher, const Speck& speck, Vec2 position, float opacity) const {
    const Mat4& matrix = transform().localToWorld();
    if (horizon) {
        // Measured along the object's up direction in world units, so neither its turning nor its
        // scale shifts the horizon. With the horizon at 1, a height of 2.5 gives half the opacity.
        const float height = glm::dot(Vec2(transform().ToWorld(Vec3(position, 0))), glm::normalize(Vec2(matrix[1])));
        opacity *= InverseLerp(*horizon, *horizon + HORIZON_FADE_HEIGHT, height);
    }
    if (opacity <= 0) return;
    const Vec2 right = Rotated({speck.size / sprite_.size().x, 0}, speck.rotation);
    // The second axis is the first turned by a quarter and equally long, so the sprite keeps its
    // proportions and only its width has to be given.
    const Mat4 place(Vec4(right, 0, 0), Vec4(-right.y, right.x, 0, 0), Vec4(0, 0, 1, 0), Vec4(position, 0, 1));
    batcher.AddSprite(sprite_, material, matrix * place, {.rect = sprite_.bounds()},
                      speck.color.WithAlpha(speck.color.a * opacity));
}

void SceneryPreloader::OnWake() {
    for (SceneryStrip* strip : object().GetAllBelow<SceneryStrip>()) strips_.emplace_back(strip);
    for (const SpriteRenderer* renderer : object().GetAllBelow<SpriteRenderer>()) {
        if (!renderer->sprite()) continue;
        // A mirrored sprite has a negative scale, but its picture needs a positive size.
        const Vec2 size = renderer->size() * glm::abs(Vec2(renderer->transform().scale()));
        const auto known = std::ranges::find(pictures_, renderer->sprite(), &Picture::sprite);
        if (known == pictures_.end()) {
            pictures_.push_back({renderer->sprite(), size});
        } else {
            // One picture may hang in several places; keeping the largest extent on each axis lets
            // one request serve them all.
            known->size = glm::max(known->size, size);
        }
    }
}

void SceneryPreloader::Draw(Batcher& batcher) {
    for (const Picture& picture : pictures_) picture.sprite.View(picture.size * RestingPixelsPerUnit(batcher));
    for (const Handle<SceneryStrip>& strip : strips_) strip->Rasterised(batcher);
}

}  // namespace twofold
