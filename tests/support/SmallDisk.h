// A small file system over a folder, in mounts of the test process's own: a full or read-only disk for real, without
// touching the machine's. Root is not stopped by permission bits, so only a real mount will do. It must be made before
// the test starts a thread.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace twofold::test {

class SmallDisk {
public:
    SmallDisk(std::filesystem::path folder, int kibibytes);
    // The mount goes with the process.
    ~SmallDisk() = default;

    // False where this machine lets no process have mounts of its own.
    bool usable() const { return usable_; }
    const std::filesystem::path& folder() const { return folder_; }

    // Until not one more byte fits.
    void FillUp();
    void MakeRoom();
    void SetReadOnly(bool readOnly);

    // What a failed write may have left: the game's temporary files are hidden ones.
    std::vector<std::string> Leftovers() const;

private:
    std::filesystem::path folder_;
    bool usable_ = false;
};

}  // namespace twofold::test

#define SKIP_WITHOUT_MOUNTS(disk) \
    if (!(disk).usable()) GTEST_SKIP() << "This machine lets no test mount a file system"
