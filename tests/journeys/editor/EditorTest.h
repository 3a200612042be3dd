// The editor, worked by keys and mouse.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/TestPlayer.h"
#include "editor/overlays/EditorPopups.h"
#include "editor/scnEditor.h"
#include "foundation/GCNS.h"
#include "foundation/save/Persistence.h"
#include "gameplay/floors/scrFloor.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Box.h"
#include "support/TestSupport.h"

namespace twofold {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// FloorSpan and not in test.
inline void PrintTo(FloorSpan floors, std::ostream* out) {
    *out << floors.first << " to " << floors.last;
}

namespace test {

// Starts the game in the editor's scene and offers its state and input to tests. The static
// helpers read the running game, so they are of use only while the fixture's driver lives.
class EditorTest : public ::testing::Test {
protected:
    explicit EditorTest(IVec2 screen = {1280, 720})
        : game({.scene = std::string(GCNS::sceneEditor)}, {.size = screen}) {
        // Set before the first frames run, so that the editor finds the agreement already
        // accepted.
        Persistence::SetAcceptedAgreement(true);
        game.Step(2);
    }

    static scnEditor& editor() { return KRVBase::editor(); }
    static KORVAN::LevelData& level() { return scnEditor::levelData(); }
    static FloorSpan selected() { return editor().selection.span(); }

    // Such as "3 Twirl", in the level's order.
    static std::vector<std::string> Events() {
        std::vector<std::string> events;
        for (const auto& evnt : scnEditor::events()) {
            events.push_back(fmt::format("{} {}", evnt.floor, EnumName(evnt.eventType)));
        }
        return events;
    }

    // Key names between blanks; '^' before one holds Ctrl and '+' holds Shift: "End W ^+L".
    void Press(std::string_view keys) {
        std::istringstream words{std::string(keys)};
        for (std::string word; words >> word;) {
            // For "^+L" the name starts at 2, so Ctrl and Shift go down, L is tapped, and both are
            // let go. A word with marks but no name, or with an unknown name, throws.
            const std::size_t nameStart = word.find_first_not_of("^+");
            for (const char held : word.substr(0, nameStart))
                game.KeyDown(held == '^' ? Key::LeftCtrl : Key::LeftShift);
            game.Tap(KeyNamed(word.substr(nameStart)).value());
            game.KeyUp(Key::LeftCtrl);
            game.KeyUp(Key::LeftShift);
        }
    }

    // Until the camera and the panels are at rest.
    void Settle() { game.StepSeconds(0.7); }

    // Turns y over: on a screen 720 high, 700 from the bottom is 20 from the top.
    static Vec2 FromTop(Vec2 pixels) { return {pixels.x, static_cast<float>(Screen::height()) - pixels.y}; }
    static Vec2 OnScreen(Vec2 world) { return FromTop(scnEditor::camera().WorldToScreen(Vec3(world, 0))); }
    static Vec2 PlaceOf(int floor) { return scnEditor::floor(floor).transform().position(); }

    // The middle of the visible interface object with that name.
    static Vec2 Find(std::string_view name) {
        // The first box of that name wins; when there is none the exception ends the test, so no
        // click goes to a made-up place.
        for (const ui::Box* box : editor().object().GetAllBelow<ui::Box>()) {
            if (box->name() == name) return FromTop(box->ScreenRect().centre());
        }
        throw std::runtime_error(fmt::format("No {} is shown", name));
    }

    void Click(std::string_view name) {
        // Settling comes before the search, because a panel still in motion would be clicked where
        // it no longer is.
        Settle();
        game.Click(Find(name));
    }

    void ClickAt(Vec2 world) {
        Settle();
        game.Click(OnScreen(world));
    }

    // The button stays down.
    void Grab(Vec2 fromWorld, Vec2 toWorld) {
        Settle();
        // Both ends are turned into pixels before the button goes down, so the drag's course stays
        // fixed even if the camera moves during it. The press and the move get separate frames.
        const Vec2 end = OnScreen(toWorld);
        game.MovePointer(OnScreen(fromWorld));
        game.KeyDown(Key::MouseLeft);
        game.Step();
        game.MovePointer(end);
        game.Step();
    }

    void LetGo() {
        game.KeyUp(Key::MouseLeft);
        game.Step();
    }

    void Drag(Vec2 fromWorld, Vec2 toWorld) {
        Grab(fromWorld, toWorld);
        LetGo();
    }

    Driver game;
};

}  // namespace test
}  // namespace twofold
