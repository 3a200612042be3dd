// Collects triangles and draws each run that shares a texture, a material and a clip rectangle with one call.
// Renderers are handed one that takes world positions; overlays one that takes pixels from the bottom left.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Sprite.h"

namespace twofold {

class RenderTexture;

struct Vertex {
    Vec3 position{0};
    Vec2 uv{0};
    Color color = Colors::White;
};

enum class DrawMode {
    Plain,   // stretched over the rectangle
    Sliced,  // stretched, but for its borders
    Tiled,   // repeated from the bottom left corner; not for a region of a texture
};

// Where and how a sprite goes, in the units of the matrix that is drawn with.
struct SpritePlacement {
    Rect rect;
    DrawMode mode = DrawMode::Plain;
    float unitsPerPixel = 1;  // the size of the sprite's own pixels in borders and tiles
};

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class Batcher {
public:
    // Starts drawing into `target`. What was added is drawn by Flush.
    Batcher(const RenderTexture& target, const Mat4& viewProjection);

    IVec2 targetSize() const;
    const Mat4& viewProjection() const { return viewProjection_; }
    // How many pixels one unit along the x and the y axis of `matrix` covers.
    Vec2 PixelsPerUnit(const Mat4& matrix) const;

    // In pixels from the bottom left; holds for what is added from now on.
    void SetClip(std::optional<Rect> pixels);
    const std::optional<Rect>& clip() const { return clip_; }
    void SetMaskInteraction(MaskInteraction interaction);
    // While on, what is added is not shown but becomes the mask, wherever its shader keeps a pixel.
    void SetWritingMask(bool writing);

    // No texture stands for white. Corners go round the quad, counter-clockwise.
    void AddQuad(const TexturePtr& texture, const Material& material, const std::array<Vertex, 4>& corners);
    void AddRect(const TexturePtr& texture, const Material& material, const Mat4& matrix, const Rect& rect,
                 const Rect& uv, Color color);
    void AddTriangles(const TexturePtr& texture, const Material& material, const Mat4& matrix,
                      std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                      Color color = Colors::White);
    // An empty sprite adds nothing.
    void AddSprite(const Sprite& sprite, const Material& material, const Mat4& matrix, const SpritePlacement& placement,
                   Color color);

    void Flush();

    // Since the process started.
    static std::int64_t DrawCalls();

private:
    void Use(const TexturePtr& texture, const Material& material, bool repeat);
    void UseAtAnySize(const TexturePtr& texture, const Material& material);
    // Returns the sprite's texture coordinates.
    Rect UseSprite(const Sprite& sprite, const Material& material, Vec2 shownPixels, bool repeat);
    void Push(Vec3 position, Vec2 uv, Color color);
    void PushRect(const Mat4& matrix, const Rect& rect, const Rect& uv, Color color);
    void PushQuadIndices();
    void PushSlices(const Sprite& sprite, const Mat4& matrix, const SpritePlacement& placement, const Rect& uv,
                    Color color);

    const RenderTexture& target_;
    Mat4 viewProjection_;
    std::optional<Rect> clip_;
    MaskInteraction maskInteraction_ = MaskInteraction::None;
    bool writingMask_ = false;

    TexturePtr texture_;
    Material material_;
    bool repeat_ = false;
    bool translucent_ = false;
    bool needsMipLevels_ = false;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace twofold
