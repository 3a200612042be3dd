// What the browser's column is made of: a tile for each level, the gems that wrap a long list around, and stars.
#pragma once

#include <string>
#include <vector>

#include "effects/ffxBase.h"

namespace twofold {

struct LibraryLevel;
namespace ui {
class Group;
class Image;
class RawImage;
class Text;
}  // namespace ui

// A row of stars that spin in a ripple.
class DifficultyIndicator final : public KRVBase {
public:
    static constexpr float spinDur = 1.2f;
    static constexpr float spinOffset = 0.12f;

    void SetStars(int val);

    std::vector<Handle<ui::Image>> stars;

private:
    void OnUpdate() override;

    int starCount_ = 0;
    float secondsSpinning_ = 0;
};

// The texts and the icon of one tile.
struct TileLabel final : Component {
    Handle<ui::Group> InfoContainer;
    Handle<ui::Text> title;
    Handle<ui::Text> artist;
    Handle<ui::Text> removedText;
    Handle<ui::RawImage> image;
    Handle<DifficultyIndicator> difficulty;
};

class CustomLevelTile final : public ffxBase {
public:
    void doEffect() override;

    // Only tiles near the camera have a label, so that a library of any size costs the same.
    void ShowLabel(const Template& label, const LibraryLevel& level);
    void DropLabel();
    bool hasLabel() const { return static_cast<bool>(label_); }

    void Highlight(bool highlight, bool instant);
    void SetDeleted();

    std::string levelKey;

private:
    Handle<TileLabel> label_;
    bool highlighted_ = false;
    bool deleted_ = false;
};

// Carries the planets to the gem at the other end of the column.
class clsGem final : public ffxBase {
public:
    void doEffect() override;

    Handle<clsGem> other;

private:
    void OnUpdate() override;
    void Move(bool move);

    bool moving_ = false;
};

}  // namespace twofold
