#include <gmock/gmock.h>

#include "drive/Commands.h"
#include "drive/Driver.h"
#include "drive/MemoryUse.h"
#include "foundation/GCNS.h"
#include "foundation/KRVBase.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/graphics/Text.h"
#include "support/TestSupport.h"

namespace twofold {
namespace {

class DriverCommands : public testing::Test {
protected:
    void Run(std::initializer_list<std::string> lines) {
        for (const std::string& line : lines) EXPECT_EQ(Json(RunCommand(game, line)).ToText(), "{}") << line;
    }

    Driver game;
};

TEST_F(DriverCommands, InputIsSeenByTheNextFrame) {
    Run({"key down Left Ctrl", "pointer 100 20 down", "wheel -1.5", "text  two words "});
    EXPECT_FALSE(Input::AnyHeld());
    Run({"step 1"});
    EXPECT_THAT(Input::presses(), testing::ElementsAre(Key::LeftCtrl, Key::MouseLeft));
    EXPECT_EQ(Input::mousePosition(), Vec2(100, 700));
    EXPECT_EQ(Input::touches().size(), 1u) << "the phone build is the default";
    EXPECT_EQ(Input::wheel().y, -1.5f);
    EXPECT_EQ(Input::typedText(), " two words ");

    Run({"key up left ctrl", "pointer 5 5 up", "pointer 5 5 down right", "step 2"});
    EXPECT_FALSE(Input::CtrlHeld() || Input::Held(Key::MouseLeft));
    EXPECT_TRUE(Input::Held(Key::MouseRight));
}

TEST_F(DriverCommands, AnAnswerServesOneDialog) {
    Run({"dialog /songs/my song.ogg"});
    const auto answered = FileDialog::Show({});
    const auto cancelled = FileDialog::Show({});
    ASSERT_TRUE(answered->Poll() && cancelled->Poll());
    EXPECT_THAT(answered->paths(), testing::ElementsAre("/songs/my song.ogg"));
    EXPECT_THAT(cancelled->paths(), testing::IsEmpty());
}

TEST_F(DriverCommands, ABadCommandAnswersWithAnErrorAndDoesNothing) {
    for (const char* line :
         {"", "dance", "step", "step -1", "step 1 2", "step 99999999999", "key down", "key press A", "key down Any",
          "pointer 1", "pointer 1 nan", "pointer 1 2 down left", "wheel up", "screenshot",
          "screenshot /no/such/folder.png", "record /no/such/folder.wav", "quit now"}) {
        EXPECT_TRUE(RunCommand(game, line).Contains("error")) << line;
    }
    game.Step();
    EXPECT_TRUE(game.running());
    EXPECT_FALSE(Input::AnyHeld());
    EXPECT_EQ(Input::mousePosition(), Vec2(0));
}

// The journeys through every screen in every language trust this answer.
TEST_F(DriverCommands, TextsTellAnOverflowAndAMissingGlyph) {
    ui::Box& root = ui::Canvas::CreateOverlay("Canvas").box();
    const auto show = [&](std::string text, Vec2 corner, Vec2 size) {
        root.CreateChild("Label").Pin(ui::At::BottomLeft, corner, size).Add<ui::Text>(std::move(text));
    };
    show("Орбита 軌道 궤도 きどう", {0, 0}, {400, 60});
    show("A sentence far too long for its little box", {0, 100}, {120, 30});
    show("Planet \U0010FFFD", {0, 200}, {400, 60});
    game.Step();

    std::map<std::string, bool> fits;
    const Json answer(RunCommand(game, "texts"));
    for (const Json& text : answer["texts"].AsArray()) {
        fits[text["text"].AsString()] = text["fits"].AsBool();
    }
    EXPECT_THAT(fits, testing::IsSupersetOf({testing::Pair("Орбита 軌道 궤도 きどう", true),
                                             testing::Pair("A sentence far too long for its little box", false),
                                             testing::Pair("Planet \U0010FFFD", false)}));
}

// Offscreen no swap hands the frames to the software driver, which kept all of them: a hundred mebibytes every few
// seconds of drawing.
TEST(Driver, DrawingEveryFrameHoldsOnToNothing) {
    // A scene without a song, which would fill memory as it is decoded; the first seconds load what is drawn.
    Driver game({.scene = "scnEditor"}, {.drawEveryFrame = true});
    game.StepSeconds(6);
    // The fault held on to about 190 MiB in every four seconds; the address sanitizer's quarantine alone keeps tens. On
    // a busy machine the rasteriser's caches may still grow in one stretch, never in every one.
    constexpr std::int64_t MOST_GROWTH_BYTES = std::int64_t{64} << 20;
    constexpr int STRETCHES = 3;
    std::int64_t grown = 0;
    for (int stretch = 0; stretch < STRETCHES; ++stretch) {
        const MemoryUse before = MemoryUse::Now();
        game.StepSeconds(4);
        grown = MemoryUse::Now().heapBytes - before.heapBytes;
        if (grown < MOST_GROWTH_BYTES) return;
    }
    ADD_FAILURE() << "The heap grew in each of " << STRETCHES << " stretches of four seconds, by " << grown
                  << " bytes in the last";
}

// Drawn now and then, as a soak draws, while passing through many worlds. Drawings were let go after a number of drawn
// frames, which then took many minutes, and the atlas kept every small drawing ever shown: each world left tens of
// mebibytes of pictures behind. They are counted as the game holds them: the heap also holds the software rasteriser's
// caches, which grew by more than this bound on a busy machine.
TEST(Driver, GivesUpThePicturesOfPlacesLeftBehind) {
    constexpr double PICTURE_EVERY_SECONDS = 0.25;
    Driver game({.scene = std::string(GCNS::sceneLevelSelectMobile)});
    const auto visit = [&](std::string_view scene, double seconds) {
        KRVBase::GoToScene(scene);
        for (double shown = 0; shown < seconds; shown += PICTURE_EVERY_SECONDS) {
            game.device().RequestPicture();
            game.StepSeconds(PICTURE_EVERY_SECONDS);
        }
    };
    // Back at the menu for longer than a drawing that goes unseen is kept.
    const auto tour = [&](std::span<const std::string_view> worlds) {
        for (const std::string_view world : worlds) visit(fmt::format("{}-1", world), 3);
        visit(GCNS::sceneLevelSelectMobile, 40);
        return MemoryUse::Now().pictureBytes;
    };
    constexpr std::size_t WORLDS_A_TOUR = 6;
    const std::span worlds(GCNS::allWorlds);
    ASSERT_GE(worlds.size(), 2 * WORLDS_A_TOUR);
    const std::int64_t afterOneTour = tour(worlds.first(WORLDS_A_TOUR));
    const std::int64_t afterAnother = tour(worlds.subspan(WORLDS_A_TOUR, WORLDS_A_TOUR));
    // Either tour fills what is rightly kept, such as the glyphs of the texts shown.
    constexpr std::int64_t MOST_GROWTH_BYTES = std::int64_t{8} << 20;
    EXPECT_LT(afterAnother - afterOneTour, MOST_GROWTH_BYTES);
}

}  // namespace
}  // namespace twofold
