// The panel that lists the editor's keys and gestures.
#include "editor/view/EditorPanels.h"
#include "editor/view/ShortcutText.h"
#include "foundation/look/Widgets.h"
#include "foundation/strings/JXString.h"
#include "scenes/editor/EditorInterface.h"

namespace twofold {
namespace {

using look::GAP;

// It fits a 4:3 screen with the interface at its largest.
constexpr float PANEL_WIDTH = 936;
// Lines keep the role's default colour; headers name theirs and are bold.
constexpr look::TextRole LINE{14};
constexpr look::TextRole HEADER{16, look::TEXT, true};

// The helpers fill in the two trailing flags, control and then shift. Ctrl("undo", Key::Z) becomes
// {"undo", Key::Z, Key::None, true, false}. An `other` of Key::None means that the line names one
// key.
constexpr scrShortcutText Ctrl(std::string_view text, Key key, Key other = Key::None) {
    return {text, key, other, true, false};
}

constexpr scrShortcutText Shift(std::string_view text, Key key, Key other = Key::None) {
    return {text, key, other, false, true};
}

// Sets both flags, for shortcuts that need the two modifiers held together.
constexpr scrShortcutText CtrlShift(std::string_view text, Key key, Key other = Key::None) {
    return {text, key, other, true, true};
}

// Header and lines are short names, not finished text: both go through scrShortcutText::Text(),
// the header as an entry without a key. A new line therefore needs its text added to the strings
// as well. The list is read during the call and not kept.
void AddSection(ui::ColumnLayout& column, std::string_view header, std::initializer_list<scrShortcutText> lines) {
    ui::ColumnLayout& section = look::Column(column, GAP / 2);
    look::Label(section, scrShortcutText{header}.Text(), HEADER);
    look::Divider(section);
    for (const scrShortcutText& line : lines) look::Label(section, line.Text(), LINE);
}

// The keys here are shown and nothing more; no shortcut is bound in this table. When a binding
// changes elsewhere, its line has to be changed by hand, or the panel will tell the user the wrong
// key.
void AddBuilding(ui::ColumnLayout& column) {
    AddSection(column, "path",
               {{"directions"},
                {"fineDirections"},
                {"fullSpin", Key::Space},
                {"midSpin", Key::Tab},
                {"polygon", Key::F5, Key::F7},
                Shift("otherPolygon", Key::F5, Key::F7),
                {"deleteFloor", Key::Backspace},
                {"deleteNext", Key::Delete},
                Ctrl("deletePreceding", Key::Backspace),
                Ctrl("deleteSubsequent", Key::Delete),
                Ctrl("flipHorizontal", Key::L),
                CtrlShift("flipVertical", Key::L),
                Ctrl("rotate", Key::Comma, Key::Period),
                Ctrl("rotate180", Key::Slash),
                {"dragFloors"}});
    // Entries with just a name describe a gesture or a group of keys, and leave the whole
    // explanation to their text.
    AddSection(column, "events", {{"addEvent"}, {"page", Key::LeftBracket, Key::RightBracket}, {"dragMarker"}});
}

// The middle column, from picking floors through changing them to trying the level out. Escape is
// listed twice, since it deselects while editing and stops while playing.
void AddEditing(ui::ColumnLayout& column) {
    AddSection(column, "selection",
               {{"step", Key::Left, Key::Right},
                {"ends", Key::Home, Key::End},
                Shift("extend", Key::Left, Key::Right),
                CtrlShift("extendFully", Key::Left, Key::Right),
                {"clickRange"},
                {"clickAgain"},
                {"deselect", Key::Escape}});
    AddSection(column, "editing",
               {Ctrl("undo", Key::Z), Ctrl("redo", Key::Y), Ctrl("copy", Key::C), Ctrl("cut", Key::X),
                Ctrl("paste", Key::V), CtrlShift("pasteEvents", Key::V)});
    AddSection(column, "testing", {{"play", Key::P}, {"stop", Key::Escape}, {"auto", Key::A}});
}

// The last column, for what surrounds the level: the view, the interface and the files.
void AddAround(ui::ColumnLayout& column) {
    AddSection(column, "view",
               {{"pan"},
                {"wheel"},
                {"zoom", Key::Equals, Key::Minus},
                Ctrl("interfaceSize", Key::Equals, Key::Minus),
                Ctrl("floorNumbers", Key::F),
                Ctrl("help", Key::H),
                {"agreement", Key::F1}});
    AddSection(column, "files",
               {Ctrl("new", Key::N), Ctrl("open", Key::O), CtrlShift("openRecent", Key::O), Ctrl("openURL", Key::U),
                Ctrl("save", Key::S), CtrlShift("saveAs", Key::S)});
}

}  // namespace

// Builds the card once with all its text and leaves it hidden, so opening it later is a matter of
// activating it. Texts are looked up now and do not follow a later change of language by
// themselves.
void BuildShortcutsPanel(EditorPanels& panels, ui::Box& screen) {
    ui::ColumnLayout& card = look::Card(screen, PANEL_WIDTH, "Shortcuts");
    card.box().Pin(ui::At::Top);
    card.padding = {3 * GAP, 2 * GAP, 3 * GAP, 3 * GAP};
    card.spacing = GAP;
    panels.shortcutsPanel = card.box();

    ui::RowLayout& heading = look::Row(card);
    // The heading grows to fill the row, which sends the close button to the right end.
    look::Label(heading, JXString::Get("editor.help"), look::HEADING).box().SetGrow();
    // Closes through the panels' own method and not by hiding the card directly, so the panels
    // stay in charge of its state.
    look::IconButton(heading, "close", look::ButtonKind::Quiet).clicked.Connect(panels, [&panels] {
        panels.ShowShortcutsPanel(false);
    });

    ui::RowLayout& columns = look::Row(card, ui::At::TopLeft, 3 * GAP);
    // The order of the functions is the order of the columns from left to right. Padding and the
    // two spaces between them take 12 * GAP of the 936 units, so three equal columns get 312 - 4 *
    // GAP each. A fourth would narrow them all, and long lines might no longer fit.
    for (const auto fill : {AddBuilding, AddEditing, AddAround}) {
        ui::ColumnLayout& column = look::Column(columns, 2 * GAP);
        // Lets the columns share the spare width of the row instead of staying as narrow as their
        // longest line.
        column.box().SetGrow();
        fill(column);
    }
    card.object().SetActive(false);
}

}  // namespace twofold
