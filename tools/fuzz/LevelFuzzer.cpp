// Bytes read as a level file by the editor's loader, built into floors with their events applied, and then played for
// a moment by the autoplayer, so that the effects run too. A refusal is a fine outcome; a crash, a hang, a sanitizer
// report or an exception that the frame loop catches is not.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "drive/Driver.h"
#include "foundation/GCNS.h"
#include "foundation/JXC.h"
#include "levels/custom/CustomLevel.h"
#include "platform/system/Files.h"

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
    level.SetupConductorWithLevelData();
    level.ResetScene();
    JXC::setAutoPlay(true);
    if (level.Play(0)) run.game.Step(FRAMES_OF_PLAY);
    return 0;
}
