/*
 * Creates graphics objects on first use: Bind makes the texture and its framebuffer, BindAsTarget
 * relies on Bind for that, and RequireStencil attaches a stencil buffer to the result. Temporary
 * textures come from a pool that keeps a pointer to each, so the use count tells which are free.
 * Blit fills a target by submitting a single triangle.
 */
#include "platform/render/RenderTexture.h"

#include <epoxy/gl.h>

#include "platform/render/gl/DrawCall.h"

namespace twofold {
namespace {

constexpr int POOL_IDLE_FRAMES = 120;

struct Pooled {
    RenderTexturePtr texture;
    int idleFrames = 0;

    // The pool's own pointer accounts for one use.
    bool lent() const { return texture.use_count() > 1; }
};

std::vector<Pooled> pool;

GLenum StorageFormat(Precision precision) {
    const bool half = precision == Precision::HalfFloat && (epoxy_has_gl_extension("GL_EXT_color_buffer_half_float") ||
                                                            epoxy_has_gl_extension("GL_EXT_color_buffer_float"));
    return half ? GL_RGBA16F : GL_RGBA8;
}

}  // namespace

RenderTexture::RenderTexture(IVec2 size, Precision precision)
    : Texture(glm::max(size, 1), TextureFormat::Rgba, {}), precision_(precision) {}

RenderTexturePtr RenderTexture::Create(IVec2 size, Precision precision) {
    return RenderTexturePtr(new RenderTexture(size, precision));
}

RenderTexturePtr RenderTexture::Temporary(IVec2 size, Precision precision) {
    for (Pooled& pooled : pool) {
        RenderTexture& texture = *pooled.texture;
        // The constructor raises sizes to at least 1, so the request must be raised too, or a size
        // of 0 would never find its match.
        if (pooled.lent() || texture.size() != glm::max(size, 1) || texture.precision_ != precision) continue;
        pooled.idleFrames = 0;
        // An earlier borrower may have changed them.
        texture.options = {};
        return pooled.texture;
    }
    return pool.emplace_back(Pooled{Create(size, precision)}).texture;
}

void RenderTexture::TrimPool() {
    // Being lent restarts the count, so a texture goes only after more than POOL_IDLE_FRAMES calls
    // in a row have found it free.
    for (Pooled& pooled : pool) pooled.idleFrames = pooled.lent() ? 0 : pooled.idleFrames + 1;
    std::erase_if(pool, [](const Pooled& pooled) { return pooled.idleFrames > POOL_IDLE_FRAMES; });
}

void RenderTexture::Bind() const {
    const bool isNew = glTexture_.Create();
    glBindTexture(GL_TEXTURE_2D, glTexture_.id());
    // New storage has undefined contents, so the first call goes on to clear it, which needs the
    // framebuffer attached. That call also changes the bound framebuffer.
    if (!isNew) return;
    glTexStorage2D(GL_TEXTURE_2D, 1, StorageFormat(precision_), width(), height());
    framebuffer_.Create();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, glTexture_.id(), 0);
    ClearColor(*this, Colors::Clear);
}

void RenderTexture::BindAsTarget() const {
    if (!framebuffer_.exists()) Bind();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
}

void RenderTexture::RequireStencil() const {
    if (!stencil_.Create()) return;
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_.id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width(), height());
    // The attachment goes to whichever framebuffer is bound, so this one has to be bound first.
    BindAsTarget();
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_.id());
}

Image RenderTexture::ReadPixels() const {
    // The copy has Byte precision, so this calls itself only once.
    if (precision_ != Precision::Byte) {
        const RenderTexturePtr bytes = Temporary(size());
        Blit(*this, *bytes);
        return bytes->ReadPixels();
    }
    Image image(size());
    BindAsTarget();
    glReadPixels(0, 0, width(), height(), GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    // Rows arrive from the bottom up. With a height of 5, rows 0 and 4 and rows 1 and 3 change
    // places, and row 2 stays.
    for (int y = 0; y < height() / 2; ++y) {
        std::swap_ranges(&image.at(0, y), &image.at(0, y) + width(), &image.at(0, height() - 1 - y));
    }
    for (Pixel& pixel : image.pixels()) pixel = pixel.Unpremultiplied();
    return image;
}

void Blit(const Texture& source, RenderTexture& destination) {
    Blit(source, destination, Material());
}

void Blit(const Texture& source, RenderTexture& destination, const Material& material, int pass) {
    if (&source == &destination) throw std::invalid_argument("A texture cannot be copied into itself");
    // One triangle that overhangs the target has no diagonal along which pixels are shaded twice.
    const Color tint = material.tint();
    // Clip space ends at 1 but the corners reach 3, where the texture coordinate is 2. At the
    // target's edge it is therefore exactly 1.
    const std::array<Vertex, 3> vertices{
        {{{-1, -1, 0}, {0, 0}, tint}, {{3, -1, 0}, {2, 0}, tint}, {{-1, 3, 0}, {0, 2}, tint}}};
    constexpr std::array<std::uint32_t, 3> INDICES{0, 1, 2};
    // Replace applies whatever blend the material has, so the old contents do not show through.
    Submit({.target = destination,
            .texture = source,
            .material = material,
            .vertices = vertices,
            .indices = INDICES,
            .pass = pass,
            .blend = Blend::Replace});
}

}  // namespace twofold
