#include "platform/system/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/system/Utf8.h"

namespace twofold {
namespace fs = std::filesystem;
namespace {

std::string LastSystemError() {
    return std::generic_category().message(errno);
}

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : number_(open(path.c_str(), flags | O_CLOEXEC)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number_ >= 0) close(number_);
    }

    int number() const { return number_; }

private:
    int number_;
};

class SourceFile {
public:
    // Opening a pipe would wait for a writer, hence the non-blocking open.
    explicit SourceFile(const fs::path& path) : path_(path), file_(path, O_RDONLY | O_NONBLOCK | O_NOCTTY) {
        struct stat status {};
        if (file_.number() < 0 || fstat(file_.number(), &status) != 0) Fail(LastSystemError());
        if (!S_ISREG(status.st_mode)) Fail("it is not a regular file");
        size_ = status.st_size;
    }

    std::uint64_t size() const { return size_; }

    // Shorter than asked only at the end of the file.
    std::string Read(std::size_t count) {
        std::string bytes(count, '\0');
        std::size_t filled = 0;
        while (filled < count) {
            const ssize_t got = TEMP_FAILURE_RETRY(read(file_.number(), bytes.data() + filled, count - filled));
            if (got < 0) Fail(LastSystemError());
            if (got == 0) break;
            filled += got;
        }
        bytes.resize(filled);
        return bytes;
    }

    [[noreturn]] void Fail(std::string_view reason) const { throw FileError("read", path_, reason); }

private:
    fs::path path_;
    Descriptor file_;
    std::uint64_t size_ = 0;
};

// As many as the kernel follows before it gives up.
constexpr int MOST_LINKS_IN_A_CHAIN = 40;

// The file that a write to `path` replaces, so that a link stays a link: the end of its chain of links, which need not
// exist yet. A relative link is read from its own folder.
fs::path FileNamedBy(const fs::path& path) {
    fs::path file = path;
    for (int links = 0; links <= MOST_LINKS_IN_A_CHAIN; ++links) {
        std::error_code notALink;
        const fs::path target = fs::read_symlink(file, notALink);
        if (notALink) return file;
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    throw FileError("write", path, std::generic_category().message(ELOOP));
}

// Makes a rename last through a power cut. Some file systems cannot, and the file is whole either way.
void FlushFolderOf(const fs::path& file) {
    const Descriptor folder(file.has_parent_path() ? file.parent_path() : ".", O_RDONLY | O_DIRECTORY);
    if (folder.number() >= 0) fsync(folder.number());
}

}  // namespace

FileError::FileError(std::string_view action, const fs::path& path, std::string_view reason)
    : std::runtime_error(fmt::format("Cannot {} {}: {}", action, path.string(), reason)), reason_(reason) {}

PendingFile::PendingFile(fs::path destination)
    : destination_(std::move(destination)), replaced_(FileNamedBy(destination_)) {
    struct stat old {};
    const bool replacesFile = lstat(replaced_.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    // A rename would go through even when the owner has made the file read-only.
    if (replacesFile && access(replaced_.c_str(), W_OK) != 0) Fail();

    // Beside the file that it replaces, on its file system, for the rename.
    do {
        temporary_ = Files::TemporaryPathBeside(replaced_);
        descriptor_ = open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (descriptor_ < 0 && errno == EEXIST);
    if (descriptor_ < 0) Fail();
    if (replacesFile) fchmod(descriptor_, old.st_mode & ACCESSPERMS);
}

PendingFile::~PendingFile() {
    close(descriptor_);
    if (!committed_) unlink(temporary_.c_str());
}

void PendingFile::Append(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(write(descriptor_, bytes.data(), bytes.size()));
        if (written < 0) Fail();
        bytes.remove_prefix(written);
    }
}

void PendingFile::Commit() {
    // Opened anew, because a library that was given the path may have put another file there.
    const Descriptor file(temporary_, O_RDONLY);
    if (file.number() < 0 || fsync(file.number()) != 0) Fail();
    if (rename(temporary_.c_str(), replaced_.c_str()) != 0) Fail();
    committed_ = true;
    FlushFolderOf(replaced_);
}

void PendingFile::Fail() const {
    throw FileError("write", destination_, LastSystemError());
}

bool Files::IsFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool Files::IsFolder(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

bool Files::Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

bool Files::StaysInsideFolder(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) return false;
    const fs::path path(name);
    return path.is_relative() && std::none_of(path.begin(), path.end(), [](auto& part) { return part == ".."; });
}

fs::path Files::TemporaryPathBeside(const fs::path& path) {
    static std::atomic<unsigned> count = 0;
    return path.parent_path() / fmt::format(".twofold-{}-{}.tmp", getpid(), count++);
}

std::string Files::ReadBytes(const fs::path& path, std::uint64_t maxBytes) {
    SourceFile file(path);
    if (file.size() > maxBytes) file.Fail(fmt::format("it is larger than {} bytes", maxBytes));
    return file.Read(file.size());
}

std::string Files::ReadText(const fs::path& path, std::uint64_t maxBytes) {
    std::string text = ReadBytes(path, maxBytes);
    if (text.starts_with(Utf8::BYTE_ORDER_MARK)) text.erase(0, Utf8::BYTE_ORDER_MARK.size());
    return text;
}

void Files::Write(const fs::path& path, std::string_view bytes) {
    PendingFile file(path);
    file.Append(bytes);
    file.Commit();
}

void Files::Copy(const fs::path& from, const fs::path& to) {
    SourceFile source(from);
    PendingFile copy(to);
    for (std::uint64_t done = 0; done < source.size(); done += MEBIBYTE) copy.Append(source.Read(MEBIBYTE));
    copy.Commit();
}

void Files::CreateFolder(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) throw FileError("create", path, error.message());
}

}  // namespace twofold
