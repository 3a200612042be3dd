/*
 * Composes the text of a long custom level, writes it to a temporary file and opens it in the
 * editor scene. The constructor deals a shape's letters and events out to the floors, and Open
 * points the game's static settings at the file. The destructor deletes the file and resets those
 * settings, so the object has to outlive the opening of the level.
 */
#include "bench/LongLevel.h"

#include "drive/TestPlayer.h"
#include "foundation/GCNS.h"
#include "foundation/GCS.h"
#include "foundation/KRVBase.h"
#include "platform/system/Files.h"

namespace twofold {
namespace {

constexpr int EVENTS_PER_FLOOR = 2;

// The events are the insides of JSON objects; the constructor adds the braces and the floor's
// number.
constexpr std::string_view MOVE_CAMERA =
    R"("eventType": "MoveCamera", "position": [1, 0.5], "rotation": 3, "zoom": 110)";
constexpr std::string_view MOVE_TRACK =
    R"("eventType": "MoveTrack", "startTile": [2, "ThisTile"], "endTile": [3, "ThisTile"], "scale": 90)";
constexpr std::string_view PLAYED_EVENTS[] = {
    MOVE_CAMERA, MOVE_TRACK, R"("eventType": "Flash", "startOpacity": 10)",
    R"("eventType": "RecolorTrack", "startTile": [0, "ThisTile"], "endTile": [2, "ThisTile"])"};
constexpr std::string_view AUTHORED_EVENTS[] = {MOVE_TRACK, MOVE_CAMERA};

}  // namespace

const LongLevel::Shape LongLevel::played{
    "RRURRDRR", PLAYED_EVENTS,
    R"("version": 2, "bpm": 200, "trackColorType": "Glow", "trackAnimation": "Grow", "trackDisappearAnimation": "Fade")"};
const LongLevel::Shape LongLevel::authored{"RRURRD", AUTHORED_EVENTS, R"("version": 2, "bpm": 200)"};

LongLevel::LongLevel(std::int64_t floors, const Shape& shape)
    : file(Files::TemporaryPathBeside(std::filesystem::temp_directory_path() / "level")) {
    std::string path;
    std::string actions;
    for (std::int64_t floor = 1; floor < floors; ++floor) {
        path += shape.phrase[floor % shape.phrase.size()];
        // The turns run on from floor to floor. Of four events, floor 1 takes turns 2 and 3, the
        // last two, and floor 2 takes turns 4 and 5, which are the first two again. Of two events,
        // each floor gets both.
        for (std::int64_t turn = EVENTS_PER_FLOOR * floor; turn < EVENTS_PER_FLOOR * (floor + 1); ++turn) {
            actions += fmt::format("{{\"floor\": {}, {}}},\n", floor, shape.events[turn % shape.events.size()]);
        }
    }
    Files::Write(file, fmt::format(R"({{"pathData": "{}", "actions": [{}], "settings": {{{}}}}})", path, actions,
                                   shape.settings));
}

LongLevel::~LongLevel() {
    std::filesystem::remove(file);
    GCS::customLevelPaths.reset();
    GCS::standaloneLevelMode = false;
}

void LongLevel::Open(Driver& game) const {
    GCS::customLevelPaths = {file};
    GCS::standaloneLevelMode = true;
    KRVBase::GoToScene(GCNS::sceneEditor);
    game.Step();
    TestPlayer(game).WaitForPrompt();
}

}  // namespace twofold
