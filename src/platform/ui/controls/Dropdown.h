// Picks one of several options from a list that opens in front of everything, below the control or, for lack of room,
// above it. The arrow keys, Return and Escape work the open list.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/controls/Control.h"

namespace twofold::ui {

class Button;
class ScrollArea;
class Text;

class Dropdown final : public Control {
public:
    struct ListStyle {
        // Dresses the list's box and returns a scroll area whose content stacks its children and fits their height.
        std::function<ScrollArea&(Box& list)> buildList;
        std::function<Button&(Box& content, const std::string& option, bool chosen)> buildItem;
        float maxHeight = 320;
        float gap = 4;  // to the control and to the edges of the screen
    };

    Handle<Text> caption;
    ListStyle listStyle;
    Signal<int> changed;

    const std::vector<std::string>& options() const { return options_; }
    void SetOptions(std::vector<std::string> options);
    int value() const { return value_; }
    // Clamped to the options.
    void SetValue(int index);

    bool isOpen() const { return static_cast<bool>(popup_); }
    void Open();
    void Close();

    bool takesKeyboard() const override { return isOpen(); }

private:
    bool engaged() const override { return isOpen(); }
    void OnClick(const Pointer&) override;
    void OnKeystroke(const Keystroke& stroke) override;
    void OnFocusChanged(bool focused) override;
    bool KeepsFocusFor(const SceneObject& pressed) const override { return popup_ && pressed.IsWithin(*popup_); }

    int ClampedIndex(int index) const;
    void BuildItems();
    Box& Item(int index) const;
    void PlaceList(Box& list, const Box& screen) const;
    void Highlight(int index);
    void Choose(int index);

    std::vector<std::string> options_;
    int value_ = 0;
    int highlighted_ = 0;
    Handle<SceneObject> popup_;
    Handle<ScrollArea> scrollArea_;
};

}  // namespace twofold::ui
