// Layouts place the active children of their box, in order. A child brings its size delta, or its fitted size, and its
// anchors rest meanwhile. To make the box wrap its children, see Box::SetFit.
//
// Children that come, go, move or change size are noticed. After changing a field of a layout that has already been
// shown, call box().InvalidateLayout().
#pragma once

#include <vector>

#include "platform/ui/Element.h"

namespace twofold::ui {

class Layout : public Element {
public:
    Insets padding;
    // Where the children gather when there is room to spare.
    Vec2 alignment = At::TopLeft;

    virtual float ContentWidth() const = 0;
    virtual float ContentHeight(float width) const = 0;
    virtual void Arrange(const Rect& rect) const = 0;

protected:
    std::vector<Box*> Items() const;

private:
    void OnEnable() override { box().InvalidateLayout(); }
};

// From left to right.
class RowLayout final : public Layout {
public:
    float spacing = 0;
    // Gives every child the full height.
    bool stretch = false;

    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void Arrange(const Rect& rect) const override;

private:
    std::vector<float> Widths(const std::vector<Box*>& items, float room) const;
};

// From top to bottom.
class ColumnLayout final : public Layout {
public:
    float spacing = 0;
    // Gives every child the full width.
    bool stretch = true;

    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void Arrange(const Rect& rect) const override;

private:
    float WidthOf(const Box& item, float room) const { return stretch ? room : item.NaturalWidth(); }
    std::vector<float> Heights(const std::vector<Box*>& items, float width) const;
};

// Equal cells, row by row.
class GridLayout final : public Layout {
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    // 0 takes as many as the width holds.
    int columns = 0;

    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void Arrange(const Rect& rect) const override;

private:
    IVec2 Shape(int count, float room) const;
    Vec2 SizeOf(IVec2 shape) const;
};

}  // namespace twofold::ui
