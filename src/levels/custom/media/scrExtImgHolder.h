// Reads the image files that levels name, each once. A file that fails is remembered too, as an empty entry.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "foundation/KRVBase.h"
#include "platform/render/Sprite.h"

namespace twofold {

class scrExtImgHolder : public KRVBase {
public:
    static constexpr int NO_SIZE_LIMIT = -1;
    // Once the sprites hold this much, further files are passed over: a few small files can decode to gigabytes.
    static constexpr std::int64_t MAX_SPRITE_PIXELS = 128 << 20;

    // The scene's first.
    static inline Handle<scrExtImgHolder>& instance = Singletons::imgHolder;

    scrExtImgHolder();

    // These give nothing for a file that is missing or no image. A larger texture is shrunk, keeping its shape.
    static TexturePtr LoadTexture(const std::filesystem::path& filePath, int maxSideSize);
    static Sprite LoadNewSprite(const std::filesystem::path& filePath);

    // These read the file only when the key is new.
    Sprite AddSprite(const std::filesystem::path& filePath, const std::string& key);
    TexturePtr AddTexture(const std::string& key, const std::filesystem::path& filePath, int maxSideSize);

    // Empty when the key is unknown or its file failed.
    Sprite FindSprite(const std::string& key) const;
    void ClearSprites();

    std::map<std::string, TexturePtr> textures;

private:
    std::map<std::string, Sprite> sprites_;
    std::int64_t spritePixels_ = 0;
};

}  // namespace twofold
