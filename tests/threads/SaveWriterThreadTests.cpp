// The save as the game writes it: on a thread of its own, while the game goes on changing, saving, loading and logging
// on this one. Built with ThreadSanitizer (`./check --thread`), any race between the two fails the test.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "foundation/save/PrefsJson.h"
#include "platform/system/Files.h"
#include "platform/system/Log.h"
#include "support/TestSupport.h"

namespace twofold::test {
namespace {

constexpr int SAVES = 300;
constexpr int SAVES_BETWEEN_LOADS = 60;
// Saves of many sizes, so that the writer is sometimes done before the next and sometimes not.
constexpr std::size_t MOST_NOTE_BYTES = 4000;

class SaveOnItsThread : public testing::Test {
public:
    SaveOnItsThread() { PrefsJson::WriteInBackground(true); }
    ~SaveOnItsThread() override { PrefsJson::WriteInBackground(false); }
};

// Most saves are made while another is being written; what lands last must be the newest.
TEST_F(SaveOnItsThread, SavesMadeWhileOneIsWrittenLandInOrder) {
    for (int generation = 1; generation <= SAVES; ++generation) {
        PrefsJson::SetInt("generation", generation);
        PrefsJson::SetString("note", std::string(static_cast<std::size_t>(generation) * 37 % MOST_NOTE_BYTES, 'x'));
        PrefsJson::Save();
        Log::Info("Saved generation {}", generation);
        if (generation % SAVES_BETWEEN_LOADS != 0) continue;

        // As a relaunch does; loading waits for the save being written.
        PrefsJson::dict = {};
        ASSERT_TRUE(PrefsJson::Load());
        EXPECT_EQ(PrefsJson::GetInt("generation"), generation);
    }
}

// The writer logs and reports its failures on its own thread, while the game logs and asks for them on this one, as
// the notice does every frame.
TEST_F(SaveOnItsThread, AFailedWriteIsLoggedAndToldFromTheWritersThread) {
    PrefsJson::SetInt("generation", 1);
    std::filesystem::create_directories(PrefsJson::GetSavefilePath());
    ExpectLoggedError("Cannot write");
    int told = 0;
    for (int attempt = 1; attempt <= SAVES; ++attempt) {
        PrefsJson::Save();
        Log::Warning("Save attempt {}", attempt);
        if (PrefsJson::TakeNewFailure()) ++told;
    }
    PrefsJson::FinishWriting();
    if (PrefsJson::TakeNewFailure()) ++told;
    EXPECT_GE(TimesLogged("Cannot write"), 1);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(Files::IsFolder(PrefsJson::GetSavefilePath()));
}

}  // namespace
}  // namespace twofold::test
