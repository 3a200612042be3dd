/*
 * Keeps a texture's pixels in memory and copies them to OpenGL when the texture is bound. Update
 * writes to memory and widens one changed rectangle; Bind then either uploads everything to a new
 * GL texture or sends that rectangle to each mip level. A picture beyond the GL size limit is
 * halved until it fits, and after that a change uploads it whole again. An atomic counter follows
 * the bytes of the textures alive.
 */
#include "platform/render/Texture.h"

#include <atomic>
#include <bit>
#include <cstring>

#include <epoxy/gl.h>

namespace twofold {
namespace {

// A texture may be made or let go on a worker as well as on the main thread.
std::atomic<std::int64_t> allTextureBytes = 0;

// A tightly packed block of premultiplied pixels.
struct Block {
    IVec2 size{0};
    int bytesPerPixel = 4;
    std::vector<std::uint8_t> bytes;
};

std::size_t ByteCount(IVec2 size, int bytesPerPixel) {
    return static_cast<std::size_t>(size.x) * size.y * bytesPerPixel;
}

// Averages each 2 by 2 block, adding 2 so that the division rounds to the nearest: 10, 11, 11 and
// 11 sum to 43, and 45 / 4 gives 11. An odd last row or column is dropped, but a side of 1 stays 1
// and reads the same pixels twice.
Block Halved(const Block& block) {
    const int depth = block.bytesPerPixel;
    Block half{glm::max(block.size / 2, 1), depth};
    half.bytes.resize(ByteCount(half.size, depth));
    const std::size_t rowBytes = static_cast<std::size_t>(block.size.x) * depth;
    const std::size_t right = block.size.x > 1 ? depth : 0;
    const std::size_t above = block.size.y > 1 ? rowBytes : 0;
    std::uint8_t* out = half.bytes.data();
    for (int y = 0; y < half.size.y; ++y) {
        const std::uint8_t* in = block.bytes.data() + 2 * rowBytes * y;
        // The loop over the channels moves the input by one pixel and this step by another, so
        // each output pixel takes two.
        for (int x = 0; x < half.size.x; ++x, in += depth) {
            for (int c = 0; c < depth; ++c, ++in) *out++ = (in[0] + in[right] + in[above] + in[above + right] + 2) / 4;
        }
    }
    return half;
}

int LongerSide(IVec2 size) {
    return std::max(size.x, size.y);
}

void Upload(int level, IVec2 corner, IVec2 size, int bytesPerPixel, const std::uint8_t* bytes) {
    // Rows are tightly packed. With GL's default alignment of 4, a one-byte texture 3 pixels wide
    // would be read as 4 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, size.x, size.y, bytesPerPixel == 4 ? GL_RGBA : GL_RED,
                    GL_UNSIGNED_BYTE, bytes);
}

// Returns the number of levels.
int CreateStorage(IVec2 size, int bytesPerPixel, int mipLevels, const std::uint8_t* bytes) {
    // The bit width of the longer side is the length of a full chain: 256 gives 9 levels, from 256
    // down to 1. Asking glTexStorage2D for more is an error.
    const int levels = std::min<int>(1 + mipLevels, std::bit_width(static_cast<unsigned>(LongerSide(size))));
    glTexStorage2D(GL_TEXTURE_2D, levels, bytesPerPixel == 4 ? GL_RGBA8 : GL_R8, size.x, size.y);
    Upload(0, {0, 0}, size, bytesPerPixel, bytes);
    if (levels > 1) glGenerateMipmap(GL_TEXTURE_2D);
    // Reading the one channel as green, blue and alpha too gives premultiplied white of that
    // opacity.
    if (bytesPerPixel == 1) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    return levels;
}

// Returns whether all of them are opaque.
bool Premultiply(std::span<std::uint8_t> rgba) {
    bool opaque = true;
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        if (rgba[i + 3] == 255) continue;
        opaque = false;
        const Pixel pixel = Pixel{rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]}.Premultiplied();
        std::memcpy(&rgba[i], &pixel, sizeof pixel);
    }
    return opaque;
}

}  // namespace

Texture::Texture(IVec2 size, TextureFormat format, TextureOptions options)
    : options(options), size_(size), format_(format) {
    // Checked before it is counted: if this throws, no destructor runs to take the bytes off
    // again.
    Image::CheckSize(size.x, size.y);
    allTextureBytes += static_cast<std::int64_t>(ByteCount(size_, bytesPerPixel()));
}

Texture::~Texture() {
    allTextureBytes -= static_cast<std::int64_t>(ByteCount(size_, bytesPerPixel()));
}

std::int64_t Texture::liveBytes() {
    return allTextureBytes;
}

TexturePtr Texture::Create(IVec2 size, TextureFormat format, TextureOptions options) {
    // std::make_shared could not reach the protected constructor.
    TexturePtr texture(new Texture(size, format, options));
    texture->bytes_.resize(ByteCount(size, texture->bytesPerPixel()));
    return texture;
}

TexturePtr Texture::FromImage(const Image& image, TextureOptions options) {
    TexturePtr texture = Create(image.size(), TextureFormat::Rgba, options);
    texture->Update({0, 0}, image);
    return texture;
}

const TexturePtr& Texture::White() {
    static const TexturePtr white = FromImage(Image({1, 1}, {255, 255, 255, 255}), {.smooth = false});
    return white;
}

Rect Texture::UvOf(IVec2 topLeft, IVec2 size) const {
    // In a texture 100 high, a block 20 high that starts 10 from the top begins 70 from the
    // bottom, so its v runs from 0.7 to 0.9.
    const Vec2 bottomLeft(topLeft.x, size_.y - topLeft.y - size.y);
    return {bottomLeft / Vec2(size_), (bottomLeft + Vec2(size)) / Vec2(size_)};
}

void Texture::Update(IVec2 topLeft, IVec2 size, std::span<const std::uint8_t> bytes) {
    // Subtracting from the texture's size, once the corner is known not to be negative, avoids the
    // overflow that adding corner and size could cause.
    const bool fits = std::min({topLeft.x, topLeft.y, size.x, size.y}) >= 0 && size.x <= size_.x - topLeft.x &&
                      size.y <= size_.y - topLeft.y;
    if (!fits || bytes_.empty() || bytes.size() < ByteCount(size, bytesPerPixel())) {
        throw std::invalid_argument("The pixels do not fit the texture");
    }
    if (size.x == 0 || size.y == 0) return;

    const IVec2 corner(topLeft.x, size_.y - topLeft.y - size.y);
    const std::size_t rowBytes = ByteCount({size.x, 1}, bytesPerPixel());
    bool blockIsOpaque = format_ == TextureFormat::Rgba;
    for (int y = 0; y < size.y; ++y) {
        // The first row given is the block's top one and goes to its highest stored row: with the
        // corner at 70 and a height of 20, that is row 89.
        const std::size_t firstPixel = static_cast<std::size_t>(corner.y + size.y - 1 - y) * size_.x + corner.x;
        const std::span row(&bytes_[firstPixel * bytesPerPixel()], rowBytes);
        std::memcpy(row.data(), &bytes[y * rowBytes], rowBytes);
        if (format_ == TextureFormat::Rgba) blockIsOpaque &= Premultiply(row);
    }
    // A partial update can keep a texture opaque but not make it so; that takes an opaque block of
    // the full size.
    opaque_ = blockIsOpaque && (opaque_ || size == size_);

    // Equal corners mean that nothing waits for upload. Empty blocks have returned above, so they
    // cannot pass for a change.
    const bool changedBefore = changedMin_ != changedMax_;
    changedMin_ = changedBefore ? glm::min(changedMin_, corner) : corner;
    changedMax_ = changedBefore ? glm::max(changedMax_, corner + size) : corner + size;
}

void Texture::Update(IVec2 topLeft, const Image& image) {
    if (format_ != TextureFormat::Rgba) throw std::invalid_argument("The texture holds no colours");
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(image.pixels().data());
    Update(topLeft, image.size(), {bytes, image.pixels().size_bytes()});
}

Image Texture::ReadPixels() const {
    Image image(size_);
    const std::uint8_t* in = bytes_.data();
    // The first stored row is the bottom one, which is the last row of the image.
    for (int y = size_.y - 1; y >= 0; --y) {
        for (int x = 0; x < size_.x; ++x, in += bytesPerPixel()) {
            image.at(x, y) = format_ == TextureFormat::Rgba ? Pixel{in[0], in[1], in[2], in[3]}.Unpremultiplied()
                                                            : Pixel{255, 255, 255, in[0]};
        }
    }
    return image;
}

void Texture::Bind() const {
    const bool changed = changedMin_ != changedMax_;
    // Letting the GL texture go makes Create() below report a new one, which leads to a whole
    // upload.
    if (changed && !canUploadInPart()) glTexture_.Reset();
    const bool isNew = glTexture_.Create();
    glBindTexture(GL_TEXTURE_2D, glTexture_.id());
    if (isNew) {
        UploadWhole();
    } else if (changed) {
        UploadChanged();
    }
    changedMin_ = changedMax_ = {0, 0};
}

bool Texture::canUploadInPart() const {
    if (uploadedLevels_ == 0) return false;
    // Partial uploads cover whole texels of the coarsest level, so both sides must divide by its
    // size. With 5 levels that is 16 pixels: 64 by 32 will do, 100 by 32 will not.
    const int coarsestTexel = 1 << (uploadedLevels_ - 1);
    return size_.x % coarsestTexel == 0 && size_.y % coarsestTexel == 0;
}

void Texture::UploadWhole() const {
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    if (LongerSide(size_) <= maxSide) {
        uploadedLevels_ = CreateStorage(size_, bytesPerPixel(), options.mipLevels, bytes_.data());
        return;
    }
    // Shrinking works on a copy, so ReadPixels and later updates keep the full size. With a limit
    // of 4096, 10000 by 3000 is uploaded as 2500 by 750.
    Block block{size_, bytesPerPixel(), bytes_};
    while (LongerSide(block.size) > maxSide) block = Halved(block);
    CreateStorage(block.size, bytesPerPixel(), options.mipLevels, block.bytes.data());
    // Zero makes canUploadInPart() refuse, as pixel positions no longer match the shrunk copy.
    uploadedLevels_ = 0;
}

// Mip levels are made for the changed block alone: remaking them for a whole atlas would drop frames.
void Texture::UploadChanged() const {
    // Here the stored bytes already are the block to send, which saves copying them.
    if (uploadedLevels_ == 1 && changedMax_ - changedMin_ == size_) {
        Upload(0, {0, 0}, size_, bytesPerPixel(), bytes_.data());
        return;
    }
    const int coarsestTexel = 1 << (uploadedLevels_ - 1);
    // Rounds the corner down and the end up to the coarsest texel: with 3 levels that is 4 pixels,
    // so a change from 5 to 10 becomes 4 to 12. As the sides divide by it, the end stays inside
    // the texture.
    const IVec2 corner = changedMin_ / coarsestTexel * coarsestTexel;
    const IVec2 end = (changedMax_ + coarsestTexel - 1) / coarsestTexel * coarsestTexel;
    Block block{end - corner, bytesPerPixel()};
    for (int y = corner.y; y < end.y; ++y) {
        const auto row = bytes_.begin() + (static_cast<std::ptrdiff_t>(y) * size_.x + corner.x) * bytesPerPixel();
        block.bytes.insert(block.bytes.end(), row, row + static_cast<std::ptrdiff_t>(block.size.x) * bytesPerPixel());
    }
    for (int level = 0; level < uploadedLevels_; ++level) {
        if (level > 0) block = Halved(block);
        // The rounded corner divides evenly at each level: 4 becomes 2, then 1.
        Upload(level, corner >> level, block.size, bytesPerPixel(), block.bytes.data());
    }
}

}  // namespace twofold
