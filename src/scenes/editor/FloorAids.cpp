// What the editor shows in the world: the buttons and markers around the selected floor, and the floors' numbers.
#include "editor/scnEditor.h"
#include "editor/view/EventMarkers.h"
#include "editor/view/FloorButtons.h"
#include "editor/view/PathAids.h"
#include "editor/view/Tooltip.h"
#include "foundation/look/Widgets.h"
#include "foundation/strings/JXString.h"
#include "gameplay/camera/Layers.h"
#include "levels/path/Path.h"
#include "platform/render/Art.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text/WorldText.h"
#include "scenes/editor/EditorInterface.h"

namespace twofold {
namespace {

// World units per canvas unit: lengths on this canvas are divided by it to get a distance in the
// world. A ring of 2.25 world units is therefore about 331 canvas units.
constexpr float BUTTON_UNIT_SIZE = 0.0068f;
// Between the next floor and the one after, so that a click meant for a neighbour never lands on a button.
constexpr float RING_RADIUS = 2.25f / BUTTON_UNIT_SIZE;
// Below the ring's lowest point, at about -331 - 108 = -439.
constexpr float KEY_ROW_Y = -RING_RADIUS - 108;
constexpr Vec2 WIDE_KEY_SIZE{144, 60};
// One below the sweep of the event markers, which is drawn at ABOVE_PLANETS itself.
constexpr int BUTTONS_ORDER = SortingOrders::ABOVE_PLANETS - 1;

// Turns an icon button into a key cap: the icon is hidden, not removed, so a caller can keep a
// handle and show it again. The new text joins the button's contents.
ui::Text& DressAsKey(ui::Button& button, std::string_view name, int fontSize) {
    look::IconOf(button).object().SetActive(false);
    auto& surface = button.object().Require<ui::Panel>();
    surface.cornerRadius = 2 * look::CORNER_RADIUS;
    surface.borderWidth = 3 * look::BORDER_WIDTH;
    ui::Text& text = look::Label(button, std::string(name), {fontSize, Colors::White, true}, TextAlign::Centre);
    button.contents.emplace_back(text);
    return text;
}

// The arm is a point without size on the ring, turned to the direction's angle, and the button
// sits on it. At 0 degrees it lies at (331, 0), at 180 degrees at (-331, 0). `floorType` must have
// an angle, or `value()` throws.
FloorDirectionButton& BuildDirectionButton(scnEditor& editor, ui::Box& ring, const FloorDirection& direction) {
    // The ring's directions are the absolute letters, which all have an angle.
    const float degrees =
        Path::DirectionDegrees(direction.floorType).value();  // NOLINT(bugprone-unchecked-optional-access)
    ui::Box& arm = ring.CreateChild(std::string(KeyName(direction.key)) + " button");
    arm.SetSize(Vec2(0)).SetAnchoredPosition(Rotated({RING_RADIUS, 0}, degrees));
    arm.transform().SetLocalRotation(degrees);

    ui::Button& button = look::IconButton(arm, "trash", look::ButtonKind::Normal, FloorDirectionButton::SIZE.y);
    button.object().Add<Tooltip>("");
    // The direction is captured by value, so the handler keeps its own copy.
    button.clicked.Connect(editor, [&editor, direction] { editor.floorEditing.CreateFloor(direction.floorType); });

    auto& added = arm.Add<FloorDirectionButton>();
    added.floorType = direction.floorType;
    added.button = button;
    // The trash icon is stored before the button is dressed as a key, which leaves it switched off
    // and the key's name in view.
    added.deleteIcon = look::IconOf(button);
    added.deleteIcon->snapsToPixels = false;
    added.text = DressAsKey(button, KeyName(direction.key), 36);
    return added;
}

// `place` counts whole key widths from the middle: -1, 0 and 1 give a centred row of three, with
// two GAPs between neighbours.
ui::Button& BuildWideKey(ui::Canvas& canvas, std::string_view name, float place, std::string_view tip) {
    ui::Button& button = look::IconButton(canvas, "plus");
    button.box().SetSize(WIDE_KEY_SIZE).SetAnchoredPosition({place * (WIDE_KEY_SIZE.x + 2 * look::GAP), KEY_ROW_Y});
    button.object().Add<Tooltip>(JXString::Get(tip));
    DressAsKey(button, name, 30);
    return button;
}

// Builds the ring, its direction buttons and the row of wide keys on one canvas in the world. The
// canvas starts hidden, and the returned component holds the handles needed to show and change its
// parts.
FloorButtons& BuildFloorButtons(scnEditor& editor, SceneObject& parent) {
    // Half the side is 60 + 439 = 499 units, which reaches past the key row: its lower edge is at
    // 439 + 30 = 469. The whole square is about 6.8 world units wide.
    const Vec2 size(2 * (WIDE_KEY_SIZE.y - KEY_ROW_Y));
    ui::Canvas& canvas = ui::Canvas::CreateInWorld("Floor buttons", size, BUTTON_UNIT_SIZE, &parent);
    canvas.sortingOrder = BUTTONS_ORDER;
    auto& buttons = canvas.object().Add<FloorButtons>();

    auto& ring = canvas.box()
                     .CreateChild("Ring")
                     .SetSize(Vec2(2 * RING_RADIUS))
                     .Add<ui::Panel>(look::BORDER_HOVER.WithAlpha(0.5f), ui::Panel::PILL);
    ring.hollow = true;
    ring.borderWidth = 3 * look::BORDER_WIDTH;

    // Two separate groups, so that the extra directions can be shown or hidden without touching
    // the primary ones.
    ui::Box& primary = canvas.box().CreateChild("Primary");
    ui::Box& extra = canvas.box().CreateChild("Extra");
    buttons.floorButtonPrimaryCanvas = primary.object();
    buttons.floorButtonExtraCanvas = extra.object();
    for (const FloorDirection& direction : FLOOR_DIRECTIONS) {
        // Keeps the order of FLOOR_DIRECTIONS, so an index means the same direction in both lists.
        buttons.buttons.emplace_back(BuildDirectionButton(editor, direction.extra ? extra : primary, direction));
    }

    buttons.buttonShift = BuildWideKey(canvas, "Shift", -1, "editor.tip.shift");
    buttons.buttonSpace = BuildWideKey(canvas, KeyName(Key::Space), 0, "editor.tip.fullSpin");
    buttons.buttonSpace->clicked.Connect(editor, [&editor] { editor.floorEditing.CreateFullSpin(); });
    buttons.buttonTab = BuildWideKey(canvas, KeyName(Key::Tab), 1, "editor.tip.midSpin");
    buttons.buttonTab->clicked.Connect(editor, [&editor] { editor.floorEditing.CreateMidSpin(); });
    canvas.object().SetActive(false);
    return buttons;
}

// The sweep's canvas is as large as its picture at 100 pixels to a world unit; a picture of 300
// pixels would cover 3 units. Only the arc is switched off here, not its canvas.
EventMarkers& BuildEventMarkers(SceneObject& parent) {
    auto& markers = parent.CreateChild("Event markers").Add<EventMarkers>();
    const Sprite arc = Art::Get("editor/sweep");
    ui::Canvas& canvas = ui::Canvas::CreateInWorld("Sweep", arc.pixelSize(), 0.01f, &markers.object());
    canvas.sortingOrder = SortingOrders::ABOVE_PLANETS;
    markers.EventCircle = canvas.box().CreateChild("Arc").Fill().Add<ui::Image>(arc);
    markers.EventCircle->object().SetActive(false);
    return markers;
}

// Called through the template set in BuildPathAids, once for each number object made from it, so
// it must set up everything on a bare object.
void BuildFloorNumber(SceneObject& root) {
    auto& text = root.Add<WorldText>();
    text.fontSize = 30;
    text.fontStyle = FontStyle::Bold;
    text.color = look::TEXT;
    text.outline = {.color = look::TRACK_EDGE, .width = 5};
}

}  // namespace

// Hangs all aids under one root, so they move and vanish together. The number template is only
// described here; no number exists yet when this returns.
void BuildPathAids(scnEditor& editor, SceneObject& parent) {
    SceneObject& root = parent.CreateChild("Path aids");
    editor.aids = root.Add<PathAids>();
    editor.aids->floorNumberTemplate = {"Floor number", BuildFloorNumber};
    editor.markers = BuildEventMarkers(root);
    editor.floorButtons = BuildFloorButtons(editor, root);
}

// Dresses a bare object as an indicator. The circle is a child set off from the root by the
// orbit's radius, so turning the root swings it around the floor.
void BuildEventIndicator(SceneObject& root) {
    auto& indicator = root.Add<EventIndicator>();
    SceneObject& circle = root.CreateChild("Circle");
    circle.SetLocalPosition(Vec2(0, EventIndicator::ORBIT_RADIUS));
    indicator.circle = circle.Add<SpriteRenderer>(Art::Get("editor/marker"));
    // A child of the circle, so it follows the circle's movement; its sprite is left for later, as
    // it depends on the event.
    indicator.icon = circle.CreateChild("Icon").Add<SpriteRenderer>();
    indicator.icon->color = look::TEXT_ON_ACCENT;
}

}  // namespace twofold
