/*
 * Brings the output folder in line with a catalogue, using several threads. For each piece Update
 * compares a key with the one stored beside the output, and on a mismatch copies the file from the
 * cache, rendering it into the cache first if need be. RenderAll hands out the pieces through an
 * atomic counter and gathers counts and errors under a mutex. Cleaning up waits until the workers
 * are done.
 */
#include "compose/Renderer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/system/Files.h"
#include "platform/system/Md5.h"

namespace twofold::compose {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::days CACHE_LIFETIME{14};

// Makes a second process wait for a song that the first is rendering.
class FileLock {
public:
    // The lock belongs to the opened file, and each FileLock opens its own, so threads of one
    // process exclude each other too. If opening fails, work goes on without a lock.
    explicit FileLock(const fs::path& file) : descriptor_(open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644)) {
        if (descriptor_ >= 0) flock(descriptor_, LOCK_EX);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() {
        // Closing the descriptor releases the lock.
        if (descriptor_ >= 0) close(descriptor_);
    }

private:
    int descriptor_;
};

// Records what an output was rendered from.
fs::path KeyFile(const fs::path& output) {
    // "Music/Intro.ogg" gets "Music/.Intro.ogg.key".
    return output.parent_path() / ("." + output.filename().string() + ".key");
}

// The access test catches a folder that exists but is read-only. An empty path, which
// UserCacheFolder may return, gives false.
bool CanUseCache(const fs::path& cache) {
    std::error_code error;
    fs::create_directories(cache, error);
    return !error && access(cache.c_str(), W_OK) == 0;
}

// Returns the count to which the piece belongs.
int RenderResult::*Update(const Piece& piece, const RenderOptions& options, SoundFont& font) {
    // With the renderer's digest in the key, a changed renderer makes every stored key stale. File
    // names are left out, so pieces with equal fingerprints share an entry.
    const std::string key = Md5Hex(TWOFOLD_RENDERER_DIGEST + piece.fingerprint);
    const fs::path output = options.output / piece.file;
    const fs::path keyFile = KeyFile(output);
    if (Files::IsFile(output) && Files::IsFile(keyFile) && Files::ReadBytes(keyFile) == key) {
        return &RenderResult::upToDate;
    }
    Files::CreateFolder(output.parent_path());
    // The old key goes before the output is touched and the new one is written last. A run that
    // fails in between leaves no key, so the next run does the piece again.
    fs::remove(keyFile);

    bool cached = false;
    if (CanUseCache(options.cache)) {
        const fs::path entry = options.cache / key;
        // Taken before looking for the entry, so that whoever had to wait then finds it finished.
        const FileLock lock(options.cache / (key + ".lock"));
        cached = Files::IsFile(entry);
        if (!cached) piece.render(entry, font);
        // Renewing the time on every use means that PruneCache measures age from the last use, not
        // from the rendering.
        fs::last_write_time(entry, fs::file_time_type::clock::now());
        Files::Copy(entry, output);
    } else {
        piece.render(output, font);
    }
    Files::Write(keyFile, key);
    return cached ? &RenderResult::fromCache : &RenderResult::rendered;
}

void RemoveLeftovers(const Catalogue& catalogue, const fs::path& output) {
    std::error_code error;
    // The listing is completed before anything is removed, as removal during iteration may or may
    // not show up in it.
    for (const fs::path& file : std::vector<fs::path>(fs::recursive_directory_iterator(output, error), {})) {
        const std::string name = file.lexically_relative(output).string();
        // A file without a key beside it was not recorded by Update and stays.
        if (Files::IsFile(KeyFile(file)) && std::ranges::count(catalogue.pieces, name, &Piece::file) == 0) {
            fs::remove(file, error);
            fs::remove(KeyFile(file), error);
        }
    }
}

// Only files that are named like entries are touched, whatever folder was given.
void PruneCache(const fs::path& cache) {
    const auto limit = fs::file_time_type::clock::now() - CACHE_LIFETIME;
    std::error_code error;
    for (const fs::path& file : std::vector<fs::path>(fs::directory_iterator(cache, error), {})) {
        const std::string stem = file.stem().string();
        const bool isEntry = stem.size() == 32 && stem.find_first_not_of("0123456789abcdef") == std::string::npos;
        if (isEntry && fs::last_write_time(file, error) < limit) fs::remove(file, error);
    }
}

}  // namespace

RenderResult RenderAll(const Catalogue& catalogue, const RenderOptions& options) {
    RenderResult result{.errors = catalogue.errors};
    SoundFont font(SoundFontFile());
    std::mutex resultMutex;
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // Each index goes to exactly one worker, and a worker stops at the first index past the
        // end.
        for (std::size_t index = next++; index < catalogue.pieces.size(); index = next++) {
            const Piece& piece = catalogue.pieces[index];
            try {
                const auto count = Update(piece, options, font);
                const std::scoped_lock lock(resultMutex);
                ++(result.*count);
            } catch (const std::exception& error) {
                const std::scoped_lock lock(resultMutex);
                result.errors.push_back(piece.file + ": " + error.what());
            }
        }
    };
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < std::max(1u, options.threads); ++i) workers.emplace_back(work);
    // Destroying a jthread joins it, so from here on the result is read without the mutex.
    workers.clear();

    // A faulty source file leaves its pieces out of the catalogue, and their outputs would look
    // like leftovers.
    if (catalogue.errors.empty()) RemoveLeftovers(catalogue, options.output);
    if (result.rendered > 0) PruneCache(options.cache);
    return result;
}

fs::path UserCacheFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    if (cache && *cache == '/') return fs::path(cache) / "twofold-orbit/rendered";
    return home && *home == '/' ? fs::path(home) / ".cache/twofold-orbit/rendered" : fs::path();
}

fs::path SoundFontFile() {
    return TWOFOLD_SOUND_FONT;
}

}  // namespace twofold::compose
