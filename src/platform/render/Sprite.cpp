/*
 * Makes sprites from a whole texture or a block of it by wrapping a fixed view in a shared source,
 * which the sprite's accessors then read through source().
 */
#include "platform/render/Sprite.h"

namespace twofold {
namespace {

class TextureRegion final : public SpriteSource {
public:
    explicit TextureRegion(SpriteView view) : view_(std::move(view)) {}
    const SpriteView& View(Vec2, bool) override { return view_; }

private:
    SpriteView view_;
};

}  // namespace

Sprite Sprite::FromTexture(const TexturePtr& texture, SpriteShape shape) {
    return texture ? FromRegion(texture, {0, 0}, texture->size(), shape) : Sprite();
}

Sprite Sprite::FromRegion(const TexturePtr& texture, IVec2 topLeft, IVec2 size, SpriteShape shape) {
    if (!texture) return {};
    auto source = std::make_shared<TextureRegion>(SpriteView{texture, texture->UvOf(topLeft, size)});
    source->name = texture->name;
    source->pixelSize = size;
    source->shape = shape;
    return Sprite(std::move(source));
}

const Sprite& Sprite::White() {
    // The texture is one pixel wide, so the default of 100 pixels per unit would make this 0.01
    // units wide.
    static const Sprite white = FromTexture(Texture::White(), {.pixelsPerUnit = 1});
    return white;
}

SpriteSource& Sprite::source() const {
    if (!source_) throw std::logic_error("The sprite is empty");
    return *source_;
}

}  // namespace twofold
