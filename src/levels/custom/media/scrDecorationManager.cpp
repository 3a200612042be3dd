/*
 * Builds each decoration as a child object and files a handle to it under each of its tags, so one
 * decoration can be reached by several names. Clearing drops the handles and destroys the children
 * together.
 */
#include "levels/custom/media/scrDecorationManager.h"

#include "levels/custom/media/scrExtImgHolder.h"
#include "platform/system/Strings.h"

namespace twofold {

std::vector<std::string> scrDecorationManager::SplitTags(std::string_view text) {
    std::vector<std::string> tags = Strings::Split(text, ' ');
    std::erase(tags, "");
    // Sorting brings equal words together, since unique drops only neighbours: "b a b" becomes a,
    // b.
    std::ranges::sort(tags);
    tags.erase(std::ranges::unique(tags).begin(), tags.end());
    // The space keeps this name apart from written tags, which are split at spaces.
    if (tags.empty()) tags.emplace_back("NO TAG");
    return tags;
}

void scrDecorationManager::OnWake() {
    imageHolder = object().Add<scrExtImgHolder>();
}

scrDecoration& scrDecorationManager::AddDecoration(std::string_view keyTag, const std::string& filename, Vec2 pos,
                                                   Vec2 pivotOffset, Vec2 scale, float angle, int depth) {
    scrDecoration& decoration = object().CreateChild("Decoration").Add<scrDecoration>();
    for (const std::string& tag : SplitTags(keyTag)) decorations[tag].emplace_back(decoration);

    decoration.startPos = pos;
    decoration.startRot = angle;
    decoration.SetSprite(filename.empty() ? defaultSprite : imageHolder->FindSprite(filename));
    decoration.SetDepth(depth);
    // SetDepth has just placed the new decoration at the default pivot, so this call also moves
    // the start of any parallax it made.
    decoration.SetPosition(pos, pivotOffset);
    decoration.SetScale(scale);
    decoration.SetRotation();
    return decoration;
}

void scrDecorationManager::ClearDecorations() {
    decorations.clear();
    object().DestroyChildren();
}

}  // namespace twofold
