/*
 * Draws one tab beside an inspector and turns clicks on it into calls to that inspector. Init
 * builds the button, the icon and the cycle buttons; after that the panel drives the tab through
 * Place and SetSelected. A click does not change the tab's own look: it goes to
 * InspectorPanel::ShowPanel, which comes back through SetSelected on every tab.
 */
#include "editor/inspector/InspectorTab.h"

#include "editor/inspector/InspectorPanel.h"
#include "editor/scnEditor.h"
#include "editor/view/EventIcons.h"
#include "editor/view/Tooltip.h"
#include "foundation/look/Widgets.h"
#include "foundation/strings/JXString.h"
#include "levels/model/EditorConstants.h"
#include "platform/ui/InterfaceTweens.h"

namespace twofold::KORVAN {
namespace {

namespace At = ui::At;

constexpr float TAB_WIDTH = 48;
constexpr float CYCLE_WIDTH = 56;
constexpr float ICON_SIZE = 28;
constexpr float CHEVRON_SIZE = 14;
constexpr float RESTING_ICON_ALPHA = 0.6f;
// Tabs behind the one in front stand this far out from their inspector.
constexpr float RESTING_STAND_OUT = 3;
constexpr float CHANGE_SECONDS = 0.05f;

}  // namespace

void InspectorTab::Init(LevelEventType type, InspectorPanel& panel) {
    levelEventType_ = type;
    panel_ = panel;
    // It grows away from its inspector.
    const bool isEventTab = panel.floorPanel();
    box().Pin(isEventTab ? At::TopRight : At::TopLeft, Vec2(0), Vec2(TAB_WIDTH));

    button_ = look::IconButton(*this, "settings");
    button_->box().Fill();
    button_->object().Add<Tooltip>(JXString::Get("editor." + std::string(EnumName(type))));
    button_->clicked.Connect(*this, [this] { OnClick(); });
    icon_ = look::IconOf(*button_);
    icon_->sprite = EventIcon(type);
    // Centred 24 units from the right edge, which is the middle of a tab at rest. When the tab
    // widens from 48 to 104, the icon keeps its distance from that edge and the cycle buttons fill
    // the 56 units on the left.
    icon_->box().Pin(At::Right, {-TAB_WIDTH / 2, 0}).SetPivot(At::Centre);
    if (isEventTab) {
        button_->rightClicked.Connect(*this, [type] { KRVBase::editor().eventEditing.RemoveEventAtSelected(type); });
    }
    BuildCycleButtons();
    // Comes last, because it already uses the icon, the cycle buttons and their text.
    SetSelected(false, 0);
}

void InspectorTab::BuildCycleButtons() {
    cycleButtons_ = box().CreateChild("CycleButtons").Dock(At::Left, CYCLE_WIDTH, {2, 2, 0, 2});
    for (const bool next : {false, true}) {
        const Vec2 side = next ? At::Right : At::Left;
        ui::Button& button =
            look::IconButton(*cycleButtons_, next ? "chevron-right" : "chevron-left", look::ButtonKind::Quiet);
        button.box().Dock(side, CYCLE_WIDTH / 2);
        look::IconOf(button).box().Pin(side, {next ? -2 : 2, 0}, Vec2(CHEVRON_SIZE));
        button.clicked.Connect(*this, [this, next] { CycleEvent(next); });
    }
    cycleText_ = look::Label(*cycleButtons_, "", {look::BODY.size, look::ACCENT, true}, TextAlign::Centre);
}

void InspectorTab::Place(float y, float step) {
    // The gap to the next tab is the usual one until the step falls below GAP squared, and from
    // there shrinks in proportion to the step, so that crowded tabs keep most of their height.
    const float height = step - std::min(look::GAP, step / look::GAP);
    box().SetAnchoredY(y).SetHeight(height);
    icon_->box().SetSize(Vec2(std::min(ICON_SIZE, height - 2)));
}

void InspectorTab::SetSelected(bool selected, int eventNum) {
    // A tab that is not selected goes back to 0, so clicking it later opens the first event of its
    // type.
    eventNum_ = selected ? eventNum : 0;
    look::Restyle(*button_, selected ? look::ButtonKind::Selected : look::ButtonKind::Normal);
    Tweens::KillOwnedBy(*icon_);
    Tweens::Fade(*icon_, selected ? 1 : RESTING_ICON_ALPHA, CHANGE_SECONDS).Unscaled();

    // An event with number 1 exists only when there are at least two, so a single event gets no
    // cycle buttons.
    const bool showCycle =
        selected && !EditorConstants::IsSoloType(levelEventType_) && panel_->GetEventNum(levelEventType_, 1);
    cycleText_->text = std::to_string(eventNum_ + 1);
    cycleButtons_->object().SetActive(showCycle);
    // The width tween belongs to the tab and the sideways one to its box, so both owners are
    // cleared. This has to precede the width check below, which would otherwise leave an old tween
    // running when the width happens to match.
    Tweens::KillOwnedBy(*this);
    Tweens::KillOwnedBy(box());
    const float outwards = panel_->floorPanel() ? -1 : 1;
    Tweens::MoveAnchored(box(), Tweens::Axis::X, selected ? 0 : outwards * RESTING_STAND_OUT, CHANGE_SECONDS)
        .Unscaled();
    const float width = TAB_WIDTH + (showCycle ? CYCLE_WIDTH : 0);
    if (box().sizeDelta().x == width) return;
    Tweens::To(
        *this, [this] { return box().sizeDelta().x; }, [this](float shown) { box().SetWidth(shown); }, width,
        CHANGE_SECONDS)
        .Unscaled();
}

void InspectorTab::OnClick() const {
    scnEditor& editor = KRVBase::editor();
    const auto step = editor.history.SaveState();
    // With the inspector hidden, any tab brings it in; with it shown, the tab in front puts it
    // away. Both are forced, so they set or clear the lasting hide.
    if (panel_->selectedEventType == levelEventType_ || !panel_->showInspector) {
        panel_->ShowInspector(!panel_->showInspector, true);
    } else {
        editor.eventEditing.DecideInspectorTabsAtSelected();
    }
    panel_->ShowPanel(levelEventType_, eventNum_);
}

void InspectorTab::CycleEvent(bool next) const {
    const int count = panel_->CountEvents(levelEventType_);
    // Adding count - 1 steps back without going below 0: of 3 events, back from 0 gives 2 % 3 = 2,
    // and on from 2 gives 3 % 3 = 0. The check on count also keeps the remainder from dividing by
    // 0.
    if (count > 0) panel_->ShowPanel(levelEventType_, (eventNum_ + (next ? 1 : count - 1)) % count);
}

}  // namespace twofold::KORVAN
