#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/system/Files.h"
#include "platform/system/FolderContents.h"
#include "platform/system/Folders.h"
#include "platform/system/Preferences.h"
#include "support/TestSupport.h"

namespace twofold {
namespace {

namespace fs = std::filesystem;
using namespace testing;

TEST(Files, ReadsOnlyRegularFilesWithinTheBound) {
    const fs::path file = test::WriteFile("text", "\xEF\xBB\xBFtext");
    EXPECT_EQ(Files::ReadText(file, 7), "text");
    EXPECT_THROW(Files::ReadBytes(file, 6), FileError);

    const fs::path pipe = test::Home() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const fs::path& path : {pipe, fs::path("/dev/zero"), test::Home(), test::Home() / "absent"}) {
        EXPECT_THAT([&] { Files::ReadBytes(path); }, ThrowsMessage<FileError>(HasSubstr(path.string())));
    }
}

TEST(Files, AWriteKilledAtAnyMomentLeavesAWholeFile) {
    const std::string versions[] = {std::string(300'000, 'a'), std::string(500'000, 'b')};
    const fs::path file = test::WriteFile("save", versions[0]);
    for (int round = 0; round < 40; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            for (;;) {
                for (const std::string& version : versions) Files::Write(file, version);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(250 * round));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const std::string found = test::ReadFile(file);
        ASSERT_TRUE(found == versions[0] || found == versions[1]) << found.size() << " bytes";
    }
}

TEST(Files, AWriteThatRunsOutOfRoomKeepsTheOldFile) {
    const fs::path file = test::WriteFile("saves/save", "old");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{100, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);

    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(Files::Write(file, std::string(1000, 'x')), FileError);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(test::ReadFile(file), "old");
    EXPECT_THAT(test::FolderContents(file.parent_path()), ElementsAre("save"));
}

TEST(Files, CopyingKeepsPermissionsAndNeverWritesThroughALink) {
    const std::string content = std::string(Files::MEBIBYTE, 'x') + "tail";
    const fs::path source = test::WriteFile("source", content);
    const fs::path secret = test::WriteFile("secret", "secret");
    const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions(secret, ownerOnly);
    fs::create_symlink(secret, test::Home() / "link");

    Files::Copy(source, test::Home() / "link");
    EXPECT_EQ(test::ReadFile(secret), "secret");

    Files::Copy(source, secret);
    EXPECT_TRUE(test::ReadFile(secret) == content);
    EXPECT_EQ(fs::status(secret).permissions(), ownerOnly);
}

TEST(Folders, FollowTheDesktopsConventions) {
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(Folders::Data(), test::Home() / ".local/share/twofold-orbit");
    setenv("XDG_DATA_HOME", (test::Home() / "data").c_str(), 1);
    EXPECT_EQ(Folders::Data(), test::Home() / "data/twofold-orbit");
    EXPECT_TRUE(Files::IsFolder(test::Home() / "data/twofold-orbit"));

    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(Folders::Documents(), test::Home() / "Documents");
    test::WriteFile(".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Meine Texte\"\n#XDG_DOCUMENTS_DIR=\"/old\"\n");
    EXPECT_EQ(Folders::Documents(), test::Home() / "Meine Texte");
}

TEST(Preferences, ReachTheDiskOnlyWhenFlushedAndComeBackExactly) {
    Preferences::SetInt("level", 7);
    Preferences::SetFloat("offset", 0.123456789f);
    Preferences::SetFloat("whole", 3e9f);
    Preferences::SetString("folder", "/música");
    EXPECT_THAT(test::FolderContents(Folders::Data()), IsEmpty());

    Preferences::Flush();
    Preferences::SetInt("level", 8);
    Preferences::Reload();

    EXPECT_EQ(Preferences::GetInt("level"), 7);
    EXPECT_EQ(Preferences::GetFloat("offset"), 0.123456789f);
    EXPECT_EQ(Preferences::GetFloat("whole"), 3e9f);
    EXPECT_EQ(Preferences::GetString("folder"), "/música");
    EXPECT_EQ(Preferences::GetInt("folder", -1), -1);
}

TEST(Preferences, StartAfreshFromADamagedFile) {
    Files::Write(Folders::Data() / "preferences.json", "{\"level\": 7, \"off");
    Preferences::Reload();
    EXPECT_FALSE(Preferences::Has("level"));
    EXPECT_EQ(test::TimesLogged("start afresh"), 1);
}

}  // namespace
}  // namespace twofold
