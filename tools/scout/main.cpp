// Plays built-in levels and takes pictures on the way, for whoever dresses a world.
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "drive/Driver.h"
#include "drive/TestPlayer.h"
#include "foundation/save/Persistence.h"
#include "levels/worlds/World.h"
#include "platform/scene/Stage.h"
#include "platform/system/Files.h"
#include "platform/system/Log.h"

namespace twofold {
namespace {

// Shared out among the columns to limit the width of a picture on the sheet; the gaps come on top.
constexpr int SHEET_WIDTH_PIXELS = 1920;
constexpr int GAP_PIXELS = 4;

struct Options {
    std::vector<std::string> levels;
    // When this is empty, count decides the floors; otherwise count is ignored.
    std::string floors;
    int count = 9;
    std::pair<int, int> size{1280, 720};
    bool low = false;
    bool minimumEffects = false;
    bool drawEveryFrame = false;
    std::string output = "scout.png";
};

// Returns floors in ascending order, since one run of the level visits them all and play only goes
// forward.
std::vector<int> FloorsToShow(const WorldLevel& level, const Options& options) {
    std::vector<int> floors;
    if (options.floors.empty()) {
        const auto last = static_cast<int>(level.EntryTimes().size()) - 1;
        // Takes the middle of each of count equal stretches, which avoids the very start and end:
        // with last 90 and count 9 that is 5, 15, 25 and so on to 85. Whole-number division can
        // repeat a floor in a short level, and each repeat still gets its picture.
        for (int i = 0; i < options.count; ++i) floors.push_back(last * (2 * i + 1) / (2 * options.count));
    } else {
        floors = level.FloorsAt(options.floors, Statement{.origin = "--at"});
    }
    std::ranges::sort(floors);
    return floors;
}

// The level is played from its start, so that every picture shows what a player sees there.
void Photograph(Driver& game, const WorldLevel& level, const Options& options, std::vector<Image>& pictures) {
    Stage::Get().LoadScene(level.name);
    game.Step();
    TestPlayer player(game);
    player.WaitForPrompt();
    game.StepSeconds(1);
    bool begun = false;
    for (const int floor : FloorsToShow(level, options)) {
        // Floor 0 is photographed while the level still waits for the player. The first later
        // floor begins play, and begun keeps the following ones from beginning it again.
        if (floor > 0 && !std::exchange(begun, true)) player.Begin();
        // A lost run ends the whole tool without an output file, as Scout writes only after the
        // last level.
        if (floor > 0 && !player.PlayTo(floor)) throw std::runtime_error(fmt::format("Lost before floor {}", floor));
        pictures.push_back(game.Screenshot());
        // The vector is shared by all levels, so the number printed is the picture's place on the
        // sheet, counted row by row.
        fmt::print("{}: {} floor {}\n", pictures.size(), level.name, floor);
    }
}

// Lays the pictures out in a grid as near to square as their count allows. Five pictures of 1280
// by 720 give 3 columns and 2 rows of 640 by 360 cells, on a sheet of 1928 by 724. The first
// picture's shape sets the cell for all, so they should share one size.
Image ContactSheet(const std::vector<Image>& pictures) {
    const auto count = static_cast<int>(pictures.size());
    const int columns = CeilToInt(std::sqrt(count));
    const int width = std::min(SHEET_WIDTH_PIXELS / columns, pictures.front().width());
    const IVec2 cell(width, width * pictures.front().height() / pictures.front().width());
    // Each cell brings a gap with it, and the last gap of each direction is taken off again. Cells
    // without a picture stay black.
    Image sheet((cell + GAP_PIXELS) * IVec2(columns, (count + columns - 1) / columns) - GAP_PIXELS, {0, 0, 0, 255});
    for (int i = 0; i < count; ++i) {
        const Image small = pictures[i].Resized(cell);
        const IVec2 corner = (cell + GAP_PIXELS) * IVec2(i % columns, i / columns);
        // Copies a row at a time, which relies on the pixels of a row lying next to each other.
        for (int y = 0; y < cell.y; ++y) std::copy_n(&small.at(0, y), cell.x, &sheet.at(corner.x, corner.y + y));
    }
    return sheet;
}

// Playing saves progress, which must not become the developer's own.
class ScratchSaves {
public:
    ScratchSaves() : folder_(Files::TemporaryPathBeside(std::filesystem::temp_directory_path() / "twofold-scout")) {
        // Takes effect for what reads the variable later, so this object must exist before the
        // game starts.
        setenv("XDG_DATA_HOME", folder_.c_str(), 1);
    }
    ~ScratchSaves() {
        // The overload with an error code reports failure without throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::filesystem::path folder_;
};

void Scout(const Options& options) {
    // Declared before the game, so it is also destroyed after it: the folder goes once the game
    // has finished with it.
    const ScratchSaves saves;
    Driver game({.scene = options.levels.front()},
                {.size = {options.size.first, options.size.second}, .drawEveryFrame = options.drawEveryFrame});
    Persistence::SetVisualQuality(options.low ? VisualQuality::Low : VisualQuality::High);
    Persistence::SetVisualEffects(options.minimumEffects ? VisualEffects::Minimum : VisualEffects::Full);
    std::vector<Image> pictures;
    for (const std::string& name : options.levels) Photograph(game, World::LoadLevel(name), options, pictures);
    // A lone picture keeps its full size, while the sheet would shrink one wider than 1920 pixels.
    Files::Write(options.output, (pictures.size() == 1 ? pictures.front() : ContactSheet(pictures)).EncodePng());
}

}  // namespace
}  // namespace twofold

int main(int argc, char** argv) try {
    twofold::Options options;
    CLI::App commandLine("Takes pictures of built-in levels; several go on one contact sheet");
    commandLine.add_option("levels", options.levels, "Such as 1-X")->required();
    commandLine.add_option("--at", options.floors, "Floors, as in a world file: 0,chorus+4,end");
    commandLine.add_option("--count", options.count, "Or this many, spread over each level")->check(CLI::Range(1, 64));
    commandLine.add_option("--size", options.size, "The screen's size")->delimiter('x')->type_name("WxH");
    commandLine.add_flag("--low", options.low, "At low visual quality");
    commandLine.add_flag("--minimum", options.minimumEffects, "With minimum effects");
    commandLine.add_flag("--draw", options.drawEveryFrame, "Draw every frame, to see trails; slow");
    commandLine.add_option("-o,--output", options.output, "The PNG file")->capture_default_str();
    CLI11_PARSE(commandLine, argc, argv);

    twofold::Scout(options);
    // The pictures are written even if the game logged errors, but the exit status then reports
    // failure.
    return twofold::Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    fmt::print(stderr, "twofold-scout: {}\n", failure.what());
    return EXIT_FAILURE;
}
