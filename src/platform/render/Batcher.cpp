/*
 * Turns sprites, rectangles and triangles into one shared list of vertices and indices, which is
 * submitted when the next piece cannot join it. The Add methods settle the texture and material
 * through Use, which flushes what is waiting if they do not match, and only then push corners with
 * the tint multiplied in. Clip and mask settings hold for the whole list, so changing one flushes
 * too. Flags gathered along the way let Flush choose the blending and the sampling.
 */
#include "platform/render/Batcher.h"

#include "platform/render/gl/DrawCall.h"

namespace twofold {
namespace {

constexpr int FLASH_PASS = 1;

// Where the two borders end along one axis. They shrink together when there is no room for both.
std::array<float, 4> SliceLines(float from, float to, float startBorder, float endBorder) {
    const float borders = startBorder + endBorder;
    // The fit is negative when the end lies before the start, so the borders of a flipped
    // rectangle still point inwards. From 0 to 10 with borders of 8 and 12 it is 0.5, and the
    // lines are 0, 4, 4 and 10: the middle has no width left.
    const float fit = borders > 0 ? std::clamp((to - from) / borders, -1.0f, 1.0f) : 0;
    return {from, from + startBorder * fit, to - endBorder * fit, to};
}

}  // namespace

Batcher::Batcher(const RenderTexture& target, const Mat4& viewProjection)
    : target_(target), viewProjection_(viewProjection) {}

IVec2 Batcher::targetSize() const {
    return target_.size();
}

// Measured at the origin of the matrix alone. Clip space is two units across, hence the 0.5: at a
// clip scale of 0.2 per unit, a w of 1 and a target 1000 pixels high, one unit covers 100 pixels.
// The least distance keeps the division finite for an origin at or behind the camera.
Vec2 Batcher::PixelsPerUnit(const Mat4& matrix) const {
    constexpr float NEAREST_DISTANCE = 0.1f;
    const float distance = std::max((viewProjection_ * matrix[3]).w, NEAREST_DISTANCE);
    const Vec2 pixelsPerClipUnit = Vec2(targetSize()) * (0.5f / distance);
    const auto along = [&](int axis) { return glm::length(Vec2(viewProjection_ * matrix[axis]) * pixelsPerClipUnit); };
    return {along(0), along(1)};
}

void Batcher::SetClip(std::optional<Rect> pixels) {
    // What is waiting was added under the old rectangle, and Flush reads the clip only as it
    // submits.
    if (pixels != clip_) Flush();
    clip_ = pixels;
}

void Batcher::SetMaskInteraction(MaskInteraction interaction) {
    if (interaction != maskInteraction_) Flush();
    maskInteraction_ = interaction;
}

void Batcher::SetWritingMask(bool writing) {
    if (writing != writingMask_) Flush();
    writingMask_ = writing;
}

void Batcher::AddQuad(const TexturePtr& texture, const Material& material, const std::array<Vertex, 4>& corners) {
    UseAtAnySize(texture, material);
    PushQuadIndices();
    for (const Vertex& corner : corners) Push(corner.position, corner.uv, corner.color * material.tint());
}

void Batcher::AddRect(const TexturePtr& texture, const Material& material, const Mat4& matrix, const Rect& rect,
                      const Rect& uv, Color color) {
    color = color * material.tint();
    // Written this way round, the test also turns away an alpha that is not a number.
    if (!(color.a > 0)) return;
    UseAtAnySize(texture, material);
    PushRect(matrix, rect, uv, color);
}

void Batcher::AddTriangles(const TexturePtr& texture, const Material& material, const Mat4& matrix,
                           std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, Color color) {
    color = color * material.tint();
    if (!(color.a > 0) || indices.empty()) return;
    // Checked before anything is flushed or pushed, so a throw leaves the waiting batch as it was.
    // Empty indices must have returned by now, as they have no maximum.
    if (indices.size() % 3 != 0 || std::ranges::max(indices) >= vertices.size()) {
        throw std::invalid_argument("The indices do not make triangles of these vertices");
    }
    UseAtAnySize(texture, material);
    const std::uint32_t first = vertices_.size();
    for (const std::uint32_t index : indices) indices_.push_back(first + index);
    for (const Vertex& vertex : vertices) Push(matrix * Vec4(vertex.position, 1), vertex.uv, vertex.color * color);
}

void Batcher::AddSprite(const Sprite& sprite, const Material& material, const Mat4& matrix,
                        const SpritePlacement& placement, Color color) {
    color = color * material.tint();
    if (!sprite || !(color.a > 0)) return;
    const Vec2 pixelsPerUnit = PixelsPerUnit(matrix);
    const Vec2 shownPixels = glm::abs(placement.rect.size()) * pixelsPerUnit;
    if (!(shownPixels.x > 0 && shownPixels.y > 0)) return;
    const Vec2 ownSize = sprite.pixelSize() * placement.unitsPerPixel;

    if (placement.mode == DrawMode::Tiled) {
        // The sampler repeats it, so that a tiny picture over a wide area is still one quad.
        UseSprite(sprite, material, ownSize * pixelsPerUnit, true);
        PushRect(matrix, placement.rect, {{0, 0}, placement.rect.size() / ownSize}, color);
    } else if (placement.mode == DrawMode::Sliced && sprite.shape().borders != Borders{}) {
        // The picture is asked for at its natural size rather than the rectangle's, since
        // stretching leaves the corners alone. UseSprite runs as an argument, so its flush is over
        // before the first slice is pushed.
        PushSlices(sprite, matrix, placement, UseSprite(sprite, material, ownSize * pixelsPerUnit, false), color);
    } else {
        PushRect(matrix, placement.rect, UseSprite(sprite, material, shownPixels, false), color);
    }
}

void Batcher::Flush() {
    if (indices_.empty()) return;
    const bool standard = &material_.shader() == &Shader::Standard();
    // With an opaque texture and no translucent vertex, normal blending would cover what lies
    // behind entirely, so replacing gives the same pixels. Another shader may work out its own
    // alpha and keeps its blend.
    const bool hidesWhatIsBehind = standard && material_.blend == Blend::Normal && texture_->opaque() && !translucent_;
    Submit({.target = target_,
            .texture = *texture_,
            .material = material_,
            .vertices = vertices_,
            .indices = indices_,
            .viewProjection = viewProjection_,
            .pass = standard && material_.flash != 0 ? FLASH_PASS : 0,
            .blend = hidesWhatIsBehind ? Blend::Replace : material_.blend,
            .sampling = {.alwaysRepeat = repeat_, .fullSizeOnly = standard && !needsMipLevels_},
            .clip = clip_,
            .maskInteraction = maskInteraction_,
            .writesMask = writingMask_});
    vertices_.clear();
    indices_.clear();
    translucent_ = false;
    needsMipLevels_ = false;
}

std::int64_t Batcher::DrawCalls() {
    return SubmittedDrawCalls();
}

void Batcher::Use(const TexturePtr& texture, const Material& material, bool repeat) {
    const TexturePtr& used = texture ? texture : Texture::White();
    if (used == texture_ && repeat == repeat_ && material.BatchesWith(material_)) return;
    // Must come before the new values are stored, as the waiting triangles belong to the old ones.
    Flush();
    texture_ = used;
    material_ = material;
    repeat_ = repeat;
}

void Batcher::UseAtAnySize(const TexturePtr& texture, const Material& material) {
    Use(texture, material, false);
    // Set after Use, because a flush in there clears the flag.
    needsMipLevels_ = true;
}

// Down to half its size a texture is read from its first level anyway, and a software rasteriser is much quicker when
// it need not work that out for every pixel.
Rect Batcher::UseSprite(const Sprite& sprite, const Material& material, Vec2 shownPixels, bool repeat) {
    const SpriteView& view = repeat ? sprite.ViewAlone(shownPixels) : sprite.View(shownPixels);
    Use(view.texture, material, repeat);
    const Vec2 texels = view.uv.size() * Vec2(view.texture->size());
    // Zeros here mean that w is the same everywhere. Otherwise size changes with depth, and the
    // size measured at the origin cannot rule out that some part is shrunk further.
    const bool inPerspective = viewProjection_[0].w != 0 || viewProjection_[1].w != 0 || viewProjection_[2].w != 0;
    // One such sprite decides for the whole batch: 200 texels across 90 pixels are more than 2 *
    // 90.
    needsMipLevels_ |= inPerspective || texels.x > 2 * shownPixels.x || texels.y > 2 * shownPixels.y;
    return view.uv;
}

void Batcher::Push(Vec3 position, Vec2 uv, Color color) {
    translucent_ |= color.a < 1;
    vertices_.push_back({position, uv, color});
}

void Batcher::PushRect(const Mat4& matrix, const Rect& rect, const Rect& uv, Color color) {
    PushQuadIndices();
    Push(matrix * Vec4(rect.min, 0, 1), uv.min, color);
    Push(matrix * Vec4(rect.max.x, rect.min.y, 0, 1), {uv.max.x, uv.min.y}, color);
    Push(matrix * Vec4(rect.max, 0, 1), uv.max, color);
    Push(matrix * Vec4(rect.min.x, rect.max.y, 0, 1), {uv.min.x, uv.max.y}, color);
}

// Goes before the pushes of the four corners, as it numbers them from the vertices already there:
// after 4 others, the triangles are 4, 5, 6 and 4, 6, 7.
void Batcher::PushQuadIndices() {
    const std::uint32_t first = vertices_.size();
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Batcher::PushSlices(const Sprite& sprite, const Mat4& matrix, const SpritePlacement& placement, const Rect& uv,
                         Color color) {
    const Borders& borders = sprite.shape().borders;
    const Rect& rect = placement.rect;
    const float units = placement.unitsPerPixel;
    // Borders count the sprite's own pixels, whatever the texture's resolution: a uv width of 0.25
    // over 50 pixels makes a border of 8 take 0.04. In a rectangle too small for them the borders
    // are squeezed, not cropped, as their uv keeps its width.
    const Vec2 uvPerPixel = uv.size() / sprite.pixelSize();
    const auto x = SliceLines(rect.min.x, rect.max.x, borders.left * units, borders.right * units);
    const auto y = SliceLines(rect.min.y, rect.max.y, borders.bottom * units, borders.top * units);
    const auto u = SliceLines(uv.min.x, uv.max.x, borders.left * uvPerPixel.x, borders.right * uvPerPixel.x);
    const auto v = SliceLines(uv.min.y, uv.max.y, borders.bottom * uvPerPixel.y, borders.top * uvPerPixel.y);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            PushRect(matrix, {{x[column], y[row]}, {x[column + 1], y[row + 1]}},
                     {{u[column], v[row]}, {u[column + 1], v[row + 1]}}, color);
        }
    }
}

}  // namespace twofold
