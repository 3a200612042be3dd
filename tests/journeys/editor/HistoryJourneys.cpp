// Undo goes back across the levels that were opened, and each step takes its level back to its own file: the one that
// saves and backups write, the title names and the level's pictures come from.
#include "editor/editing/PathEdits.h"
#include "journeys/editor/Authoring.h"
#include "levels/custom/media/scrCustomBackgroundSprite.h"

namespace twofold::test {
namespace {

// Each level's folder holds a picture of this name, in a size of its own.
constexpr IVec2 FIRST_PICTURE{8, 8};
constexpr IVec2 SECOND_PICTURE{16, 16};
// Ten straight floors and the first, as a new level has them.
constexpr int NEW_LEVEL_FLOORS = 11;

class LevelHistory : public Authoring {
protected:
    LevelHistory() {
        WritePicture(first.parent_path() / "sky.png", FIRST_PICTURE, Colors::White);
        WritePicture(second.parent_path() / "sky.png", SECOND_PICTURE, Colors::White);
        WriteLevel({.path = "RRRR", .settings = "'bgImage': 'sky.png'"}, first);
        secondAsWritten = ReadFile(WriteLevel({.path = "RR", .settings = "'bgImage': 'sky.png'"}, second));
        fs::create_directories(third.parent_path());
    }

    // Key names between blanks, '^' before one for Ctrl: "^Z D".
    void Press(std::string_view keys) {
        std::istringstream words{std::string(keys)};
        for (std::string word; words >> word;) {
            const bool ctrl = word.starts_with('^');
            game.Tap(ctrl ? Key::LeftCtrl : Key::None, KeyNamed(ctrl ? word.substr(1) : word).value());
        }
        Settle();
    }

    // The first level with 6 floors saved and 7 shown, then the second opened over it.
    void EditFirstThenOpenSecond() {
        Command(Key::O, {first});
        Press("End D ^S D");
        ASSERT_EQ(FloorsIn(first), 6);
        Command(Key::O, {second});
        ASSERT_EQ(levelPath(), second);
    }

    // No floors for a file that is not there.
    static int FloorsIn(const fs::path& file) {
        if (!fs::exists(file)) return 0;
        KORVAN::LevelData read;
        read.Setup();
        if (!read.LoadLevel(file)) return 0;
        return PathEdits::FloorCount(read);
    }

    static IVec2 PictureShown() { return KRVBase::customLevel().customBackground->baseSprite.pixelSize(); }

    // The floors shown, the file they belong to by its name in the title, and its picture.
    void ExpectOpen(const fs::path& file, int floors) {
        EXPECT_EQ(levelPath(), file);
        EXPECT_EQ(scnEditor::floorCount(), floors);
        for (const fs::path& other : {first, second, third}) {
            if (other != file) {
                EXPECT_FALSE(game.FindText(other.filename().string())) << other;
            }
        }
        if (file.empty()) return;
        EXPECT_TRUE(game.FindText(file.filename().string()));
        if (file != third) {
            EXPECT_EQ(PictureShown(), file == first ? FIRST_PICTURE : SECOND_PICTURE);
        }
    }

    const fs::path first = Home() / "first/a.korvan";
    const fs::path second = Home() / "second/b.korvan";
    const fs::path third = Home() / "third/c.korvan";
    std::string secondAsWritten;
};

// Which level the editor shows at the end.
enum class Shown { First, Second, TheOneBefore };

struct Order {
    std::string name;
    // Pressed once the second level is open over the first.
    std::string keys;
    Shown shown;
    int floorsShown;
    int floorsInFirst;
    // None where the file must hold exactly what it held before.
    std::optional<int> floorsInSecond;
};

void PrintTo(const Order& order, std::ostream* out) {
    *out << order.name;
}

class UndoAcrossLevels : public LevelHistory, public ::testing::WithParamInterface<Order> {
protected:
    // The level that the editor began with has none.
    fs::path FileOf(Shown shown) const {
        switch (shown) {
            case Shown::First: return first;
            case Shown::Second: return second;
            case Shown::TheOneBefore: return {};
        }
        return {};
    }
};

TEST_P(UndoAcrossLevels, EachStepSavesIntoItsOwnFile) {
    const Order& order = GetParam();
    EditFirstThenOpenSecond();
    Press(order.keys);
    ExpectOpen(FileOf(order.shown), order.floorsShown);
    EXPECT_EQ(FloorsIn(first), order.floorsInFirst);
    if (order.floorsInSecond) {
        EXPECT_EQ(FloorsIn(second), *order.floorsInSecond);
    } else {
        EXPECT_EQ(ReadFile(second), secondAsWritten);
    }
}

// The first level's history: opened (the level before it recorded), End, D, saved, D; then the second is opened.
const Order ORDERS[] = {
    {"UndoneWithItsUnsavedEdit", "^Z ^S", Shown::First, 7, 7, {}},
    {"RedoneSavedThenUndoneTwice", "^Z ^Y ^S ^Z ^Z ^S", Shown::First, 6, 6, 3},
    {"EditedThenUndoneTwice", "D ^Z ^Z ^S", Shown::First, 7, 7, {}},
    {"EditedAndSavedThenBothWays", "D ^S ^Z ^Z ^S ^Y ^Y ^S", Shown::Second, 4, 7, 4},
    {"UndoneIntoTheSavedEdit", "^Z ^Z ^S", Shown::First, 6, 6, {}},
    {"RedoneAfterSavingTheFirst", "^Z ^S ^Y D ^S", Shown::Second, 4, 7, 4},
    // Saving it asks for a name, and the dialog is cancelled.
    {"UndoneToTheLevelBeforeBoth", "^Z ^Z ^Z ^Z ^Z ^S", Shown::TheOneBefore, NEW_LEVEL_FLOORS, 6, {}},
};

INSTANTIATE_TEST_SUITE_P(Orders, UndoAcrossLevels, ::testing::ValuesIn(ORDERS),
                         [](const auto& order) { return order.param.name; });

// The new level's name holds the level that was open, which undo brings back under its own name.
TEST_F(LevelHistory, ANewLevelIsAStepBackToTheLevelBefore) {
    const fs::path broken = WriteFile("broken.korvan", "{ no level");
    ExpectLoggedError("broken.korvan");
    Command(Key::O, {first});
    Press("End D ^S D");
    Command(Key::N, {third});
    ExpectOpen(third, NEW_LEVEL_FLOORS);
    EXPECT_EQ(FloorsIn(third), 7);

    Press("^Z");
    ExpectOpen(first, 7);
    // Neither a cancelled name nor a file that cannot be read is a step, and both leave the way forward.
    const std::size_t steps = editor().history.undoCount();
    Command(Key::N, {});
    Command(Key::O, {broken});
    EXPECT_EQ(editor().history.undoCount(), steps);
    Press("^S");
    EXPECT_EQ(FloorsIn(first), 7);
    EXPECT_EQ(FloorsIn(third), 7);

    Press("^Y ^S");
    ExpectOpen(third, NEW_LEVEL_FLOORS);
    EXPECT_EQ(FloorsIn(third), NEW_LEVEL_FLOORS);
    EXPECT_EQ(FloorsIn(first), 7);
}

// With no key pressed, the backup goes beside the level that undo or redo brought back.
TEST_F(LevelHistory, TheBackupGoesBesideTheLevelThatIsOpen) {
    const fs::path firstBackup = first.parent_path() / "backup.korvan";
    const fs::path secondBackup = second.parent_path() / "backup.korvan";
    const auto backupsAfterAWhile = [&] {
        fs::remove(firstBackup);
        fs::remove(secondBackup);
        game.StepSeconds(editor().files->backupInterval + 1);
    };
    EditFirstThenOpenSecond();

    Press("^Z");
    backupsAfterAWhile();
    EXPECT_EQ(FloorsIn(firstBackup), 7);
    EXPECT_FALSE(fs::exists(secondBackup));

    Press("^Y");
    backupsAfterAWhile();
    EXPECT_EQ(FloorsIn(secondBackup), 3);
    EXPECT_FALSE(fs::exists(firstBackup));
    EXPECT_EQ(ReadFile(second), secondAsWritten);
    EXPECT_EQ(FloorsIn(first), 6);
}

}  // namespace
}  // namespace twofold::test
