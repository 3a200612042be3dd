/*
 * Keeps a page, a tab with its panel, for each type in the description table, and decides which
 * tabs stand in the column, which panel is in front and whether the inspector is slid in. Init has
 * to run first, because the other methods search the pages that it builds. ShowPanel is where a
 * choice takes effect: it finds the event by its number on the selected floor, or the settings
 * group by its type, remembers it, fills the panel and marks the tab. Clicked tabs call back into
 * ShowPanel and ShowInspector.
 */
#include "editor/inspector/InspectorPanel.h"

#include "editor/inspector/InspectorTab.h"
#include "editor/inspector/PropertiesPanel.h"
#include "editor/scnEditor.h"
#include "editor/view/EventIcons.h"
#include "foundation/strings/JXString.h"
#include "platform/ui/InterfaceTweens.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace twofold::KORVAN {
namespace {

constexpr float FIRST_TAB_Y = 8;
constexpr float TAB_STEP = 68;
constexpr int TABS_AT_FULL_STEP = 7;

// More tabs than fit move closer together.
float TabStep(std::size_t count) {
    const auto tabs = static_cast<float>(count);
    // Past seven tabs, the 476 units of seven full steps are shared out, less a quarter unit per
    // tab: 8 tabs stand 476 / 8 - 2 = 57.5 apart. A count of 0 takes the full step and never
    // reaches the division.
    return count <= TABS_AT_FULL_STEP ? TAB_STEP : TABS_AT_FULL_STEP * TAB_STEP / tabs - 0.25f * tabs;
}

// The floor is read once, when the predicate is made, so a predicate must not be kept across a
// change of selection.
auto OnSelectedFloor(LevelEventType type) {
    return [type, floor = KRVBase::editor().selection.single()](const LevelEvent& evnt) {
        return evnt.floor == floor && evnt.eventType == type;
    };
}

LevelEvent* SettingsOf(LevelEventType type) {
    for (LevelEvent* group : scnEditor::levelData().settings()) {
        if (group->eventType == type) return group;
    }
    return nullptr;
}

}  // namespace

void InspectorPanel::Init(InfoTable<LevelEventInfo>& levelEventsInfo, bool floorPanel) {
    // Set before the loop, because each tab's Init asks floorPanel() for its side, and HiddenX
    // depends on it too.
    floorPanel_ = floorPanel;
    std::vector<LevelEventType> types;
    for (LevelEventInfo& info : levelEventsInfo) {
        auto& panel = panels->CreateChild(info.name).Fill().Add<PropertiesPanel>();
        panel.Init(*this, info);
        panel.object().SetActive(false);
        auto& tab = tabs->CreateChild(info.name).Add<InspectorTab>();
        tab.Init(info.type, *this);
        pages_.push_back({info.type, tab, panel});
        types.push_back(info.type);
    }
    ShowTabs(types);

    showInspector = !floorPanel;
    body->SetActive(showInspector);
    ui::Box::Of(object()).SetAnchoredX(showInspector ? 0 : HiddenX());
}

const InspectorPanel::Page* InspectorPanel::PageOf(LevelEventType type) const {
    const auto page = std::ranges::find(pages_, type, &Page::type);
    return page == pages_.end() ? nullptr : &*page;
}

// Looked up anew on each call. Events lie by value in a vector, where adding or removing one can
// move the others, so an id is kept and not a pointer.
LevelEvent* InspectorPanel::selectedEvent() const {
    return floorPanel_ ? scnEditor::levelData().FindEvent(selectedEvent_) : SettingsOf(selectedEventType);
}

void InspectorPanel::ShowPanel(LevelEventType eventType, int eventNum) {
    const auto step = editor().history.SaveState();
    for (const Page& page : pages_) page.panel->object().SetActive(page.type == eventType);
    if (eventType == LevelEventType::None) {
        selectedEventType = eventType;
        return;
    }
    const Page* shown = PageOf(eventType);
    if (!shown) return printw("selectedPanel should not be null!! >:(");

    title->text = JXString::Get("editor." + std::string(EnumName(eventType)));
    titleIcon->sprite = EventIcon(eventType);
    const LevelEvent* evnt = floorPanel_ ? GetEventNum(eventType, eventNum) : SettingsOf(eventType);
    if (!evnt) return;
    // Stored before the panel is filled, so that selectedEvent() already answers with the new
    // event while the controls are being set.
    selectedEvent_ = evnt->id();
    selectedEventType = eventType;
    shown->panel->SetProperties(*evnt);
    for (const Page& page : pages_) page.tab->SetSelected(&page == shown, eventNum);
}

void InspectorPanel::ShowPanelOfEvent(const LevelEvent& evnt) {
    const std::vector<LevelEvent>& events = scnEditor::events();
    const auto place = std::ranges::find(events, evnt.id(), &LevelEvent::id);
    // An event's number is how many of its type on the selected floor come before it in the list:
    // with matches at places 2, 5 and 9, the event at 5 gets number 1. The event must be on the
    // selected floor for the number to be its own.
    ShowPanel(evnt.eventType, static_cast<int>(std::count_if(events.begin(), place, OnSelectedFloor(evnt.eventType))));
}

LevelEvent* InspectorPanel::GetEventNum(LevelEventType eventType, int eventNum) const {
    const auto counts = OnSelectedFloor(eventType);
    for (LevelEvent& evnt : scnEditor::events()) {
        // The number only counts down on a match, as && stops before it otherwise. For 1, the
        // first match finds 1 and leaves 0, and the second is returned.
        if (counts(evnt) && eventNum-- == 0) return &evnt;
    }
    return nullptr;
}

int InspectorPanel::CountEvents(LevelEventType eventType) const {
    return static_cast<int>(std::ranges::count_if(scnEditor::events(), OnSelectedFloor(eventType)));
}

int InspectorPanel::EventNumOfTab(LevelEventType eventType) const {
    const Page* page = PageOf(eventType);
    return page ? page->tab->eventNum() : 0;
}

void InspectorPanel::HideAllInspectorTabs() {
    ShowTabs({});
    ShowPanel(LevelEventType::None, 0);
}

void InspectorPanel::ShowTabsForFloor(int floorID) {
    std::vector<LevelEventType> types;
    for (const LevelEvent& evnt : scnEditor::events()) {
        if (evnt.floor != floorID || !PageOf(evnt.eventType)) continue;
        if (std::ranges::count(types, evnt.eventType) == 0) types.push_back(evnt.eventType);
    }
    // Has to return here, since the minimum of an empty list is undefined.
    if (types.empty()) return HideAllInspectorTabs();
    ShowTabs(types);
    // The type with the lowest enum value opens, which need not be the topmost tab, as tabs follow
    // the order of the pages.
    ShowPanel(std::ranges::min(types), 0);
    ShowInspector(true, false);
}

void InspectorPanel::ShowTabs(const std::vector<LevelEventType>& types) const {
    titleCanvas->SetActive(!types.empty());
    messageCanvas->SetActive(types.empty());
    const float step = TabStep(types.size());
    float y = FIRST_TAB_Y;
    for (const Page& page : pages_) {
        const bool shown = std::ranges::count(types, page.type) > 0;
        page.tab->object().SetActive(shown);
        if (!shown) continue;
        // Only shown tabs use up a step, so the column has no holes. At full step they stand at 8,
        // -60, -128 and so on.
        page.tab->Place(y, step);
        y -= step;
    }
}

float InspectorPanel::HiddenX() const {
    const float width = ui::Box::Of(object()).sizeDelta().x;
    return floorPanel_ ? width : -width;
}

void InspectorPanel::ShowInspector(bool show, bool forceAction) {
    if (permaHideInspector_ && !forceAction) return;
    // A forced hide sets the flag, and every unforced call then returns above, until a forced show
    // clears it.
    if (forceAction) permaHideInspector_ = !show;
    showInspector = show;
    // Out of view it is inactive, so that it is not drawn and the Tab key cannot reach its fields.
    if (show) body->SetActive(true);
    inspectorTween_.Kill();
    inspectorTween_ =
        Tweens::MoveAnchored(ui::Box::Of(object()), Tweens::Axis::X, show ? 0 : HiddenX(), scnEditor::UIPanelEaseDur)
            .Eased(scnEditor::UIPanelEaseMode)
            .Unscaled()
            .WhenComplete([this] { body->SetActive(showInspector); });
}

}  // namespace twofold::KORVAN
