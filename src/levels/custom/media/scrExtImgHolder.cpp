/*
 * Decodes image files into sprites and textures and keeps them by key. Both adding methods enter
 * the key first and read the file afterwards, so a failure leaves an empty entry and is not tried
 * again. Sprites also count towards a pixel limit, which ClearSprites resets; textures are outside
 * that count and stay.
 */
#include "levels/custom/media/scrExtImgHolder.h"

#include <algorithm>
#include <cmath>

#include "platform/system/Log.h"

namespace twofold {
namespace {

Image ShrunkToFit(Image image, int maxSideSize) {
    const int longerSide = std::max(image.width(), image.height());
    if (maxSideSize == scrExtImgHolder::NO_SIZE_LIMIT || longerSide <= maxSideSize) return image;
    // With a limit of 1000, an image of 4000 by 1000 gets the factor 0.25 and becomes 1000 by 250.
    const float factor = static_cast<float>(maxSideSize) / static_cast<float>(longerSide);
    const auto shrunk = [factor](int side) {
        // A very thin side would round to 0, so it is kept at 1 or more: 0.25 of 1 pixel still
        // gives 1.
        return std::max(1, static_cast<int>(std::nearbyint(factor * static_cast<float>(side))));
    };
    return image.Resized({shrunk(image.width()), shrunk(image.height())});
}

}  // namespace

scrExtImgHolder::scrExtImgHolder() {
    if (!instance) instance = this;
}

TexturePtr scrExtImgHolder::LoadTexture(const std::filesystem::path& filePath, int maxSideSize) {
    try {
        TexturePtr texture = Texture::FromImage(ShrunkToFit(Image::Load(filePath), maxSideSize));
        texture->name = filePath.string();
        return texture;
    } catch (const ImageError&) {
        return nullptr;
    }
}

Sprite scrExtImgHolder::LoadNewSprite(const std::filesystem::path& filePath) {
    return Sprite::FromTexture(LoadTexture(filePath, NO_SIZE_LIMIT));
}

Sprite scrExtImgHolder::AddSprite(const std::filesystem::path& filePath, const std::string& key) {
    const auto [entry, isNew] = sprites_.try_emplace(key);
    Sprite& sprite = entry->second;
    // The limit is tested before reading, so the sprite that crosses it is still kept and shown.
    // Later new keys get an empty entry without their file being opened.
    if (!isNew || spritePixels_ >= MAX_SPRITE_PIXELS) return sprite;

    sprite = LoadNewSprite(filePath);
    if (sprite) spritePixels_ += static_cast<std::int64_t>(sprite.pixelSize().x * sprite.pixelSize().y);
    // Reached once for each filling of the limit, because later keys return above.
    if (spritePixels_ >= MAX_SPRITE_PIXELS) {
        Log::Warning("The level's images are too large: those after \"{}\" are not shown", key);
    }
    return sprite;
}

TexturePtr scrExtImgHolder::AddTexture(const std::string& key, const std::filesystem::path& filePath, int maxSideSize) {
    const auto [entry, isNew] = textures.try_emplace(key);
    if (isNew) entry->second = LoadTexture(filePath, maxSideSize);
    return entry->second;
}

Sprite scrExtImgHolder::FindSprite(const std::string& key) const {
    const auto entry = sprites_.find(key);
    return entry == sprites_.end() ? Sprite() : entry->second;
}

void scrExtImgHolder::ClearSprites() {
    sprites_.clear();
    spritePixels_ = 0;
}

}  // namespace twofold
