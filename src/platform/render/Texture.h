// Pixels that can be drawn. Making and changing a texture needs no graphics context: it is uploaded when first drawn.
// Pixel positions count from the top left, as in Image; texture coordinates run from the bottom left, as the world
// does. Shaders see premultiplied alpha.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/media/Image.h"
#include "platform/render/gl/GlObject.h"

namespace twofold {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

enum class TextureFormat {
    Rgba,
    Coverage,  // one byte a pixel; drawn as white of that opacity
};

struct TextureOptions {
    static constexpr int ALL_MIP_LEVELS = 16;

    bool repeat = false;
    bool smooth = true;  // false shows square pixels
    int mipLevels = 0;   // halved copies kept for drawing it small
};

class Texture {
public:
    // Transparent until updated.
    static TexturePtr Create(IVec2 size, TextureFormat format = TextureFormat::Rgba, TextureOptions options = {});
    static TexturePtr FromImage(const Image& image,
                                TextureOptions options = {.mipLevels = TextureOptions::ALL_MIP_LEVELS});
    static const TexturePtr& White();

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    // The pixels of all textures alive, as the game sees them: what its pictures hold, whatever the graphics driver
    // keeps besides. Halved copies are not counted.
    static std::int64_t liveBytes();

    IVec2 size() const { return size_; }
    int width() const { return size_.x; }
    int height() const { return size_.y; }
    // Known to have no transparent pixel, so that drawing it need not blend.
    bool opaque() const { return opaque_; }
    // The texture coordinates of a block of pixels.
    Rect UvOf(IVec2 topLeft, IVec2 size) const;

    // Replace a block of pixels, given in tightly packed rows from the top. Throws when it does not fit.
    void Update(IVec2 topLeft, IVec2 size, std::span<const std::uint8_t> bytes);
    void Update(IVec2 topLeft, const Image& image);
    virtual Image ReadPixels() const;

    // Brings the graphics copy up to date and binds it to the active unit.
    // Only the drawing code has a use for it.
    virtual void Bind() const;

    std::string name;
    TextureOptions options;

protected:
    Texture(IVec2 size, TextureFormat format, TextureOptions options);

    mutable GlObject glTexture_{GlObject::Kind::Texture};

private:
    int bytesPerPixel() const { return format_ == TextureFormat::Rgba ? 4 : 1; }
    void UploadWhole() const;
    void UploadChanged() const;
    bool canUploadInPart() const;

    IVec2 size_;
    TextureFormat format_;
    bool opaque_ = false;
    std::vector<std::uint8_t> bytes_;  // premultiplied, in rows from the bottom
    mutable int uploadedLevels_ = 0;   // none when it had to be shrunk to fit the machine
    mutable IVec2 changedMin_{0};
    mutable IVec2 changedMax_{0};
};

}  // namespace twofold
