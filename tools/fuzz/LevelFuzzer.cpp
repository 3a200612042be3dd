// Bytes read as a level file by the editor's loader, built into floors with their events applied, and then played for
// a moment by the autoplayer, so that the effects run too. A refusal is a fine outcome; a crash, a hang, a sanitizer
// report, an exception that the frame loop catches, or a level that the editor would save differently from how it was
// read is not.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "drive/Driver.h"
#include "foundation/GCNS.h"
#include "foundation/JXC.h"
#include "levels/custom/CustomLevel.h"
#include "platform/system/Files.h"
#include "platform/system/Json.h"

namespace twofold {
namespace {

// A second of play at a low rate: enough for the first floors' effects to run, cheap enough for many runs.
constexpr int FRAMES_PER_SECOND = 15;
constexpr int FRAMES_OF_PLAY = 15;

struct Session {
    Session() {
        Files::CreateFolder(file.parent_path());
        game.Step(5);
    }

    Driver game{{.scene = std::string(GCNS::sceneEditor)}, {.size = {320, 180}, .framesPerSecond = FRAMES_PER_SECOND}};
    std::filesystem::path file = fuzz::Home() / "level" / "main.korvan";
};

// The editor saves what it opened: the file it writes must read back as the same level.
void CheckSavesAsRead(const KORVAN::LevelData& level) {
    const std::string saved = level.Encode();
    KORVAN::LevelData reread;
    try {
        reread.Decode(Json::Parse(saved).AsObject());
    } catch (const JsonError&) {
        fuzz::Fail("The level as saved cannot be read again");
    }
    if (reread.Encode() != saved) fuzz::Fail("The level as saved reads back changed");
}

Session& session() {
    static Session& instance = *new Session;
    return instance;
}

}  // namespace
}  // namespace twofold

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace twofold;
    fuzz::IsolateFromUser();
    fuzz::AbortOnCaughtExceptions();
    session();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace twofold;
    Session& run = session();
    Files::Write(run.file, fuzz::AsText(data, size));

    CustomLevel& level = KRVBase::customLevel();
    if (!level.LoadLevel(run.file)) return 0;
    CheckSavesAsRead(level.levelData);
    level.SetupConductorWithLevelData();
    level.ResetScene();
    JXC::setAutoPlay(true);
    if (level.Play(0)) run.game.Step(FRAMES_OF_PLAY);
    return 0;
}
