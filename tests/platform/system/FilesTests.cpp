/*
 * Exercises file access, the desktop's folders and the preferences against a real file system
 * below the test's home folder. Writes are judged by what they leave behind after a kill, a lack
 * of room or a path through links. For the links, a whole folder tree is turned into a map of
 * names to descriptions, so one comparison covers the target, the links and stray files alike.
 */
#include <csignal>
#include <map>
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
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

namespace twofold {
namespace {

namespace fs = std::filesystem;
using namespace testing;

// What lies below a folder, by relative name: where each link points, and each file's permissions and bytes.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::string& seen = found[entry.path().lexically_relative(folder).string()];
        // Links come first, because the questions after this one follow a link and would describe
        // its target.
        if (entry.is_symlink()) {
            seen = "link to " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_directory()) {
            seen = "folder";
        } else {
            seen = fmt::format("{:o} {}", static_cast<unsigned>(entry.status().permissions()),
                               test::ReadFile(entry.path()));
        }
    }
    return found;
}

// A level in one folder and links to it from another, each kind of link once.
fs::path MakeLinkedLevel() {
    fs::path root = test::Home() / "links";
    const fs::path level = test::WriteFile("links/real/level.korvan", "old");
    // 0640 differs from the 0644 that a new file gets under the usual umask, so permissions lost
    // in a write show up.
    fs::permissions(level, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_directories(root / "tour");
    fs::create_directories(root / "elsewhere");
    fs::create_symlink("../real/level.korvan", root / "tour/relative");
    fs::create_symlink(level, root / "tour/absolute");
    fs::create_symlink("relative", root / "tour/chain");
    // Each step of this chain is read from its own link's folder: "next" lies in elsewhere/, not in tour/.
    fs::create_symlink("../elsewhere/hop", root / "tour/far");
    fs::create_symlink("next", root / "elsewhere/hop");
    fs::create_symlink("../real/level.korvan", root / "elsewhere/next");
    // The folder real/ exists and only the file is missing, so a write through this link can
    // create it.
    fs::create_symlink("../real/new.korvan", root / "tour/dangling");
    return root;
}

TEST(Files, ReadsOnlyRegularFilesWithinTheBound) {
    const fs::path file = test::WriteFile("text", "\xEF\xBB\xBFtext");
    // The byte order mark takes 3 bytes and the text 4. The bound of 7 counts both, although the
    // mark is left out of the result.
    EXPECT_EQ(Files::ReadText(file, 7), "text");
    EXPECT_THROW(Files::ReadBytes(file, 6), FileError);

    const fs::path pipe = test::Home() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Opening a pipe nobody writes to would normally block, and /dev/zero never ends, so these
    // must be refused rather than read.
    for (const fs::path& path : {pipe, fs::path("/dev/zero"), test::Home(), test::Home() / "absent"}) {
        EXPECT_THAT([&] { Files::ReadBytes(path); }, ThrowsMessage<FileError>(HasSubstr(path.string())));
    }
}

TEST(Files, AWriteKilledAtAnyMomentLeavesAWholeFile) {
    // The versions differ in length and letter, so both a cut-off file and a mixture of the two
    // are recognised.
    const std::string versions[] = {std::string(300'000, 'a'), std::string(500'000, 'b')};
    const fs::path file = test::WriteFile("save", versions[0]);
    for (int round = 0; round < 40; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child never leaves this loop, so it cannot return into the test runner and go on
            // as a second copy of it.
            for (;;) {
                for (const std::string& version : versions) Files::Write(file, version);
            }
        }
        // The rounds wait from 0 to 9.75 milliseconds, which spreads the kills over different
        // moments of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(250 * round));
        kill(writer, SIGKILL);
        // Waits until the writer is really gone, so that nothing changes the file while it is
        // read.
        waitpid(writer, nullptr, 0);

        const std::string found = test::ReadFile(file);
        ASSERT_TRUE(found == versions[0] || found == versions[1]) << found.size() << " bytes";
    }
}

TEST(Files, AWriteThatRunsOutOfRoomKeepsTheOldFile) {
    const fs::path file = test::WriteFile("saves/save", "old");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. An ordinary process may raise that again up to the hard
    // limit, but not the hard limit itself.
    const rlimit tight{100, usual.rlim_max};
    // By default this signal would end the whole process. When it is ignored, the write that goes
    // over the limit returns an error instead.
    std::signal(SIGXFSZ, SIG_IGN);

    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(Files::Write(file, std::string(1000, 'x')), FileError);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(test::ReadFile(file), "old");
    // No half-written file may stay behind beside the save.
    EXPECT_THAT(test::FolderContents(file.parent_path()), ElementsAre("save"));
}

TEST(Files, AWriteThroughALinkReplacesTheFileItNamesAndKeepsTheLink) {
    // Fixes the permissions of newly created files at 0644, whatever the shell that runs the tests
    // has set.
    umask(022);
    const struct {
        std::string link;
        std::string target;
    } cases[] = {
        {"tour/relative", "real/level.korvan"}, {"tour/absolute", "real/level.korvan"},
        {"tour/chain", "real/level.korvan"},    {"tour/far", "real/level.korvan"},
        {"tour/dangling", "real/new.korvan"},
    };
    for (const auto& link : cases) {
        SCOPED_TRACE(link.link);
        fs::remove_all(test::Home() / "links");
        const fs::path root = MakeLinkedLevel();
        std::map<std::string, std::string> wanted = Contents(root);
        // Of the whole tree only the target may change. A file that was there keeps its 0640,
        // while the dangling link's target is new and gets 0644.
        wanted[link.target] = fmt::format("{:o} new", wanted.contains(link.target) ? 0640 : 0644);

        Files::Write(root / link.link, "new");
        EXPECT_EQ(Contents(root), wanted);
    }
}

TEST(Files, AWriteThroughALinkThatLeadsNowhereFailsAndChangesNothing) {
    const fs::path root = MakeLinkedLevel();
    // The first two links lead to each other and the third to itself. The last differs from the
    // dangling link in that even the folder it points into is missing.
    fs::create_symlink("round", root / "tour/loop");
    fs::create_symlink("loop", root / "tour/round");
    fs::create_symlink("itself", root / "tour/itself");
    fs::create_symlink("../gone/level.korvan", root / "tour/lost");
    const std::map<std::string, std::string> before = Contents(root);

    for (const std::string link : {"tour/loop", "tour/itself", "tour/lost"}) {
        EXPECT_THAT([&] { Files::Write(root / link, "new"); }, ThrowsMessage<FileError>(HasSubstr(link))) << link;
        EXPECT_EQ(Contents(root), before) << link;
    }
}

TEST(Files, AWriteThroughALinkToAReadOnlyFileFails) {
    test::SmallDisk disk(test::Home() / "links/disk", 64);
    SKIP_WITHOUT_MOUNTS(disk);
    const fs::path root = MakeLinkedLevel();
    test::WriteFile("links/disk/level.korvan", "kept");
    fs::create_symlink("../disk/level.korvan", root / "tour/locked");
    // Comes after the level is written, since nothing could be put on the disk once it is
    // read-only. The disk lies below links/, so the comparison covers its content too.
    disk.SetReadOnly(true);
    const std::map<std::string, std::string> before = Contents(root);

    EXPECT_THAT([&] { Files::Write(root / "tour/locked", "new"); },
                ThrowsMessage<FileError>(HasSubstr("Read-only file system")));
    EXPECT_EQ(Contents(root), before);
}

TEST(Files, CopyingKeepsPermissionsAndWritesThroughALink) {
    // Four bytes more than a mebibyte, so a copy that ends at the round size would lose the tail.
    const std::string content = std::string(Files::MEBIBYTE, 'x') + "tail";
    const fs::path source = test::WriteFile("source", content);
    const fs::path copy = test::WriteFile("copy", "old");
    const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions(copy, ownerOnly);
    const fs::path link = test::Home() / "link";
    fs::create_symlink(copy, link);

    // The link must stay a link, and the file behind it keeps its own permissions rather than
    // taking those of the source.
    Files::Copy(source, link);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(test::ReadFile(copy) == content);
    EXPECT_EQ(fs::status(copy).permissions(), ownerOnly);

    test::WriteFile("copy", "old");
    Files::Copy(source, copy);
    EXPECT_TRUE(test::ReadFile(copy) == content);
    EXPECT_EQ(fs::status(copy).permissions(), ownerOnly);
}

TEST(Folders, FollowTheDesktopsConventions) {
    // A relative path does not count here, and the default below the home folder is used.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(Folders::Data(), test::Home() / ".local/share/twofold-orbit");
    setenv("XDG_DATA_HOME", (test::Home() / "data").c_str(), 1);
    EXPECT_EQ(Folders::Data(), test::Home() / "data/twofold-orbit");
    EXPECT_TRUE(Files::IsFolder(test::Home() / "data/twofold-orbit"));

    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(Folders::Documents(), test::Home() / "Documents");
    // The commented-out line comes last, so a reader that took it for a setting would end up with
    // /old.
    test::WriteFile(".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Meine Texte\"\n#XDG_DOCUMENTS_DIR=\"/old\"\n");
    EXPECT_EQ(Folders::Documents(), test::Home() / "Meine Texte");
}

TEST(Preferences, ReachTheDiskOnlyWhenFlushedAndComeBackExactly) {
    Preferences::SetInt("level", 7);
    Preferences::SetFloat("offset", 0.123456789f);
    // A whole number beyond the range of a 32-bit int, so it must come back as a float even if it
    // is stored without a fraction.
    Preferences::SetFloat("whole", 3e9f);
    Preferences::SetString("folder", "/música");
    EXPECT_THAT(test::FolderContents(Folders::Data()), IsEmpty());

    Preferences::Flush();
    // Set after the flush, so it never reaches the disk. Reloading drops it and brings back the 7.
    Preferences::SetInt("level", 8);
    Preferences::Reload();

    EXPECT_EQ(Preferences::GetInt("level"), 7);
    EXPECT_EQ(Preferences::GetFloat("offset"), 0.123456789f);
    EXPECT_EQ(Preferences::GetFloat("whole"), 3e9f);
    EXPECT_EQ(Preferences::GetString("folder"), "/música");
    // The value is a string, so asking for an int gives the fallback.
    EXPECT_EQ(Preferences::GetInt("folder", -1), -1);
}

TEST(Preferences, StartAfreshFromADamagedFile) {
    // Cut off in the middle of a key. The level before it looks complete, but nothing is taken
    // over from such a file.
    Files::Write(Folders::Data() / "preferences.json", "{\"level\": 7, \"off");
    Preferences::Reload();
    EXPECT_FALSE(Preferences::Has("level"));
    EXPECT_EQ(test::TimesLogged("start afresh"), 1);
}

}  // namespace
}  // namespace twofold
