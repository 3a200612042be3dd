/*
 * Builds each widget by creating a box under the parent, adding the control, and handing it the
 * child objects it is to drive. A control's colours come in three sets, for surface, border and
 * content, with one colour for each state. Parts that should follow those sets are made white and
 * registered as the control's background or in its contents; parts left out keep their own colour.
 * The public functions share the helpers at the top, and the larger widgets are put together from
 * Label, Icon and ScrollArea. Nothing is kept here between calls: the scene objects hold all
 * state.
 */
#include "foundation/look/Widgets.h"

#include "foundation/strings/JXString.h"
#include "platform/render/Art.h"

namespace twofold::look {
namespace {

using ui::Box;
namespace At = ui::At;

constexpr float DISABLED_ALPHA = 0.4f;
constexpr float FIELD_PADDING = 12;
constexpr float SMALL_ICON_SIZE = 20;
constexpr int SMALLEST_TEXT_SIZE = 11;
constexpr float SCROLL_BAR_WIDTH = 12;
constexpr float LIST_PADDING = 4;
// The list of a dropdown is at most 8.5 of these high plus its padding: 8.5 * 32 + 2 * 4 = 280.
constexpr float LIST_ITEM_HEIGHT = 32;

// The order is normal, hover, pressed, disabled. Disabling scales the alpha and does not replace
// it, so a colour at 0.5 becomes 0.2.
constexpr ui::StateColors Steady(Color color) {
    return {color, color, color, color.WithAlpha(color.a * DISABLED_ALPHA)};
}

// The disabled colour comes from the normal one, so what is invisible at rest stays invisible when
// disabled.
constexpr ui::StateColors Shifting(Color normal, Color hover, Color pressed) {
    return {normal, hover, pressed, normal.WithAlpha(normal.a * DISABLED_ALPHA)};
}

struct Dress {
    ui::StateColors surface;
    ui::StateColors border;
    ui::StateColors content;
};

constexpr Color ACCENT_HOVER = Color::Rgb(0xFFD98A);
constexpr Color ACCENT_PRESSED = Color::Rgb(0xE0A838);
// A disabled primary button drops the accent for a faint raised surface, so that it no longer
// draws the eye.
constexpr ui::StateColors ACCENT_SURFACE{ACCENT, ACCENT_HOVER, ACCENT_PRESSED, RAISED.WithAlpha(DISABLED_ALPHA)};
constexpr ui::StateColors RAISED_SURFACE = Shifting(RAISED, RAISED_HOVER, PANEL);
constexpr ui::StateColors OUTLINE = Shifting(BORDER, BORDER_HOVER, ACCENT);
constexpr ui::StateColors NO_BORDER = Steady(Colors::Clear);
// The content is white because a field's text and placeholder bring different colours of their
// own.
constexpr Dress FIELD{Steady(WELL), OUTLINE, Steady(Colors::White)};

// A veil of one colour over whatever lies behind.
constexpr ui::StateColors Wash(Color color, float normal, float hover, float pressed) {
    return Shifting(color.WithAlpha(normal), color.WithAlpha(hover), color.WithAlpha(pressed));
}

constexpr Dress DressOf(ButtonKind kind) {
    switch (kind) {
        // Normal leaves the switch for the return at the end.
        case ButtonKind::Normal: break;
        case ButtonKind::Primary:
            // Dark text suits the accent surface only. The disabled surface is dark, so the label
            // changes to faded light text there.
            return {ACCENT_SURFACE, NO_BORDER, {TEXT_ON_ACCENT, TEXT_ON_ACCENT, TEXT_ON_ACCENT, Steady(TEXT).disabled}};
        // With alpha 0 at rest the surface appears under the pointer, at 0.28, and falls back to
        // 0.16 while pressed.
        case ButtonKind::Quiet: return {Wash(BORDER_HOVER, 0, 0.28f, 0.16f), NO_BORDER, Shifting(TEXT, TEXT, ACCENT)};
        case ButtonKind::Selected: return {RAISED_SURFACE, Steady(ACCENT), Steady(ACCENT)};
        case ButtonKind::Danger: return {Wash(BAD, 0.08f, 0.2f, 0.03f), Wash(BAD, 0.5f, 1, 1), Steady(BAD)};
    }
    return {RAISED_SURFACE, OUTLINE, Steady(TEXT)};
}

// Replaces all three colour sets and nothing else, so a control can be dressed again at any time
// without being rebuilt.
void Wear(ui::Control& control, const Dress& dress) {
    control.colors = dress.surface;
    control.borderColors = dress.border;
    control.contentColors = dress.content;
}

// White, so that the control's state colours are what shows.
ui::Panel& AddSurface(Box& box, float radius = CORNER_RADIUS) {
    ui::Panel& surface = box.Add<ui::Panel>(Colors::White, radius);
    surface.borderWidth = BORDER_WIDTH;
    return surface;
}

void CastShadow(ui::Panel& panel, float blur) {
    panel.shadowColor = SHADOW;
    panel.shadowBlur = blur;
    // The offset grows with the blur: 16 gives -4 for a panel, 4 gives -1 for a slider's knob.
    panel.shadowOffset = {0, -blur / 4};
}

ui::Panel& AddPanel(Box& box) {
    ui::Panel& panel = AddSurface(box);
    // No control tints a plain panel, so the white of AddSurface has to be replaced by real
    // colours.
    panel.color = PANEL;
    panel.borderColor = BORDER;
    CastShadow(panel, 2 * GAP);
    box.takesPointer = true;
    return panel;
}

template <typename Control>
Control& NewControl(Parent parent, std::string name, Vec2 size) {
    return parent.NewBox(std::move(name)).SetSize(size).template Add<Control>();
}

// One line that shrinks, and at last is cut short, rather than leave its box.
ui::Text& ControlLabel(ui::Control& control, std::string text, TextAlign alignment) {
    // White for the same reason as a surface; the size starts at 17 and may shrink to 11 before
    // the text is cut with an ellipsis.
    ui::Text& label = Label(control, std::move(text), {BODY.size, Colors::White}, alignment);
    label.bestFit = true;
    label.bestFitMinSize = SMALLEST_TEXT_SIZE;
    label.bestFitMaxSize = BODY.size;
    label.overflow = TextOverflow::Ellipsis;
    // Being listed in contents is what puts the label under contentColors. A label added without
    // this would stay white in every state.
    control.contents.emplace_back(label);
    return label;
}

ui::Image& ControlIcon(ui::Control& control, std::string_view name, float size) {
    ui::Image& icon = Icon(control, name, Colors::White, size);
    control.contents.emplace_back(icon);
    return icon;
}

ui::Button& NewButton(Parent parent, std::string name, ButtonKind kind, float size) {
    // Starts as a square; TextButton afterwards lets the width follow the row inside.
    auto& button = NewControl<ui::Button>(parent, std::move(name), Vec2(size));
    button.background = AddSurface(button.box());
    Restyle(button, kind);
    return button;
}

ui::ScrollBar& NewScrollBar(ui::ScrollArea& area) {
    // Made under the area's own box and not through Parent, which would put the bar into the
    // content and let it scroll away.
    Box& box = area.box().CreateChild("Bar").Dock(At::Right, SCROLL_BAR_WIDTH, {0, 2});
    auto& bar = box.Add<ui::ScrollBar>();
    // Insets of 3 on both sides leave a thumb 6 wide in a bar of 12.
    bar.thumb = box.CreateChild("Thumb").Fill({3, 0});
    bar.background = bar.thumb->Add<ui::Panel>(Colors::White, ui::Panel::PILL);
    bar.colors = Shifting(BORDER_HOVER.WithAlpha(0.6f), TEXT_DIM, ACCENT);
    box.object().SetActive(false);
    return bar;
}

ui::ScrollArea& BuildOptionList(Box& list) {
    AddPanel(list).borderColor = BORDER_HOVER;
    ui::ScrollArea& area = ScrollArea(list, 0);
    // Replaces the default size of the scroll area, so that the list's box alone decides how large
    // it is.
    area.box().Fill(LIST_PADDING);
    return area;
}

ui::Button& BuildOption(Box& content, const std::string& option, bool chosen) {
    ui::Button& item = TextButton(content, option, chosen ? ButtonKind::Selected : ButtonKind::Quiet);
    // A selected option would otherwise carry the accent border; its accent text is enough to mark
    // it.
    item.borderColors = NO_BORDER;
    // The row layout was added by TextButton, and Require relies on that. Its padding of 12 - 4 =
    // 8 and the list's own 4 put the text 12 from the edge, in line with the closed dropdown's
    // caption.
    item.box().SetHeight(LIST_ITEM_HEIGHT).object().Require<ui::RowLayout>().padding = {FIELD_PADDING - LIST_PADDING,
                                                                                        0};
    // TextButton centres a label that has no icon.
    LabelOf(item).alignment = TextAlign::Left;
    return item;
}

}  // namespace

ui::Panel& Panel(Parent parent, std::string name) {
    return AddPanel(parent.NewBox(std::move(name)));
}

ui::ColumnLayout& Card(Parent parent, float width, std::string name) {
    // The width is fixed and only the height follows the children, so labels inside wrap at the
    // card's width less 24 on either side.
    auto& column = Panel(parent, std::move(name)).box().SetWidth(width).SetFit(ui::Fit::Height).Add<ui::ColumnLayout>();
    column.padding = 3 * GAP;
    column.spacing = 2 * GAP;
    return column;
}

ui::Image& Backdrop(Parent parent) {
    // Leaves the parent's layout, so that it covers the whole parent even when that is a row or a
    // column.
    Box& box = parent.NewBox("Backdrop").IgnoreLayout().Fill();
    box.takesPointer = true;
    return box.Add<ui::Image>(Sprite(), BACKDROP);
}

ui::RowLayout& Row(Parent parent, Vec2 alignment, float spacing) {
    auto& row = parent.NewBox("Row").SetFit(ui::Fit::Both).Add<ui::RowLayout>();
    row.alignment = alignment;
    row.spacing = spacing;
    return row;
}

ui::ColumnLayout& Column(Parent parent, float spacing) {
    auto& column = parent.NewBox("Column").SetFit(ui::Fit::Both).Add<ui::ColumnLayout>();
    column.spacing = spacing;
    return column;
}

Box& Spacer(Parent parent) {
    // With no size of its own it adds nothing when the children already fill the row or column.
    return parent.NewBox("Spacer").SetSize(Vec2(0)).SetGrow();
}

ui::Panel& Divider(Parent parent) {
    // One unit each way; the column stretches the width and leaves the height at 1.
    return parent.NewBox("Divider").SetSize(Vec2(BORDER_WIDTH)).Add<ui::Panel>(BORDER);
}

ui::ScrollArea& ScrollArea(Parent parent, float spacing) {
    auto& area = NewControl<ui::ScrollArea>(parent, "ScrollArea", Vec2(CONTROL_WIDTH));
    Box& window = area.box().CreateChild("Window").Fill();
    window.clipsChildren = true;
    // The content hangs from the top of the clipping window and grows downwards with its children.
    // Parent dereferences area.content, so nothing can be added to the area by way of Parent
    // before this line.
    area.content = window.CreateChild("Content").Dock(At::Top, 0).SetFit(ui::Fit::Height);
    area.content->Add<ui::ColumnLayout>().spacing = spacing;
    area.verticalBar = NewScrollBar(area);
    // The bar's 12 and a gap of 2.
    area.barRoom = SCROLL_BAR_WIDTH + 2;
    return area;
}

ui::Text& Label(Parent parent, std::string text, const TextRole& role, TextAlign alignment) {
    auto& label = parent.NewBox("Label").SetFit(ui::Fit::Both).Add<ui::Text>(std::move(text));
    FollowLanguage(label);
    label.fontSize = role.size;
    label.fontStyle = role.bold ? FontStyle::Bold : FontStyle::Regular;
    label.color = role.color;
    label.alignment = alignment;
    return label;
}

// Reads the language at the moment of the call. Label calls it once, so a text that stays on
// screen through a change of language needs another call.
void FollowLanguage(ui::Text& text) {
    // The same family for everyone; the language picks the Han forms and the line breaks.
    text.font = Font::Get({.language = JXString::fontData().font->description().language});
}

Sprite IconSprite(std::string_view name) {
    return Art::Get("icons/" + std::string(name));
}

ui::Image& Icon(Parent parent, std::string_view name, Color color, float size) {
    auto& icon = parent.NewBox("Icon").SetSize(Vec2(size)).Add<ui::Image>(IconSprite(name), color);
    // The box is square; a drawing of another shape keeps its proportions within it.
    icon.keepAspect = true;
    icon.snapsToPixels = true;
    return icon;
}

ui::Button& TextButton(Parent parent, std::string text, ButtonKind kind, std::string_view icon) {
    ui::Button& button = NewButton(parent, "Button", kind, CONTROL_HEIGHT);
    auto& row = button.box().SetFit(ui::Fit::Width).Add<ui::RowLayout>();
    // Without an icon both sides get 16. With one the left side gets 12 and the right keeps 16.
    row.padding = {icon.empty() ? 2 * GAP : FIELD_PADDING, 0, 2 * GAP, 0};
    row.spacing = GAP;
    row.stretch = true;
    // The icon is created before the label because the row places its children in the order they
    // were made.
    if (!icon.empty()) ControlIcon(button, icon, SMALL_ICON_SIZE);
    // Growing lets the label take up the room when the button is given a width larger than its
    // text.
    ControlLabel(button, std::move(text), icon.empty() ? TextAlign::Centre : TextAlign::Left).box().SetGrow();
    return button;
}

ui::Button& IconButton(Parent parent, std::string_view icon, ButtonKind kind, float size) {
    ui::Button& button = NewButton(parent, std::string(icon), kind, size);
    // The icon keeps the proportion of 24 in 40, so a button of size 30 gets an icon of 18.
    ControlIcon(button, icon, size * ICON_SIZE / CONTROL_HEIGHT);
    return button;
}

void Restyle(ui::Control& control, ButtonKind kind) {
    Wear(control, DressOf(kind));
}

ui::Text& LabelOf(const ui::Button& button) {
    // Inactive objects are searched too, so that a label can be changed while its menu is hidden.
    // The first text found below the button is the one returned.
    return *Handle(button.object().GetBelow<ui::Text>(SceneObject::Inactive::Include));
}

ui::Image& IconOf(const ui::Button& button) {
    return *Handle(button.object().GetBelow<ui::Image>(SceneObject::Inactive::Include));
}

// The off look is always there, and the on look lies over it as two groups in onMarks: the lit
// track and the dark knob. The label is created before the track, which puts the switch to its
// right.
ui::Toggle& Toggle(Parent parent, bool isOn, std::string label) {
    auto& toggle = NewControl<ui::Toggle>(parent, "Toggle", Vec2(CONTROL_HEIGHT));
    toggle.isOn = isOn;
    auto& row = toggle.box().SetFit(ui::Fit::Width).Add<ui::RowLayout>();
    row.alignment = At::Left;
    row.spacing = 2 * GAP;
    if (!label.empty()) {
        ui::Text& text = ControlLabel(toggle, std::move(label), TextAlign::Left);
        text.box().SetHeight(CONTROL_HEIGHT).SetGrow();
        // The toggle's content colours are near white and only brighten or dim, so the text needs
        // its real colour here, unlike a button's label.
        text.color = TEXT;
    }

    // The rail is inset by 4, which leaves 40 by 18; a knob of 18 thus has 22 units to travel.
    Box& track = toggle.box().CreateChild("Track").SetSize({48, 26});
    toggle.background = AddSurface(track, ui::Panel::PILL);
    Wear(toggle, {Steady(WELL), Shifting(BORDER_HOVER, TEXT_DIM, ACCENT),
                  Shifting(Color{0.94f, 0.94f, 0.94f}, Colors::White, Color{0.82f, 0.82f, 0.82f})});
    const auto addPill = [&](Box& box, Color color) {
        toggle.contents.emplace_back(box.Add<ui::Panel>(color, ui::Panel::PILL));
    };
    Box& lit = track.CreateChild("On").Fill();
    toggle.onMarks.emplace_back(lit.Add<ui::Group>());
    addPill(lit, ACCENT);

    // The knob turns dark over the lit track.
    toggle.knob = track.CreateChild("Rail").Fill(4).CreateChild("Knob").SetSize(Vec2(18));
    addPill(*toggle.knob, TEXT_DIM);
    Box& darkKnob = toggle.knob->CreateChild("On").Fill();
    toggle.onMarks.emplace_back(darkKnob.Add<ui::Group>());
    // Not added to contents, so the dark knob keeps its colour through hover and press.
    darkKnob.Add<ui::Panel>(TEXT_ON_ACCENT, ui::Panel::PILL);
    return toggle;
}

ui::Slider& Slider(Parent parent, float minimum, float maximum, float value, float step) {
    constexpr float KNOB_SIZE = 20;
    auto& slider = NewControl<ui::Slider>(parent, "Slider", {CONTROL_WIDTH, CONTROL_HEIGHT - GAP});
    // The track is a knob's width shorter than the slider, 220 of 240, so that a knob centred on
    // either end stays inside the box.
    slider.track = slider.box().CreateChild("Track").SetAnchors(At::Left, At::Right).SetSizeDelta({-KNOB_SIZE, 6});
    // Reaches half a knob past both ends of the track, so the line that is seen has the slider's
    // full width.
    slider.track->CreateChild("Groove").Fill({-KNOB_SIZE / 2, 0}).Add<ui::Panel>(BORDER, ui::Panel::PILL);
    // Starts at the left end of the groove, 10 before the track.
    slider.fill = slider.track->CreateChild("Fill").Fill({-KNOB_SIZE / 2, 0, 0, 0});
    slider.contents.emplace_back(slider.fill->Add<ui::Panel>(Colors::White, ui::Panel::PILL));
    slider.contentColors = Shifting(ACCENT, ACCENT_HOVER, ACCENT_HOVER);

    slider.knob = slider.track->CreateChild("Knob").SetSize(Vec2(KNOB_SIZE));
    auto& knob = slider.knob->Add<ui::Panel>(Colors::White, ui::Panel::PILL);
    CastShadow(knob, GAP / 2);
    // The knob serves as the background, so the surface colours tint it while the content colours
    // tint the fill.
    slider.background = knob;
    // The disabled knob is a blend and not a transparent colour, because the track would show
    // through it.
    slider.colors = {TEXT, Colors::White, ACCENT_HOVER, Lerp(PANEL, TEXT, DISABLED_ALPHA)};

    slider.minimum = minimum;
    slider.maximum = maximum;
    slider.step = step;
    // The limits and the step come first, so that the value is set with them in place.
    slider.SetValue(value);
    return slider;
}

ui::Dropdown& Dropdown(Parent parent, std::vector<std::string> options, int value) {
    auto& dropdown = NewControl<ui::Dropdown>(parent, "Dropdown", {CONTROL_WIDTH, CONTROL_HEIGHT});
    dropdown.background = AddSurface(dropdown.box());
    Restyle(dropdown, ButtonKind::Normal);
    dropdown.caption = ControlLabel(dropdown, "", TextAlign::Left);
    // The right inset of 20 + 16 = 36 covers the arrow of 20 with a gap of 8 on either side.
    dropdown.caption->box().Fill({FIELD_PADDING, 0, SMALL_ICON_SIZE + 2 * GAP, 0});
    ControlIcon(dropdown, "chevron-down", SMALL_ICON_SIZE).box().Pin(At::Right, {-GAP, 0});

    // The half item at the end shows that the list goes on.
    dropdown.listStyle = {BuildOptionList, BuildOption, 8.5f * LIST_ITEM_HEIGHT + 2 * LIST_PADDING};
    // Options before the value, which is an index into them.
    dropdown.SetOptions(std::move(options));
    dropdown.SetValue(value);
    return dropdown;
}

ui::InputField& InputField(Parent parent, std::string placeholder, const ui::TextRules& rules) {
    const float height = rules.multiline ? 2 * CONTROL_HEIGHT : CONTROL_HEIGHT;
    auto& field = NewControl<ui::InputField>(parent, "InputField", {CONTROL_WIDTH, height});
    field.rules = rules;
    field.background = AddSurface(field.box());
    Wear(field, FIELD);
    field.caretColor = ACCENT;
    field.selectionColor = Color::Rgb(0x7F8FFF, 0.35f);

    // The text lives in a clipping window of its own, so a long line cannot run over the field's
    // border.
    Box& window = field.box().CreateChild("Window").Fill({FIELD_PADDING, rules.multiline ? GAP : 2});
    window.clipsChildren = true;
    const TextAlign alignment = rules.multiline ? TextAlign::TopLeft : TextAlign::Left;
    field.placeholder = Label(window, std::move(placeholder), {BODY.size, TEXT_DIM.WithAlpha(0.8f)}, alignment);
    field.placeholder->box().Fill();
    field.placeholder->overflow = TextOverflow::Ellipsis;
    field.label = Label(window, "", BODY, alignment);
    // Label does not register what it makes, so both texts are listed here; that lets them fade
    // when the field is disabled.
    field.contents = {field.label, field.placeholder};
    // Comes last, when the label and the placeholder are both in place.
    field.SetText("");
    return field;
}

ui::Text& Suffix(ui::InputField& field, std::string text) {
    // A child of the field and not of its window, so it is neither clipped nor moved with the
    // text.
    ui::Text& suffix = Label(field, std::move(text), CAPTION);
    const float width = suffix.box().Pin(At::Right, {-FIELD_PADDING, 0}).size().x;
    // The label's parent is the window made by InputField. Its right inset becomes 12 + width + 8,
    // so a suffix 20 wide reserves 40. The width is measured only once: a longer text set later
    // does not move the window. The vertical inset of 2 is that of a field with a single line.
    field.label->object().parent()->Require<Box>().Fill({FIELD_PADDING, 2, FIELD_PADDING + width + GAP, 2});
    field.contents.emplace_back(suffix);
    return suffix;
}

}  // namespace twofold::look
