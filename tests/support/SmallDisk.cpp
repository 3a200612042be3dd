/*
 * Gives the test process mounts of its own and lays a size-limited tmpfs over a folder, so that
 * writes there fail with the kernel's own errors. The constructor does the setup and keeps the
 * result in usable_, which a test checks before it calls the methods that fill or remount the
 * disk. FillUp and MakeRoom work as a pair around one file, "filler".
 */
#include "support/SmallDisk.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace twofold::test {
namespace {

namespace fs = std::filesystem;

bool WriteSmallFile(const char* path, std::string_view text) {
    std::ofstream file(path);
    file << text;
    return static_cast<bool>(file.flush());
}

// Root needs no user namespace of its own; anyone else is root inside one.
bool EnterOwnMounts() {
    // Read before unshare: until the maps are written, a new user namespace shows the overflow ids
    // instead.
    const uid_t user = geteuid();
    const gid_t group = getegid();
    if (unshare(user == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    // The kernel refuses an unprivileged gid_map until setgroups is denied. For user 1000, "0 1000
    // 1" makes that one id root inside.
    if (user != 0 && !(WriteSmallFile("/proc/self/setgroups", "deny") &&
                       WriteSmallFile("/proc/self/uid_map", fmt::format("0 {} 1", user)) &&
                       WriteSmallFile("/proc/self/gid_map", fmt::format("0 {} 1", group)))) {
        return false;
    }
    // Without private propagation, the tmpfs could also appear in the mounts this process came
    // from.
    return mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

}  // namespace

SmallDisk::SmallDisk(fs::path folder, int kibibytes) : folder_(std::move(folder)) {
    fs::create_directories(folder_);
    usable_ = EnterOwnMounts() &&
              mount("tmpfs", folder_.c_str(), "tmpfs", 0, fmt::format("size={}k", kibibytes).c_str()) == 0;
}

void SmallDisk::FillUp() {
    const int file = open((folder_ / "filler").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    ASSERT_GE(file, 0) << std::strerror(errno);
    const std::string block(4096, 'x');
    while (write(file, block.data(), block.size()) > 0) {
    }
    // Single bytes take up whatever a 4096-byte block leaves.
    while (write(file, "x", 1) > 0) {
    }
    EXPECT_EQ(errno, ENOSPC);
    close(file);
}

void SmallDisk::MakeRoom() {
    fs::remove(folder_ / "filler");
}

void SmallDisk::SetReadOnly(bool readOnly) {
    ASSERT_EQ(mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | (readOnly ? MS_RDONLY : 0), nullptr), 0)
        << std::strerror(errno);
}

std::vector<std::string> SmallDisk::Leftovers() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) {
        if (entry.path().filename().string().starts_with(".")) names.push_back(entry.path().filename());
    }
    return names;
}

}  // namespace twofold::test
