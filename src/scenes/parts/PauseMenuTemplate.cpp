// The layout of the pause menu and of its settings page.
#include "foundation/look/Widgets.h"
#include "foundation/strings/JXString.h"
#include "menus/pause/PauseMenu.h"
#include "menus/pause/SecretTree.h"
#include "platform/device/Application.h"
#include "platform/render/Art.h"
#include "scenes/parts/Hud.h"

namespace twofold {
namespace {

using look::GAP;
using ui::Box;
using Action = PauseMenu::Action;
namespace At = ui::At;

constexpr float PAGE_WIDTH = 984;
// Shared by header, body and footer: 720 - 80 - 64 leaves 576 for the body, which both the
// settings list and the info card fill.
constexpr float PAGE_HEIGHT = 720;
constexpr float LIST_WIDTH = 624;
constexpr float HEADER_HEIGHT = 80;
constexpr float FOOTER_HEIGHT = 64;
// The space between a row's two arrows. AddArrow and AddRow both work out positions from it.
constexpr float VALUE_WIDTH = 184;
constexpr float FRAME_WIDTH = 2;
constexpr look::TextRole ENTRY_TEXT{20};

// `key` serves twice, as the name of the entry's object and as the key of its label in the string
// table. The views point at string literals, so they stay valid.
struct Entry {
    Action action;
    std::string_view key;
    std::string_view icon;
};

// Entries are created in this order. Each is filed in `menu.buttons` under its action, so an
// action may stand here only once: a second entry would take the first one's place there.
constexpr Entry ENTRIES[]{
    {Action::Continue, "pauseMenu.continue", "play"},
    {Action::Previous, "pauseMenu.previous", "previous"},
    {Action::Next, "pauseMenu.next", "next"},
    {Action::Settings, "pauseMenu.settings", "settings"},
    {Action::Calibration, "pauseMenu.calibration", "calibrate"},
    {Action::LoadLevel, "pauseMenu.loadLevel", "folder"},
    {Action::LevelEditor, "pauseMenu.levelEditor", "edit"},
    {Action::Quit, "pauseMenu.quit", "leave"},
};

// There is no default label, so a compiler can warn about a setting without a case. ClearData
// breaks out to the last return, and a setting that was forgotten would get the same icon.
std::string_view IconOf(Setting setting) {
    switch (setting) {
        case Setting::Volume: return "volume";
        case Setting::Fullscreen: return "full-screen";
        case Setting::Resolution: return "display";
        case Setting::MobileResolution: return "picture-scale";
        case Setting::Vsync: return "sync";
        case Setting::TargetFramerate: return "gauge";
        case Setting::VisualEffects: return "sparkle";
        case Setting::VisualQuality: return "gem";
        case Setting::Vibration: return "vibration";
        case Setting::Language: return "globe";
        case Setting::InputOffset: return "calibrate";
        case Setting::VisualOffset: return "eye";
        case Setting::PerfectsOnlyMode: return "target";
        case Setting::ClearData: break;
    }
    return "trash";
}

// One line that shrinks, and at last is cut short, rather than leave its box.
ui::Text& FittedLabel(look::Parent parent, std::string text, const look::TextRole& role, TextAlign alignment) {
    ui::Text& label = look::Label(parent, std::move(text), role, alignment);
    label.box().SetFit(ui::Fit::None);
    label.bestFit = true;
    // Multiplied before it is divided, because 3 / 5 in whole numbers is 0. A role of size 20 may
    // shrink to 12, and one of size 52 to 31.
    label.bestFitMinSize = role.size * 3 / 5;
    label.bestFitMaxSize = role.size;
    label.overflow = TextOverflow::Ellipsis;
    return label;
}

// The entry colours its own fill and frame by the focus; the pointer shows as a veil between the two.
void DressEntry(PauseMenu& menu, GeneralPauseButton& entry, Box& face) {
    // Serves both pages. On the main page `face` is a child of the entry's box; in a settings row
    // it is that box itself. The button therefore goes on the entry's box and the three panels on
    // `face`, and the order in which they are added is what stacks fill, veil and frame.
    entry.pauseMenu = menu;
    entry.fill = face.Add<ui::Panel>(look::PANEL, look::CORNER_RADIUS);
    auto& button = entry.box().Add<ui::Button>();
    button.background = face.Add<ui::Panel>(Colors::White, look::CORNER_RADIUS);
    // One hue at three strengths, so a change of state alters only how much of the veil is seen.
    button.colors = {look::BORDER_HOVER.WithAlpha(0), look::BORDER_HOVER.WithAlpha(0.26f),
                     look::BORDER_HOVER.WithAlpha(0.5f)};
    // The lambda keeps a bare reference to the entry. The button sits on the same box as the
    // entry, so the two belong to one object.
    button.clicked.Connect(entry, [&entry] { entry.Select(); });
    entry.rectangle = face.Add<ui::Panel>(look::BORDER, look::CORNER_RADIUS);
    entry.rectangle->hollow = true;
    entry.rectangle->borderWidth = FRAME_WIDTH;
}

void AddEntry(PauseMenu& menu, const Entry& description) {
    Box& box = menu.buttonsContainer->CreateChild(std::string(description.key));
    // Each entry is pinned to the same spot in a container that is one entry wide, so their
    // spacing is not decided here.
    auto& entry = box.Pin(At::Left, Vec2(0), Vec2(PauseMenu::ENTRY_SIZE)).Add<PauseButton>();
    entry.action = description.action;
    Box& face = box.CreateChild("Face").Fill();
    DressEntry(menu, entry, face);
    entry.fill->shadowBlur = 3 * GAP;
    entry.icon = look::Icon(face, description.icon, look::TEXT, 56);
    entry.icon->box().Pin(At::Centre, {0, 2 * GAP});
    entry.label = FittedLabel(face, JXString::Get(description.key), ENTRY_TEXT, TextAlign::Centre);
    // With its pivot in the centre, LABEL_Y places the middle of the label and not its top edge,
    // which keeps the words centred on that height.
    entry.label->box()
        .Pin(At::Top, {0, PauseButton::LABEL_Y}, {PauseMenu::ENTRY_SIZE - 2 * GAP, 5 * GAP})
        .SetPivot(At::Centre);
    menu.buttons[description.action] = entry;
}

ui::RowLayout& AddFooter(Box& page) {
    ui::RowLayout& footer = look::Row(page, At::Centre, 4 * GAP);
    // The settings page keeps the same FOOTER_HEIGHT free below its body, so the two must change
    // together.
    footer.box().Pin(At::Bottom).SetHeight(FOOTER_HEIGHT);
    return footer;
}

// A key's cap shows its name, or an icon for "icon:NAME".
void AddKeyCap(look::Parent parent, std::string_view cap) {
    constexpr float HEIGHT = 28;
    constexpr std::string_view ICON_PREFIX = "icon:";
    ui::RowLayout& key = look::Row(parent, At::Centre);
    key.padding = {GAP, 0};
    auto& surface = key.box().SetHeight(HEIGHT).Add<ui::Panel>(look::PANEL, look::CORNER_RADIUS);
    surface.borderWidth = look::BORDER_WIDTH;
    surface.borderColor = look::BORDER_HOVER;
    // For "icon:chevron-left" the prefix is cut off and the icon "chevron-left" is drawn. Such a
    // cap is a square of 28 by 28 without padding, while a named key is as wide as its name needs.
    if (cap.starts_with(ICON_PREFIX)) {
        key.box().SetWidth(HEIGHT);
        key.padding = 0;
        look::Icon(key, cap.substr(ICON_PREFIX.size()), look::TEXT, 2 * GAP);
    } else {
        look::Label(key, std::string(cap), {15, look::TEXT, true});
    }
}

// Returns the row, so that AddCalibrationHint can turn a finished hint into a button.
ui::RowLayout& AddKeyHint(ui::RowLayout& footer, std::initializer_list<std::string_view> caps, std::string_view key) {
    ui::RowLayout& hint = look::Row(footer, At::Left, GAP);
    for (const std::string_view cap : caps) AddKeyCap(hint, cap);
    look::Label(hint, JXString::Get(key), {18, look::TEXT_DIM});
    return hint;
}

// Calibration has no entry in a level, so its hint can be pressed.
ui::Button& AddCalibrationHint(ui::RowLayout& footer) {
    ui::RowLayout& hint = AddKeyHint(footer, {"C"}, "pauseMenu.calibration");
    hint.padding = {GAP, 0, 1.5f * GAP, 0};
    auto& button = hint.box().SetHeight(look::CONTROL_HEIGHT).Add<ui::Button>();
    auto& surface = hint.box().Add<ui::Panel>(Colors::White, look::CORNER_RADIUS);
    surface.borderWidth = look::BORDER_WIDTH;
    button.background = surface;
    look::Restyle(button, look::ButtonKind::Normal);
    // Comes after Restyle, so that this colour is the one that stays.
    button.colors.normal = look::PANEL.WithAlpha(0.6f);
    button.clicked.Connect(button, KRVBase::GoToCalibration);
    return button;
}

void AddHiddenWorld(PauseMenu& menu, Box& page) {
    Box& corner = page.CreateChild("Hidden world").Pin(At::BottomRight, {-4 * GAP, 2 * GAP}, {144, 176});
    // The container holds both the button and the tree, so switching it off hides the two
    // together, while `XHTree` lets the tree be switched alone.
    menu.XHContainer = corner.object();
    menu.XHButton = look::IconButton(corner, "sparkle", look::ButtonKind::Primary, 6 * GAP);
    menu.XHButton->box().Pin(At::Centre, {0, 3 * GAP});
    Box& tree = corner.CreateChild("Tree").Fill();
    tree.Add<ui::Image>(Art::Get("pause/tree"));
    tree.Add<SecretTree>();
    menu.XHTree = tree.object();
}

void AddMainPage(PauseMenu& menu, Box& root) {
    Box& page = root.CreateChild("Main page").Fill();
    menu.pauseMenuContainer = page.object();
    // Heading, subtitle and entries are placed from the middle of the page, with up as positive.
    // The heading, 144 high around 176, reaches from 104 to 248, which leaves the subtitle at 72
    // below it.
    Box& heading = page.CreateChild("Heading").Pin(At::Centre, {0, 176}, {440, 144});
    heading.Add<ui::Image>(Art::Get("pause/orbit"));
    FittedLabel(heading, JXString::Get("pauseMenu.title"), {52, look::TEXT, true}, TextAlign::Centre)
        .box()
        .Fill({9 * GAP, 4 * GAP});
    menu.subtitle = FittedLabel(page, "", {24, look::TEXT}, TextAlign::Centre);
    menu.subtitle->box().Pin(At::Centre, {0, 72}, {PAGE_WIDTH, 5 * GAP});

    menu.buttonsContainer = page.CreateChild("Entries").Pin(At::Centre, {0, -56}, Vec2(PauseMenu::ENTRY_SIZE));
    for (const Entry& entry : ENTRIES) AddEntry(menu, entry);

    ui::RowLayout& footer = AddFooter(page);
    AddKeyHint(footer, {"icon:chevron-left", "icon:chevron-right"}, "pauseMenu.hint.move");
    AddKeyHint(footer, {"Enter"}, "pauseMenu.hint.choose");
    AddKeyHint(footer, {"Esc"}, "pauseMenu.hint.resume");
    menu.calibrationHint = AddCalibrationHint(footer);

    menu.communityButton =
        look::TextButton(page, JXString::Get("pauseMenu.community"), look::ButtonKind::Normal, "globe");
    menu.communityButton->box().Pin(At::TopRight, Vec2(-2 * GAP));
    AddHiddenWorld(menu, page);
}

ui::Button& AddArrow(PauseMenu& menu, Box& row, int direction, float height) {
    ui::Button& arrow =
        look::IconButton(row, direction < 0 ? "chevron-left" : "chevron-right", look::ButtonKind::Quiet, height);
    // Measured from the row's right edge. In a row 40 high the right arrow is at 0, the value
    // starts 40 in and is 184 wide, and the left arrow is at -(40 + 184) = -224.
    arrow.box().Pin(At::Right, {direction < 0 ? -(height + VALUE_WIDTH) : 0, 0});
    // `direction` is captured by value because the parameter is gone once this function returns,
    // long before a click. The menu outlives the call, so a reference to it will do.
    arrow.clicked.Connect(menu, [&menu, direction] { menu.SelectSettingsMenu(direction); });
    return arrow;
}

void AddRow(PauseMenu& menu, Setting setting, float height) {
    Box& box = menu.settingsScrollRect->content->CreateChild(std::string(EnumName(setting))).SetHeight(height);
    auto& row = box.Add<PauseArrowButton>();
    row.setting = setting;
    if (setting == Setting::Fullscreen || setting == Setting::Resolution || setting == Setting::Vsync) {
        // The row is still built on these platforms; it only carries the list of those that it is
        // not meant for.
        row.excludePlatforms = {Platform::Android, Platform::iOS, Platform::Switch};
    }
    DressEntry(menu, row, box);
    row.icon = look::Icon(box, IconOf(setting), look::TEXT_DIM);
    row.icon->box().Pin(At::Left, {1.5f * GAP, 0});

    row.label = FittedLabel(box, "", ENTRY_TEXT, TextAlign::Left);
    // One of them holds the name that an audio device gives itself.
    row.label->richText = false;
    // The right inset keeps the label clear of the value and both arrows: 184 + 2 * 40 = 264 in a
    // row 40 high.
    row.label->box().Fill({6 * GAP, 0, VALUE_WIDTH + 2 * height, 0});
    row.valueLabel = FittedLabel(box, "", ENTRY_TEXT, TextAlign::Centre);
    row.valueLabel->box().Pin(At::Right, {-height, 0}, {VALUE_WIDTH, height});
    // Erasing has no values to step through, so this row's `leftArrow` and `rightArrow` stay
    // unset, and code that goes over the rows must allow for that.
    if (setting != Setting::ClearData) {
        row.leftArrow = AddArrow(menu, box, -1, height);
        row.rightArrow = AddArrow(menu, box, 1, height);
    }
    menu.settingsButtons.emplace_back(row);
}

void AddSettingsList(PauseMenu& menu, Box& body) {
    // On a computer all rows show at once; fingers need higher ones, and scroll.
    const float rowHeight = Application::machine().isPhone ? 64 : 40;

    Box& panel = look::Panel(body, "Settings").box().Dock(At::Left, LIST_WIDTH);
    ui::ScrollArea& list = look::ScrollArea(panel, 0);
    list.box().Fill({0, 2});
    // Wide enough for a row to swell without being cut.
    list.content->object().Require<ui::ColumnLayout>().padding = {GAP, GAP - 2};
    // Must be set before the loop, because AddRow finds the list's content through this field.
    menu.settingsScrollRect = list;
    for (const Setting setting : EnumValues<Setting>()) AddRow(menu, setting, rowHeight);
}

ui::Button& AddCardButton(ui::ColumnLayout& card, std::string_view key, look::ButtonKind kind) {
    ui::Button& button = look::TextButton(card, JXString::Get(key), kind);
    button.box().SetHeight(6 * GAP);
    return button;
}

void AddInfoCard(PauseMenu& menu, Box& body) {
    // Takes the width that the list leaves, less a gap of 2 * GAP between the two.
    ui::ColumnLayout& card = look::Card(body, PAGE_WIDTH - LIST_WIDTH - 2 * GAP, "Info");
    // Of a fixed height, so that its button stays under the pointer while the text changes.
    card.box().Pin(At::TopRight).SetHeight(PAGE_HEIGHT - HEADER_HEIGHT - FOOTER_HEIGHT);
    Box& picture = card.box().CreateChild("Picture").SetHeight(20 * GAP);
    picture.CreateChild("Orbit").SetSize(Vec2(20 * GAP)).Add<ui::Image>(Art::Get("pause/badge"));
    menu.infoIcon = look::Icon(picture, IconOf(Setting::Volume), look::ACCENT, 7 * GAP);
    menu.infoTitle = look::Label(card, "", look::HEADING, TextAlign::Centre);
    menu.infoText = FittedLabel(card, "", {20, look::TEXT_DIM}, TextAlign::Top);
    // Growing into the height that the other parts leave, the text holds the buttons at the foot
    // of the card, and a long text shrinks instead of pushing them out.
    menu.infoText->box().SetGrow();
    menu.infoText->lineSpacing = 1.1f;

    menu.applyButton = AddCardButton(card, "pauseMenu.settings.apply", look::ButtonKind::Primary);
    menu.clearDataButton = AddCardButton(card, "pauseMenu.settings.erase", look::ButtonKind::Danger);
    // Both buttons act on whichever row is selected, so neither has to know its setting. The
    // braces copy the handles, but the copies refer to the same buttons.
    for (const Handle<ui::Button>& button : {menu.applyButton, menu.clearDataButton}) {
        button->clicked.Connect(menu, [&menu] { menu.PressSelectedRow(); });
    }
    menu.inputOffsetReset = AddCardButton(card, "pauseMenu.settings.resetOffset", look::ButtonKind::Normal);
    // Unlike the two above, this one does not go through the selected row: it calls the reset
    // directly.
    menu.inputOffsetReset->clicked.Connect(menu, SettingValues::ResetInputOffsetToDefaultsForDevice);
}

void AddSettingsPage(PauseMenu& menu, Box& root) {
    menu.settingsMenu = root.CreateChild("Settings page").Fill();
    // The outer box fills the screen, while the page inside keeps a fixed size in its middle, on
    // which the widths of the list and the card depend.
    Box& page = menu.settingsMenu->CreateChild("Page").Pin(At::Centre, Vec2(0), {PAGE_WIDTH, PAGE_HEIGHT});

    ui::RowLayout& header = look::Row(page, At::Left, 2 * GAP);
    header.box().Pin(At::TopLeft).SetHeight(HEADER_HEIGHT);
    look::IconButton(header, "back", look::ButtonKind::Normal, 6 * GAP).clicked.Connect(menu, [&menu] {
        menu.SettingsMenu_BackButton();
    });
    look::Label(header, JXString::Get("pauseMenu.settings"), {32, look::TEXT, true});

    // The insets run left, top, right, bottom, which leaves room for the header above and the
    // footer below.
    Box& body = page.CreateChild("Body").Fill({0, HEADER_HEIGHT, 0, FOOTER_HEIGHT});
    AddSettingsList(menu, body);
    AddInfoCard(menu, body);

    ui::RowLayout& footer = AddFooter(page);
    AddKeyHint(footer, {"icon:chevron-up", "icon:chevron-down"}, "pauseMenu.hint.move");
    AddKeyHint(footer, {"icon:chevron-left", "icon:chevron-right"}, "pauseMenu.hint.change");
    AddKeyHint(footer, {"Enter"}, "pauseMenu.settings.apply");
    AddKeyHint(footer, {"Esc"}, "pauseMenu.hint.back");
}

void BuildPauseMenu(SceneObject& object) {
    ui::Canvas& canvas = ui::Canvas::CreateOverlay("Canvas", PAUSE_MENU_ORDER, &object);
    Box& root = canvas.box().CreateChild("JXPauseMenu").Fill();
    // The menu component comes before the pages, because the functions that build them store their
    // parts in its fields.
    auto& menu = root.Add<PauseMenu>();
    menu.group = root.Add<ui::Group>();
    menu.background = root.Add<ui::RawImage>();
    // Partly transparent, so that the picture in `background` shows through behind the pages.
    look::Backdrop(root).color = look::SKY_TOP.WithAlpha(0.68f);
    AddMainPage(menu, root);
    AddSettingsPage(menu, root);
    // Added to the root and not to a page, so it does not depend on which of the two is showing.
    menu.debugText = look::Label(root, "", look::CAPTION, TextAlign::TopLeft);
    menu.debugText->box().Pin(At::TopLeft, {0, -20}, {300, 200});
}

}  // namespace

Template PauseMenuTemplate() {
    return {"Pause menu", BuildPauseMenu};
}

}  // namespace twofold
