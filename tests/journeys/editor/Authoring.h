// The editor with its agreement accepted, and the gestures of an author.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "editor/files/EditorFiles.h"
#include "editor/inspector/InspectorPanel.h"
#include "editor/overlays/EditorPopups.h"
#include "editor/scnEditor.h"
#include "editor/view/EditorPanels.h"
#include "foundation/save/Persistence.h"
#include "journeys/custom/CustomLevelTest.h"
#include "platform/device/Screen.h"
#include "platform/sound/AudioSource.h"
#include "platform/system/Resources.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/ScrollArea.h"

namespace twofold::test {

namespace fs = std::filesystem;
using KORVAN::InspectorPanel;
using KORVAN::LevelEvent;
using Type = LevelEventType;

// Drives the editor through keys, clicks and dialog answers, as an author would, so a click works
// only when its target is really on screen. Clicks, commands and scrolling settle before
// returning, and the next click measures its target anew.
class Authoring : public ::testing::Test {
protected:
    Authoring() {
        game.Step(5);
        game.ClickText("I agree");
        Settle();
        fs::create_directories(file.parent_path());
    }

    static scnEditor& editor() { return KRVBase::editor(); }
    static KORVAN::LevelData& level() { return scnEditor::levelData(); }
    static InspectorPanel& settings() { return *editor().settingsPanel; }
    static InspectorPanel& inspector() { return *editor().inspectorPanel; }
    static const LevelEvent& shown() { return *inspector().selectedEvent(); }
    static const fs::path& levelPath() { return KRVBase::customLevel().levelPath; }

    void Settle() { game.StepSeconds(0.6); }
    bool Sees(std::string_view text) {
        return game.StepUntil([&] { return game.FindText(text).has_value(); }, 1);
    }

    void Click(const ui::Box& box, Key button = Key::MouseLeft) {
        const Vec2 centre = box.ScreenRect().centre();
        // Boxes count y from the bottom and the mouse from the top: in a window 360 high, a centre
        // at 100 is clicked at 260.
        game.Click({centre.x, static_cast<float>(Screen::height()) - centre.y}, button);
        Settle();
    }

    static ui::Box& Below(const ui::Box& parent, const std::string& path) {
        return Handle(parent.object().FindChild(path))->Require<ui::Box>();
    }
    static ui::Box& Tab(InspectorPanel& panel, Type type) { return Below(*panel.tabs, std::string(EnumName(type))); }

    // A part of a property's row, scrolled into view.
    ui::Box& Part(InspectorPanel& panel, const std::string& path) {
        auto& area = Below(*panel.panels, std::string(EnumName(panel.selectedEventType)) + "/ScrollArea")
                         .object()
                         .Require<ui::ScrollArea>();
        ui::Box& part = Below(*area.content, path);
        // Scrolling has to finish before the caller clicks, because `Click` takes the part's place
        // on screen as it is then.
        area.Reveal(part);
        Settle();
        return part;
    }

    void Enter(const ui::Box& field, std::string text, Key ending = Key::Return) {
        Click(field);
        game.Type(std::move(text));
        // A step lets the field take in the text before the ending key arrives.
        game.Step();
        game.Tap(ending);
    }

    void Command(Key key, std::vector<fs::path> answer) {
        // The answer is laid ready first, since the shortcut opens the dialog that asks for it.
        game.AnswerDialog(std::move(answer));
        game.Tap(Key::LeftCtrl, key);
        Settle();
    }

    void Add(Type type) {
        const auto& buttons = editor().panels->eventButtons;
        const Handle<ui::Button> button =
            std::ranges::find(buttons, type, &EditorPanels::LevelEventButton::type)->button;
        // Goes back to the first page, then forward until the button is active; two steps each way
        // cover three pages.
        for (int page = 0; page < 2; ++page) game.Tap(Key::LeftBracket);
        for (int page = 0; page < 2 && !button->object().active(); ++page) game.Tap(Key::RightBracket);
        Settle();
        Click(button->box());
    }

    // A level of that path and those events, written as a file and opened with Ctrl+O.
    void Open(std::string_view path, std::string_view actions = "") {
        // Doubled braces are literal ones for `fmt`; `actions` goes in as raw JSON, with several
        // events parted by commas. Each call uses the same `file`.
        Command(Key::O,
                {WriteFile(file, fmt::format(R"({{"pathData": "{}", "settings": {{"version": 2}}, "actions": [{}]}})",
                                             path, actions))});
    }

    // The floors from `first` to `last`, by keys.
    void Select(int first, int last) {
        game.Tap(Key::Home);
        for (int floor = 0; floor < first; ++floor) game.Tap(Key::Right);
        // `Select(2, 4)` presses Right twice and then Shift+Right twice; with `last` not above
        // `first`, one floor is selected.
        for (int floor = first; floor < last; ++floor) game.Tap(Key::LeftShift, Key::Right);
    }

    void SelectSecondFloor() {
        game.Tap(Key::Home);
        game.Tap(Key::Right);
    }

    // Declared before `file`, so the driver is built before `Home()` is called there.
    Driver game{{.scene = std::string(GCNS::sceneEditor)}};
    // The folder name holds a literal `%20` next to a real space, so decoding it would lead to
    // another folder.
    const fs::path file = Home() / "100%20 mine/main.korvan";
};

}  // namespace twofold::test
