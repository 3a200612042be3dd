// The ring of buttons around the selected floor. Each adds a floor in its direction, and shows the key that does too.
#pragma once

#include <array>
#include <vector>

#include "foundation/KRVBase.h"
#include "platform/input/Key.h"

namespace twofold {

class scrFloor;

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

struct FloorDirection {
    Key key = Key::None;
    char floorType = 0;
    // Its button shows only while Shift is held.
    bool extra = false;
};

// The keys lie on the keyboard as their directions do around a floor.
inline constexpr std::array<FloorDirection, 16> FLOOR_DIRECTIONS{{{Key::D, 'R'},
                                                                  {Key::W, 'U'},
                                                                  {Key::A, 'L'},
                                                                  {Key::S, 'D'},
                                                                  {Key::E, 'E'},
                                                                  {Key::Q, 'Q'},
                                                                  {Key::Z, 'Z'},
                                                                  {Key::C, 'C'},
                                                                  {Key::Y, 'T', true},
                                                                  {Key::T, 'G', true},
                                                                  {Key::V, 'F', true},
                                                                  {Key::B, 'B', true},
                                                                  {Key::J, 'J', true},
                                                                  {Key::H, 'H', true},
                                                                  {Key::N, 'N', true},
                                                                  {Key::M, 'M', true}}};

// On the button's parent, whose x axis points away from the floor.
class FloorDirectionButton final : public KRVBase {
public:
    static constexpr Vec2 SIZE{96, 66};

    // The button that leads back along the path deletes the selected floor, and looks it.
    void Init(bool deletes);

    // Set by the scene.
    char floorType = 'R';
    Handle<ui::Button> button;
    Handle<ui::Text> text;
    Handle<ui::Image> deleteIcon;
};

class FloorButtons final : public KRVBase {
public:
    // Null hides them.
    void UpdateFloorDirectionButtons(const scrFloor* floor);
    // Of the button that makes such a floor, if there is one.
    void Pulse(char floorType) const;

    // Set by the scene.
    std::vector<Handle<FloorDirectionButton>> buttons;
    Handle<SceneObject> floorButtonPrimaryCanvas;
    Handle<SceneObject> floorButtonExtraCanvas;
    Handle<ui::Button> buttonSpace;
    Handle<ui::Button> buttonTab;
    // Lit while Shift is held.
    Handle<ui::Button> buttonShift;

private:
    void OnLateUpdate() override;

    Handle<const scrFloor> floor_;
};

}  // namespace twofold
