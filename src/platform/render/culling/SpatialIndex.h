// Finds the boxes that overlap a view. Resting boxes sit in grids of several cell sizes and cost nothing until they are
// in view; those that moved lately are kept in a plain list, so that they are not filed anew for every frame.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/math/Math.h"

namespace twofold {

class SpatialIndex {
public:
    class Entry {
    public:
        Entry() = default;
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
        virtual ~Entry();

        bool indexed() const { return index_ != nullptr; }

    private:
        friend class SpatialIndex;

        virtual Rect IndexBounds() const = 0;

        SpatialIndex* index_ = nullptr;
        Rect bounds_;
        std::uint64_t cell_ = 0;
        std::uint32_t slot_ = 0;
        std::int8_t level_ = MOVING;
        std::uint8_t restedUpdates_ = 0;
    };

    void Add(Entry& entry);
    void Remove(Entry& entry);
    // Its bounds are asked for again by the next Update.
    void MarkMoved(Entry& entry);

    void Update();
    // Appends what overlapped `area` at the last Update, in no particular order.
    void Query(const Rect& area, std::vector<Entry*>& found) const;

private:
    static constexpr std::int8_t MOVING = -1;
    static constexpr int LEVELS = 8;

    using Bucket = std::vector<Entry*>;
    using Grid = std::unordered_map<std::uint64_t, Bucket>;

    static void Link(Entry& entry, Bucket& bucket);
    void Unlink(Entry& entry);
    void File(Entry& entry);

    Bucket moving_;
    std::array<Grid, LEVELS> grids_;
};

}  // namespace twofold
