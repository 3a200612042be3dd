/*
 * Measures the boxes under a layout and places them in a row, a column or a grid. ContentWidth and
 * ContentHeight tell how much room the children want, padding included, and Arrange puts them into
 * a given rectangle. Both sides start from Items and share their helpers, so that measuring and
 * placing agree. The y axis points up, so columns and grids work down from the top.
 */
#include "platform/ui/layout/Layout.h"

#include <numeric>

namespace twofold::ui {
namespace {

float Extent(const std::vector<float>& lengths, float spacing) {
    // Without this, size() - 1 would wrap round to a huge number of gaps.
    if (lengths.empty()) return 0;
    return std::accumulate(lengths.begin(), lengths.end(), spacing * static_cast<float>(lengths.size() - 1));
}

template <typename Measure>
std::vector<float> MeasureAll(const std::vector<Box*>& items, Measure measure) {
    std::vector<float> lengths;
    lengths.reserve(items.size());
    for (const Box* item : items) lengths.push_back(measure(*item));
    return lengths;
}

// Replaces the lengths of the growing items by their shares of what the others leave.
void ShareOut(std::vector<float>& lengths, const std::vector<Box*>& items, float spacing, float room) {
    // Growing items are set to 0 first, so that just the others and the gaps count as taken. In a
    // room of 300 with gaps of 10, an item of 80 and two of weights 1 and 3, 200 is spare, and
    // those two get 50 and 150. When the others overflow the room, the growing ones get 0.
    float weights = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i]->grow() <= 0) continue;
        weights += items[i]->grow();
        lengths[i] = 0;
    }
    const float spare = std::max(0.0f, room - Extent(lengths, spacing));
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i]->grow() > 0) lengths[i] = spare * items[i]->grow() / weights;
    }
}

}  // namespace

std::vector<Box*> Layout::Items() const {
    std::vector<Box*> items;
    for (const SceneObject* child : object().children()) {
        Box* item = child->active() ? child->Get<Box>() : nullptr;
        if (item && !item->ignoresLayout()) items.push_back(item);
    }
    return items;
}

std::vector<float> RowLayout::Widths(const std::vector<Box*>& items, float room) const {
    std::vector<float> widths = MeasureAll(items, std::mem_fn(&Box::NaturalWidth));
    ShareOut(widths, items, spacing, room);
    return widths;
}

float RowLayout::ContentWidth() const {
    return Extent(MeasureAll(Items(), std::mem_fn(&Box::NaturalWidth)), spacing) + padding.total().x;
}

float RowLayout::ContentHeight(float width) const {
    const std::vector<Box*> items = Items();
    // An item's height can depend on its width, so the widths are shared out here just as Arrange
    // does it.
    const std::vector<float> widths = Widths(items, width - padding.total().x);
    float tallest = 0;
    for (size_t i = 0; i < items.size(); ++i) tallest = std::max(tallest, items[i]->NaturalHeight(widths[i]));
    return tallest + padding.total().y;
}

void RowLayout::Arrange(const Rect& rect) const {
    const Rect room = padding.Shrink(rect);
    const std::vector<Box*> items = Items();
    const std::vector<float> widths = Widths(items, room.width());
    // Once an item grows, it takes up what is left over, and the alignment has no effect here.
    float left = room.min.x + (room.width() - Extent(widths, spacing)) * alignment.x;
    for (size_t i = 0; i < items.size(); ++i) {
        const float height = stretch ? room.height() : items[i]->NaturalHeight(widths[i]);
        const float bottom = room.min.y + (room.height() - height) * alignment.y;
        items[i]->PlaceIn(Rect::FromSize({left, bottom}, {widths[i], height}));
        left += widths[i] + spacing;
    }
}

float ColumnLayout::ContentWidth() const {
    float widest = 0;
    for (const Box* item : Items()) widest = std::max(widest, item->NaturalWidth());
    return widest + padding.total().x;
}

std::vector<float> ColumnLayout::Heights(const std::vector<Box*>& items, float width) const {
    return MeasureAll(items, [&](const Box& item) { return item.NaturalHeight(WidthOf(item, width)); });
}

float ColumnLayout::ContentHeight(float width) const {
    // Growth is left out: the box asks for the natural heights, and Arrange alone shares out the
    // spare room.
    return Extent(Heights(Items(), width - padding.total().x), spacing) + padding.total().y;
}

void ColumnLayout::Arrange(const Rect& rect) const {
    const Rect room = padding.Shrink(rect);
    const std::vector<Box*> items = Items();
    std::vector<float> heights = Heights(items, room.width());
    ShareOut(heights, items, spacing, room.height());
    // An alignment of 1 starts at the top. With 100 to spare, 0.5 starts 50 lower.
    float top = room.max.y - (room.height() - Extent(heights, spacing)) * (1 - alignment.y);
    for (size_t i = 0; i < items.size(); ++i) {
        const float width = WidthOf(*items[i], room.width());
        const float left = room.min.x + (room.width() - width) * alignment.x;
        items[i]->PlaceIn(Rect::FromSize({left, top - heights[i]}, {width, heights[i]}));
        top -= heights[i] + spacing;
    }
}

IVec2 GridLayout::Shape(int count, float room) const {
    if (count == 0) return IVec2(0);
    // A row of n cells has n - 1 gaps, hence the extra spacing added to the room. Cells of 100
    // with gaps of 10 in a room of 320 give 330 / 110 = 3. The 0.01 keeps a rounding error from
    // losing a column that just fits.
    const int wanted = columns > 0 ? columns : FloorToInt((room + spacing.x + 0.01f) / (cellSize.x + spacing.x));
    const int across = std::clamp(wanted, 1, count);
    return {across, (count + across - 1) / across};
}

Vec2 GridLayout::SizeOf(IVec2 shape) const {
    // For an empty grid the formula gives minus one gap, which is raised to 0.
    return glm::max(Vec2(shape) * (cellSize + spacing) - spacing, Vec2(0));
}

float GridLayout::ContentWidth() const {
    return SizeOf(Shape(static_cast<int>(Items().size()), std::numeric_limits<float>::max())).x + padding.total().x;
}

float GridLayout::ContentHeight(float width) const {
    return SizeOf(Shape(static_cast<int>(Items().size()), width - padding.total().x)).y + padding.total().y;
}

void GridLayout::Arrange(const Rect& rect) const {
    const Rect room = padding.Shrink(rect);
    const std::vector<Box*> items = Items();
    const int count = static_cast<int>(items.size());
    const IVec2 shape = Shape(count, room.width());
    const Vec2 origin = room.min + (room.size() - SizeOf(shape)) * alignment;
    for (int i = 0; i < count; ++i) {
        // Row 0 is the lowest, so the first items get the highest row. Of 7 items in 3 columns and
        // 3 rows, item 4 lands in column 1, row 3 - 1 - 1 = 1. Without items the loop doesn't run,
        // so a shape.x of 0 never divides.
        const Vec2 cell(i % shape.x, shape.y - 1 - i / shape.x);
        items[i]->PlaceIn(Rect::FromSize(origin + cell * (cellSize + spacing), cellSize));
    }
}

}  // namespace twofold::ui
