// Makes a custom level's decorations beneath its own object, and files them by tag.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "levels/custom/media/scrDecoration.h"

namespace twofold {

class scrExtImgHolder;

class scrDecorationManager final : public KRVBase {
public:
    // The different words of the text, or the one tag of everything that has none.
    static std::vector<std::string> SplitTags(std::string_view text);

    // The image must be in `imageHolder` by now. In world units and degrees.
    scrDecoration& AddDecoration(std::string_view keyTag, const std::string& filename, Vec2 pos, Vec2 pivotOffset,
                                 Vec2 scale, float angle, int depth);
    void ClearDecorations();

    std::map<std::string, std::vector<Handle<scrDecoration>>> decorations;
    // Made when it wakes.
    Handle<scrExtImgHolder> imageHolder;
    // Set by the scene: shown by a decoration that names no image.
    Sprite defaultSprite;

private:
    void OnWake() override;
};

}  // namespace twofold
