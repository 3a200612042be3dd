// The row of level buttons that rises below an opened portal. One of them has the focus, for the keys.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/KRVBase.h"

namespace twofold {

namespace ui {
class Box;
class Button;
class Text;
}  // namespace ui

class LevelList final : public KRVBase {
public:
    void Open(std::string_view world);
    void Close();

    // False when there is no open level that way.
    bool MoveFocus(int direction);
    void EnterFocused() const;

    // Both rest below the screen, hanging from their top edge.
    Handle<ui::Box> row;
    Handle<ui::Box> selectLevelTextContainer;
    // The name of the level with the focus.
    Handle<ui::Text> caption;

private:
    struct Entry {
        std::string level;
        Handle<ui::Button> button;
    };

    void GenerateSubmenu(std::string_view world);
    void AddButton(std::string_view world, int level, int count);
    void Focus(int index);
    void Slide(bool shown);

    // The open levels only.
    std::vector<Entry> entries_;
    int focus_ = 0;
};

}  // namespace twofold
