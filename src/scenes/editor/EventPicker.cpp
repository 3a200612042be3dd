// The buttons along the bottom of the editor that add events to the selected floor.
#include "editor/scnEditor.h"
#include "editor/view/EditorPanels.h"
#include "editor/view/EventIcons.h"
#include "editor/view/Tooltip.h"
#include "foundation/look/Widgets.h"
#include "foundation/strings/JXString.h"
#include "levels/model/LevelEventInfo.h"
#include "scenes/editor/EditorInterface.h"

namespace twofold {
namespace {

using look::GAP;
namespace At = ui::At;

// Shared with the panels that turn the pages, so that layout and paging agree on where a page
// ends.
constexpr int PER_PAGE = EditorPanels::EVENTS_PER_PAGE;
constexpr float BUTTON_STEP = 75;
constexpr float BUTTON_GAP = 5;
// The step includes the gap: buttons start 75 apart and are 70 wide.
constexpr Vec2 BUTTON_SIZE{BUTTON_STEP - BUTTON_GAP, 76};
constexpr Vec2 ARROW_SIZE{32, BUTTON_SIZE.y};
// The added gap balances the one before the first button. Button 0 covers 5 to 75, the last one
// ends at PER_PAGE * 75, and 5 remain to the edge.
constexpr Vec2 PAGE_SIZE{PER_PAGE * BUTTON_STEP + BUTTON_GAP, BUTTON_SIZE.y};
// Each arrow stands one GAP in from its corner and ends where the centred page begins.
constexpr Vec2 PICKER_SIZE{PAGE_SIZE.x + 2 * (ARROW_SIZE.x + GAP), 12 * GAP};
constexpr Vec2 PAGE_MARK_SIZE{2 * GAP, 4};

// `place` counts from 0 within a page, so place 2 starts at 5 + 2 * 75 = 155 and is marked with a
// 3. The enumerator's name also forms the string keys, "editor." and "editor.tip." plus the name,
// so renaming an enumerator means renaming both texts.
ui::Button& BuildEventButton(ui::Box& page, LevelEventType type, int place) {
    const std::string name(EnumName(type));
    ui::Button& button = look::IconButton(page, "plus");
    button.object().name = name;
    button.box().Pin(At::Left, {BUTTON_GAP + static_cast<float>(place) * BUTTON_STEP, 0}, BUTTON_SIZE);
    button.object().Add<Tooltip>(JXString::Get("editor.tip." + name));

    ui::Image& icon = look::IconOf(button);
    icon.sprite = EventIcon(type);
    icon.box().Pin(At::Top, {0, -GAP}, Vec2(30));

    ui::Text& label = look::Label(button, JXString::Get("editor." + name), {12, Colors::White}, TextAlign::Centre);
    label.box().Dock(At::Bottom, 32, {1, 0, 1, 3});
    // Long names shrink before a word is broken.
    label.bestFit = true;
    // With the maximum at the label's own size, the text ranges from 12 down to 8.
    label.bestFitMinSize = 8;
    label.bestFitMaxSize = label.fontSize;
    label.lineSpacing = 0.95f;
    button.contents.emplace_back(label);
    look::Label(button, std::to_string(place + 1), {11, look::TEXT_DIM}).box().Pin(At::TopLeft, {6, -4});
    return button;
}

// An anchor with x 0 is a left corner, where the inset must run to the right; at a right corner it
// is negated to point inwards.
ui::Button& BuildArrow(ui::Box& picker, std::string_view icon, Vec2 corner, std::string_view tip) {
    ui::Button& arrow = look::IconButton(picker, icon, look::ButtonKind::Quiet);
    arrow.box().Pin(corner, {corner.x == 0 ? GAP : -GAP, -GAP}, ARROW_SIZE);
    arrow.object().Add<Tooltip>(JXString::Get(tip));
    return arrow;
}

// Makes one mark for each page begun: if a page held 10, 23 buttons would give marks for 0, 10 and
// 20. It counts the finished list, so it must run after the event buttons are built; an empty list
// gives no marks.
void BuildPageMarks(EditorPanels& panels, ui::Box& picker) {
    ui::RowLayout& row = look::Row(picker, At::Centre, GAP / 2);
    row.box().Pin(At::Bottom, {0, GAP / 2});
    for (std::size_t first = 0; first < panels.eventButtons.size(); first += PER_PAGE) {
        ui::Box& mark = row.box().CreateChild("Page").SetSize(PAGE_MARK_SIZE);
        mark.Add<ui::Panel>(look::BORDER, ui::Panel::PILL);
        panels.pageMarks.emplace_back(mark);
    }
}

}  // namespace

void BuildEventPicker(scnEditor& editor, ui::Box& screen) {
    EditorPanels& panels = *editor.panels;
    ui::Box& picker = look::Panel(screen, "Event picker").box().Pin(At::Bottom, Vec2(0), PICKER_SIZE);
    panels.levelEventPanel = picker;

    ui::Box& page = picker.CreateChild("Events").Pin(At::Top, {0, -GAP}, PAGE_SIZE);
    panels.eventButtonGroup = page.Add<ui::Group>();
    // The order of the level's event table decides the order of the buttons, and with it their
    // page and number.
    for (const KORVAN::LevelEventInfo& info : GCS::levelEventsInfo) {
        // Only older levels have it; two other events now do its work.
        if (info.type == LevelEventType::ChangeTrack) continue;
        // Buttons of all pages are children of the same box and share the same places, so paging
        // has to show one page's worth at a time. The place comes from the buttons added so far,
        // not from the table's index, so the skipped type leaves no hole. With 10 to a page, the
        // thirteenth button would get 12 % 10 = 2.
        ui::Button& button = BuildEventButton(page, info.type, static_cast<int>(panels.eventButtons.size()) % PER_PAGE);
        // The type is copied into the handler, which outlives the loop's `info`.
        button.clicked.Connect(editor, [&editor, type = info.type] { editor.eventEditing.AddEventAtSelected(type); });
        panels.eventButtons.push_back({info.type, button});
    }

    panels.buttonPrevPage = BuildArrow(picker, "chevron-left", At::TopLeft, "editor.tip.previousPage");
    panels.buttonPrevPage->clicked.Connect(panels, [&panels] { panels.ShowPrevPage(); });
    panels.buttonNextPage = BuildArrow(picker, "chevron-right", At::TopRight, "editor.tip.nextPage");
    panels.buttonNextPage->clicked.Connect(panels, [&panels] { panels.ShowNextPage(); });
    BuildPageMarks(panels, picker);
    picker.object().SetActive(false);
}

}  // namespace twofold
