// The tab of one event type or group of settings. When the floor has several events of the type, the selected tab
// widens to show buttons that cycle through them.
#pragma once

#include "levels/model/LevelEnums.h"
#include "platform/ui/Element.h"

namespace twofold::ui {
class Button;
class Image;
class Text;
}  // namespace twofold::ui

namespace twofold::KORVAN {

class InspectorPanel;

class InspectorTab final : public ui::Element {
public:
    void Init(LevelEventType type, InspectorPanel& panel);
    // `step` is the distance to the next tab.
    void Place(float y, float step);
    void SetSelected(bool selected, int eventNum);

    // Which of the selected floor's events of its type it stands for, from 0.
    int eventNum() const { return eventNum_; }

private:
    void BuildCycleButtons();
    void OnClick() const;
    void CycleEvent(bool next) const;

    LevelEventType levelEventType_ = LevelEventType::None;
    Handle<InspectorPanel> panel_;
    Handle<ui::Button> button_;
    Handle<ui::Image> icon_;
    Handle<ui::Box> cycleButtons_;
    Handle<ui::Text> cycleText_;
    int eventNum_ = 0;
};

}  // namespace twofold::KORVAN
