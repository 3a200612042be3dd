/*
 * Packs and unpacks archives in the test home and checks both the error and the files left behind.
 * Well-formed archives come from Zip::Pack, while ArchiveWith builds others directly with libzip.
 * The rule throughout is all or nothing: a failed pack leaves the old archive as it was, and a
 * failed unpack leaves no file or folder.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <zip.h>

#include "platform/system/FolderContents.h"
#include "platform/system/Strings.h"
#include "platform/system/Zip.h"
#include "support/TestSupport.h"

namespace twofold {
namespace {

namespace fs = std::filesystem;
using namespace testing;

// A harmless entry and then the given one, which Zip::Pack would not write.
std::string ArchiveWith(const std::string& name, const std::string& content = "content", unsigned kind = S_IFREG) {
    // Every call overwrites the same file, which is fine because the bytes are returned as a
    // string.
    const fs::path path = test::Home() / "crafted.zip";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    zip_file_add(archive, "first", zip_source_buffer(archive, "1", 1, 0), 0);
    // The final 0 leaves the buffer with the caller. It has to stay valid until zip_close, which
    // is when libzip reads it.
    zip_file_add(archive, name.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0), 0);
    // Index 1 is the entry under test, after "first" at index 0. Unix keeps the file type and
    // permissions in the upper 16 bits of the attributes.
    zip_file_set_external_attributes(archive, 1, 0, ZIP_OPSYS_UNIX, (kind | 0644) << 16);
    EXPECT_EQ(zip_close(archive), 0);
    return test::ReadFile(path);
}

TEST(Zip, UnpacksWhatItPacked) {
    // The explicit length is needed because the text begins with a zero byte and would otherwise
    // be empty.
    const std::string song("\0\1\2song", 7);
    const fs::path archive = test::WriteFile("level.zip", "an older export");
    Zip::Pack(archive, {{"main.txt", test::WriteFile("draft.txt", "level")},
                        {"music/歌.ogg", test::WriteFile("song.ogg", song)},
                        {"empty", test::WriteFile("empty", "")}});

    const fs::path folder = test::Home() / "library/level";
    Zip::Unpack(archive, folder);

    // Listing the parent shows that Unpack created the missing library folder and left nothing
    // else in it.
    EXPECT_THAT(test::FolderContents(folder.parent_path()),
                ElementsAre("level", "level/empty", "level/main.txt", "level/music", "level/music/歌.ogg"));
    EXPECT_EQ(test::ReadFile(folder / "main.txt"), "level");
    EXPECT_EQ(test::ReadFile(folder / "music/歌.ogg"), song);
}

TEST(Zip, UnpacksIntoAnEmptyFolderButNeverMerges) {
    const fs::path archive = test::WriteFile("level.zip", ArchiveWith("art/", "", S_IFDIR));
    const fs::path folder = test::Home() / "level/";
    fs::create_directory(folder);
    Zip::Unpack(archive, folder);
    EXPECT_TRUE(Files::IsFolder(folder / "art"));

    // The folder is no longer empty, so the same archive must now be refused and the edited file
    // kept.
    test::WriteFile("level/first", "edited");
    EXPECT_THROW(Zip::Unpack(archive, folder), FileError);
    EXPECT_EQ(test::ReadFile(folder / "first"), "edited");
}

TEST(Zip, AFailedPackKeepsTheOldArchive) {
    const fs::path archive = test::WriteFile("out/level.zip", "old");
    const Zip::Entry good{"good", test::WriteFile("good", "content")};
    // Each bad entry follows a good one, so the failure comes after a valid entry. /dev/zero has
    // no end, so it must be refused by its type and not read.
    const std::pair<Zip::Entry, std::string> cases[] = {
        {{"song.ogg", test::Home() / "absent.ogg"}, "absent.ogg"},
        {{"device", "/dev/zero"}, "not a file"},
        {{"../good", good.source}, "leaves the folder"},
        {good, "already exists"},
    };
    for (const auto& [entry, reason] : cases) {
        EXPECT_THAT([&] { Zip::Pack(archive, {good, entry}); }, ThrowsMessage<FileError>(HasSubstr(reason)));
        EXPECT_EQ(test::ReadFile(archive), "old");
        EXPECT_THAT(test::FolderContents(archive.parent_path()), ElementsAre("level.zip"));
    }
}

TEST(Zip, RefusesAHostileArchiveWholeAndLeavesNothing) {
    const std::string bomb = ArchiveWith("bomb", std::string(0x010203, 'x'));
    // The size 0x010203, or 66051, is stored with its lowest byte first, as 03 02 01. Changing
    // that to 03 00 00 makes the entry claim 3 bytes, which passes the limit of 1000, so the
    // unpacker has to count what really comes out.
    const std::string understatedBomb = Strings::Replace(bomb, "\x03\x02\x01", std::string("\x03\0\0", 3));
    // "./first" names the same file as the entry before it. The damaged content keeps its length,
    // so only the checksum gives it away. Half an archive lacks the directory that a zip keeps at
    // its end.
    const std::pair<std::string, std::string> cases[] = {
        {ArchiveWith("../escaped"), "leaves the folder"},
        {ArchiveWith("art/../../escaped"), "leaves the folder"},
        {ArchiveWith("..\\escaped"), "leaves the folder"},
        {ArchiveWith("C:\\escaped"), "leaves the folder"},
        {ArchiveWith((test::Home() / "library/escaped").string()), "leaves the folder"},
        {ArchiveWith("link", "/etc/passwd", S_IFLNK), "is a link"},
        {ArchiveWith("./first"), "occurs twice"},
        {ArchiveWith("first/below-a-file"), "Cannot create"},
        {ArchiveWith(Strings::Replace(std::string(17, 'a'), "a", "a/") + "deep"), "too deeply"},
        {bomb, "expands to more than 1000"},
        {understatedBomb, "larger than it claims"},
        {Strings::Replace(ArchiveWith("damaged", "content"), "content", "CONTENT"), "CRC"},
        {bomb.substr(0, bomb.size() / 2), "zip archive"},
    };
    const fs::path library = test::Home() / "library";
    // The folder must exist beforehand, as FolderContents throws for a missing one.
    fs::create_directory(library);
    for (const auto& [bytes, reason] : cases) {
        const fs::path archive = test::WriteFile("hostile.zip", bytes);
        EXPECT_THAT([&] { Zip::Unpack(archive, library / "level", {.maxBytes = 1000}); },
                    ThrowsMessage<FileError>(HasSubstr(reason)));
        // Even the harmless first entry and the level folder itself must be gone.
        EXPECT_THAT(test::FolderContents(library), IsEmpty()) << reason;
    }
    const fs::path twoEntries = test::WriteFile("two.zip", ArchiveWith("second"));
    EXPECT_THROW(Zip::Unpack(twoEntries, library / "level", {.maxEntries = 1}), FileError);
}

}  // namespace
}  // namespace twofold
