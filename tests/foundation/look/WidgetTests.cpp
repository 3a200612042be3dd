/*
 * Drives the widgets built by the look functions with simulated mouse, wheel and keyboard input,
 * then compares the signals, visible texts and screen rectangles that result. Handlers append what
 * they hear to a list, which a test compares as a whole at its end, so a surplus report fails as
 * surely as a missing one. The fixture keeps such a list for the input fields.
 */
#include "foundation/look/Widgets.h"
#include "platform/device/Application.h"
#include "support/InterfaceTest.h"

namespace twofold {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class Widgets : public test::InterfaceTest {
protected:
    // The modifier stays down for the whole Tap, and the closing Step runs with it up again.
    void Chord(Key modifier, Key key) {
        Press(modifier);
        Tap(key);
        Release(modifier);
        Step();
    }

    void ClickText(const std::string& text) {
        const std::vector<VisibleText> texts = VisibleTexts();
        const auto found = std::ranges::find(texts, text, &VisibleText::text);
        // A failed ASSERT leaves only this helper, so the calling test carries on without the
        // click.
        ASSERT_NE(found, texts.end()) << text;
        Click(found->centre);
    }

    ui::InputField& NewField(Component& parent, const ui::TextRules& rules = {}) {
        ui::InputField& field = look::InputField(parent, "Empty", rules);
        // Fields made here share one list, so the order of its entries is all that tells them
        // apart.
        field.editEnded.Connect(root, [this](const std::string& text) { committed.push_back(text); });
        return field;
    }

    static std::vector<std::string> Numbered(int count) {
        std::vector<std::string> names;
        names.reserve(count);
        for (int i = 0; i < count; ++i) names.push_back("Item " + std::to_string(i));
        return names;
    }

    std::vector<std::string> committed;
};

TEST_F(Widgets, TogglesAndSlidersReportOnlyWhatThePlayerDid) {
    ui::ColumnLayout& card = look::Card(canvas, 400);
    ui::Toggle& toggle = look::Toggle(card, false, "Sync");
    ui::Slider& slider = look::Slider(card, 0, 10, 0, 1);
    std::vector<float> values;
    toggle.changed.Connect(root, [&](bool on) { values.push_back(on ? -1 : -2); });
    slider.changed.Connect(root, [&](float value) { values.push_back(value); });

    // The value is held to the top of the range, and no 10 turns up in the list below: a change
    // made by code goes unreported.
    slider.SetValue(99);
    EXPECT_EQ(slider.value(), 10);
    ClickText("Sync");
    Drag(CentreOf(slider) + Vec2(5, 0), {0, 0});
    slider.interactable = false;
    Click(CentreOf(slider));
    EXPECT_THAT(values, ElementsAre(-1, 5, 0));
}

TEST_F(Widgets, AScrollAreaMovesByWheelDragAndBarWithinItsRange) {
    ui::ScrollArea& area = look::ScrollArea(canvas, 0);
    int clicks = 0;
    for (const std::string& name : Numbered(20)) look::TextButton(area, name).clicked.Connect(root, [&] { ++clicks; });
    const Vec2 centre = CentreOf(area);

    // Two notches move 128, so one is worth 64; the drag then adds its own 100.
    TurnWheel(centre, -2);
    EXPECT_NEAR(area.offset().y, 128, 0.01f);
    Drag(centre, centre + Vec2(0, 100));
    EXPECT_NEAR(area.offset().y, 228, 0.5f);
    EXPECT_EQ(clicks, 0);
    Drag(CentreOf(*area.verticalBar->thumb), {centre.x, 0});
    EXPECT_NEAR(area.offset().y, 560, 0.01f);
    EXPECT_THAT(Texts(), testing::AllOf(Contains("Item 19"), Not(Contains("Item 13"))));

    // With no content left the offset falls back to 0, the bar stops, and the window takes up the
    // full box.
    area.content->object().DestroyChildren();
    Step(2);
    EXPECT_NEAR(area.offset().y, 0, 0.01f);
    EXPECT_FALSE(area.verticalBar->running());
    EXPECT_EQ(area.window().ScreenRect(), area.box().ScreenRect());
}

TEST_F(Widgets, ADropdownOpensOnItsValueAndStaysOnScreen) {
    Screen::SetResolution(1920, 1080, false);
    ui::ScrollArea& clipping = look::ScrollArea(canvas);
    clipping.box().Pin(ui::At::BottomRight, {0, 8}, {240, 40});
    ui::Dropdown& dropdown = look::Dropdown(clipping, Numbered(30), 20);
    std::vector<int> chosen;
    dropdown.changed.Connect(root, [&](int index) { chosen.push_back(index); });
    Step();

    Click(CentreOf(dropdown));
    const Rect list = dropdown.object().FindChild("Popup/List")->Require<ui::Box>().ScreenRect();
    // The list is 420 high although the scroll area around the dropdown is pinned at 40, so that
    // area doesn't clip it.
    EXPECT_THAT(list, test::Spans(1554, 78, 1914, 498));
    ClickText("Item 22");
    EXPECT_THAT(Texts(), ElementsAre("Item 22"));

    Click(CentreOf(dropdown));
    // End goes to the last entry, 29, and Up to 28. Moving reports nothing; Return does.
    Tap(Key::End);
    Tap(Key::Up);
    Step(30);
    EXPECT_THAT(Texts(), Contains("Item 28"));
    Tap(Key::Return);

    Click(CentreOf(dropdown));
    Click({100, 100});
    EXPECT_FALSE(dropdown.isOpen());
    Click(CentreOf(dropdown));
    clipping.object().SetActive(false);
    EXPECT_FALSE(dropdown.isOpen());
    EXPECT_THAT(chosen, ElementsAre(22, 28));
}

TEST_F(Widgets, AnEditEndsByReturnEscapeTabOrAPressElsewhere) {
    ui::ColumnLayout& card = look::Card(canvas, 400);
    ui::InputField& first = NewField(card);
    NewField(card).interactable = false;
    const ui::InputField& last = NewField(card, {.kind = ui::ContentKind::Integer});
    first.SetText("old");

    Click(CentreOf(first));
    Type("<b>new");
    Press(Key::Return);
    Step();
    EXPECT_FALSE(first.isEditing());
    // The keyboard stays taken while the Return that ended the edit is still held.
    EXPECT_TRUE(ui::KeyboardIsTaken());
    Release(Key::Return);
    Step(30);
    EXPECT_FALSE(ui::KeyboardIsTaken());

    Click(CentreOf(first));
    Type("mistake");
    Tap(Key::Escape);
    // Focus alone starts an edit. Tab ends it, which makes the third report, and passes over the
    // disabled field to the last one.
    ui::SetFocus(&first);
    Tap(Key::Tab);
    EXPECT_TRUE(last.isEditing());
    Type("4x2");
    Click({5, 5});
    // Return, Escape, Tab and the press elsewhere report once each. Escape brings back the text
    // from before "mistake", and the integer field drops the x of "4x2".
    EXPECT_THAT(committed, ElementsAre("<b>new", "<b>new", "<b>new", "42"));
    EXPECT_THAT(Texts(), ElementsAre("<b>new", "Empty", "42"));
}

TEST_F(Widgets, AFieldSelectsByMouseAndKeysAndUsesTheClipboard) {
    ui::InputField& field = NewField(canvas);
    field.SetText("red blue green");
    // Worked out anew at each call, because cutting and pasting move the letters.
    const auto caretAt = [&](std::size_t offset) {
        return Vec2(field.label->transform().ToWorld(Vec3(field.label->layout().CaretRect(offset).centre(), 0)));
    };
    Drag(caretAt(4), caretAt(9));
    Chord(Key::LeftCtrl, Key::X);
    EXPECT_EQ(Application::clipboardText(), "blue ");
    Tap(Key::Home);
    Chord(Key::LeftCtrl, Key::V);
    EXPECT_EQ(field.text(), "blue red green");

    // Offset 6 lies inside "red", which now spans 5 to 8, so the second click takes that word.
    // Shift and End keep the start at 5, and Backspace then leaves "blue ".
    Click(caretAt(6));
    Click(caretAt(6));
    EXPECT_EQ(field.editing().selectedText(), "red");
    Chord(Key::LeftShift, Key::End);
    Tap(Key::Backspace);
    EXPECT_EQ(field.text(), "blue ");
}

TEST_F(Widgets, AFieldKeepsItsCaretInViewAndShowsTheComposition) {
    ui::InputField& field = NewField(canvas);
    Click(CentreOf(field));
    Type(std::string(100, 'w'));
    device.Post(CompositionEvent{"ほし"});
    // Backspace belongs to the open composition, so the 100 letters stay. The composition is shown
    // but isn't part of text().
    Tap(Key::Backspace);
    ASSERT_TRUE(device.textCaret);
    EXPECT_TRUE(field.box().ScreenRect().Contains(device.textCaret->centre()));
    EXPECT_THAT(Texts(), ElementsAre(testing::EndsWith("wほし")));
    EXPECT_EQ(field.text().size(), 100u);

    device.Post(CompositionEvent{});
    Type("星");
    Step();
    EXPECT_THAT(field.text(), testing::EndsWith("w星"));
    field.object().Destroy();
    EXPECT_FALSE(device.textCaret);
    EXPECT_THAT(committed, ElementsAre());
}

TEST_F(Widgets, AMultilineFieldMovesByLines) {
    ui::InputField& field = NewField(canvas, {.multiline = true});
    Click(CentreOf(field));
    for (const char* line : {"one", "two", "three", "four", "five"}) {
        Type(line);
        Tap(Key::Return);
    }
    EXPECT_TRUE(field.box().ScreenRect().Contains(device.textCaret.value().centre()));
    // The last Return left the caret on an empty sixth line, so two steps up lead past "five" to
    // the start of "four".
    Tap(Key::Up);
    Tap(Key::Up);
    Chord(Key::LeftShift, Key::End);
    EXPECT_EQ(field.editing().selectedText(), "four");
    EXPECT_THAT(committed, ElementsAre());
}

}  // namespace
}  // namespace twofold
