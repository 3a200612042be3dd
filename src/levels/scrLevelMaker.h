// The path builder: makes the floor objects of a path and works out when the planets reach them.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "foundation/KRVBase.h"
#include "levels/path/Path.h"
#include "platform/math/Color.h"

namespace twofold {

class scrFloor;

// The look of new floors. It sits on the path builder's object.
class scrLevelMaker2 final : public Component {
public:
    bool BigTiles = true;
    Color tilecolor = Colors::White;
    Color edgeColor = Color::Rgb(0x11142B);
    // The number of a track style.
    int styleNum = 0;
};

class scrLevelMaker final : public KRVBase {
public:
    using FloorList = std::vector<Handle<scrFloor>>;

    static inline Handle<scrLevelMaker>& instance = Singletons::lm;

    scrLevelMaker() { instance = this; }

    // Both replace every floor: the first with those of `leveldata`.
    const FloorList& MakeLevel();
    const FloorList& MakeLevel(std::span<const PathFloor> path);
    // Which floors an update touched. From `first` on every floor was placed again; up to `end` they may have changed
    // in any way, and after it they only moved along. With `remade`, every floor is new.
    struct Update {
        std::size_t first = 0;
        std::size_t end = 0;
        bool remade = true;
    };

    // Gives the floors that MakeLevel gives, at the cost of what changed in `leveldata` since the floors were made from
    // it: the floors before the change are kept, and the objects of the others are reused, so that what is on them
    // stays. The tiles of the floors that are not new are left for the events to draw.
    Update UpdateLevel();

    void CalculateFloorEntryTimes();
    void CalculateFloorAngleLengths();

    // For scenes whose floors were placed one by one.
    void FixListFloors();
    // Hands the scene's song values to the conductor, and its caption and tile size to the controller.
    void CopyProperties();

    // Degrees counter-clockwise from right; 0 for a character without a fixed direction.
    static float GetAngleFromFloorCharDirection(char direction);
    static float GetAngleFromFloorCharDirectionWithCheck(char direction, bool& exists);
    static char GetHFlippedDirection(char direction) { return Path::FlippedHorizontally(direction); }
    static char GetVFlippedDirection(char direction) { return Path::FlippedVertically(direction); }
    static char GetRotDirection(char direction, bool CW) { return Path::QuarterTurned(direction, CW); }

    Template floor;
    // A floor's index is its seqID.
    FloorList listFloors;
    std::string leveldata;
    std::string caption;
    float addoffset = 0;
    float bpm_forSceneUseOnly = 100;
    float pitch_forSceneUseOnly = 1;
    float volume_forSceneUseOnly = 1;
    bool isgameworld = true;
    bool is3D = false;
    Handle<scrLevelMaker2> lm2;

private:
    // What the floors were last made from.
    struct Layout {
        std::string path;
        float radius = 0;
        std::vector<PathFloor> floors;
    };

    bool CanUpdate(float radius) const;
    std::size_t ReuseFloors(std::size_t first, std::size_t oldEnd, std::size_t newEnd);
    void RemoveFloors();
    void AddFloor(const PathFloor& planned);
    scrFloor& NewFloor(const PathFloor& planned);
    static void Place(scrFloor& placed, const PathFloor& planned, int seqID);
    static int SortingOrder(int seqID, std::size_t count);
    void DressFloor(scrFloor& floor, int count);
    void Redress(scrFloor& floor, int count);
    void DressFloors();

    Handle<SceneObject> container_;
    // Empty when the floors came from a list rather than a path.
    std::optional<Layout> layout_;
};

}  // namespace twofold
