/*
 * Turns sound files into clips in two ways. DecodeAll reads the whole file before it returns,
 * while DecodeAhead hands out a ProgressiveClip whose samples a background worker fills from the
 * front. Worker and clip share one GrowingSamples, in which an atomic count tells how many samples
 * may be read. BuiltInClips chooses between the two by the stated length and caches the clips by
 * name.
 */
#include "platform/sound/ClipLoading.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <deque>
#include <map>
#include <new>

#include <fmt/format.h>

#include "platform/media/AudioReader.h"
#include "platform/media/MediaError.h"
#include "platform/system/Resources.h"

namespace twofold::ClipLoading {
namespace {

// Bounds the work between two checks for a stop, and between two steps of what the mixer may read.
constexpr int64_t PIECE_FRAMES = 16384;

// Up to this length a built-in clip is a sound: decoded on the spot, so that its first sample is never late.
constexpr double LONGEST_SOUND_SECONDS = 5.0;
constexpr size_t SONGS_KEPT = 3;

AudioClip::Format FormatOf(const AudioReader& reader) {
    return {reader.channels(), reader.sampleRate()};
}

void RequireWithinBounds(const std::filesystem::path& path, const AudioReader& reader, int64_t frames) {
    // Dividing the limit avoids a product that could overflow. Stereo may have 345,600,000 / 2 =
    // 172,800,000 frames.
    if (frames > MAX_SAMPLES / reader.channels()) {
        throw MediaError(fmt::format("Cannot read the sound file {}: it is too long", path.string()));
    }
}

AudioClipPtr DecodeAll(const std::filesystem::path& path, AudioReader& reader, const std::stop_token& stop) {
    // Checked before the reserve below, so that a file's claim cannot ask for more memory than the
    // limit allows.
    RequireWithinBounds(path, reader, reader.frames());
    std::vector<float> samples;
    samples.reserve(std::max<int64_t>(reader.frames(), 0) * reader.channels());
    std::vector<float> piece(PIECE_FRAMES * reader.channels());
    while (const int64_t frames = reader.Read(piece)) {
        if (stop.stop_requested()) return nullptr;
        // Checked again for each piece, because a file may hold more than it states or state
        // nothing.
        RequireWithinBounds(path, reader, std::ssize(samples) / reader.channels() + frames);
        samples.insert(samples.end(), piece.begin(), piece.begin() + frames * reader.channels());
    }
    return AudioClip::FromSamples(path.filename().string(), FormatOf(reader), std::move(samples));
}

// Filled from the front by a worker while the mixer reads what is there.
class GrowingSamples {
public:
    // Zeroed memory from calloc costs nothing until it is touched, where a vector would take a frame's time to fill.
    GrowingSamples(AudioReader reader, int64_t frames)
        : reader_(std::move(reader)),
          size_(frames * reader_.channels()),
          samples_(static_cast<float*>(std::calloc(size_ + 1, sizeof(float))), std::free) {
        if (!samples_) throw std::bad_alloc();
    }

    // Runs on the worker. Each pass decodes straight into the shared memory and then publishes the
    // new count, so readers never see a sample that is still being written.
    void Fill(const std::stop_token& stop) {
        int64_t done = 0;
        while (done < size_ && !stop.stop_requested()) {
            const int64_t wanted = std::min(size_ - done, PIECE_FRAMES * reader_.channels());
            const int64_t frames = reader_.Read(std::span(samples_.get() + done, wanted));
            if (frames == 0) break;
            done += frames * reader_.channels();
            Publish(done);
        }
        // Also reached after a stop or an early end of the file. What was not decoded is still
        // zero and counts as silence; without this, WaitFor could wait forever for samples that
        // never come.
        Publish(size_);
    }

    std::span<const float> ready() const { return std::span(samples_.get(), ready_.load()); }

    void WaitFor(int64_t count) const {
        // The wait ends only when the count differs from `seen`, so a Publish between the load and
        // the wait is not missed.
        for (int64_t seen = ready_; seen < count; seen = ready_) ready_.wait(seen);
    }

private:
    void Publish(int64_t count) {
        ready_ = count;
        ready_.notify_all();
    }

    AudioReader reader_;
    int64_t size_;
    std::unique_ptr<float, void (*)(void*)> samples_;
    std::atomic<int64_t> ready_ = 0;
};

// The worker's lambda holds its own share of the samples, so they live as long as either side
// needs them. `samples_` must stay declared before `decoding_`, which copies it when it is
// constructed.
class ProgressiveClip final : public AudioClip {
public:
    ProgressiveClip(std::string name, AudioReader&& reader, int64_t frames)
        : AudioClip(std::move(name), FormatOf(reader), frames),
          samples_(std::make_shared<GrowingSamples>(std::move(reader), frames)),
          decoding_([samples = samples_](const std::stop_token& stop) { samples->Fill(stop); }) {}

    std::span<const float> Samples() override {
        decoding_.Finish();
        return samples_->ready();
    }

    std::span<const float> Fetch(int64_t first, int64_t count) override {
        const int64_t end = (first + count) * channels();
        // Simulated time can outrun the worker. A real device never waits: it plays silence and stays in time.
        if (BackgroundJobs::deterministic()) samples_->WaitFor(end);
        // A range is given whole or not at all. In stereo, 256 frames from frame 1000 need 2512
        // ready samples; with 2511 the result is empty.
        const std::span<const float> ready = samples_->ready();
        return end <= std::ssize(ready) ? ready.subspan(first * channels(), count * channels())
                                        : std::span<const float>();
    }

private:
    std::shared_ptr<GrowingSamples> samples_;
    BackgroundWork decoding_;
};

AudioClipPtr DecodeAhead(const std::filesystem::path& path, AudioReader reader, int64_t minimumFrames) {
    // A large `minimumFrames` is cut to the limit, while a file that itself claims too much is
    // rejected below.
    const int64_t frames = std::max(reader.frames(), std::min(minimumFrames, MAX_SAMPLES / reader.channels()));
    // Only decoding can tell the length of a file that does not state it.
    if (frames <= 0) return DecodeAll(path, reader, {});
    RequireWithinBounds(path, reader, frames);
    return std::make_shared<ProgressiveClip>(path.filename().string(), std::move(reader), frames);
}

std::optional<std::filesystem::path> FindRendered(std::string_view name) {
    // The name is tried as it stands first, so one with an extension is found directly; without
    // one, .ogg wins over .wav.
    for (const std::string_view extension : {"", ".ogg", ".wav"}) {
        std::filesystem::path path = Resources::RenderedPath(fmt::format("{}{}", name, extension));
        if (std::error_code error; std::filesystem::is_regular_file(path, error)) return path;
    }
    return std::nullopt;
}

class BuiltInClips {
public:
    AudioClipPtr Get(std::string_view name) {
        // An entry does not keep its clip alive. An expired clip is loaded again, and a name
        // without a file is looked up anew at each call.
        std::weak_ptr<AudioClip>& known = byName_[std::string(name)];
        AudioClipPtr clip = known.lock();
        if (!clip) known = clip = Load(name);
        if (clip && clip->length() > LONGEST_SOUND_SECONDS) KeepSong(clip);
        return clip;
    }

private:
    AudioClipPtr Load(std::string_view name) {
        const std::optional<std::filesystem::path> path = FindRendered(name);
        if (!path) return nullptr;
        AudioReader reader(*path);
        // At 44100 Hz the limit is 220,500 frames, and a clip of exactly that length is still a
        // sound. A file that states no length is also decoded on the spot.
        if (static_cast<double>(reader.frames()) > LONGEST_SOUND_SECONDS * reader.sampleRate()) {
            return DecodeAhead(*path, std::move(reader), 0);
        }
        // This reference is never dropped, so a sound is decoded only once.
        return sounds_.emplace_back(DecodeAll(*path, reader, {}));
    }

    // Moves the song to the front, so a fourth one pushes out the song asked for longest ago. That
    // clip lives on while someone else holds it.
    void KeepSong(const AudioClipPtr& song) {
        std::erase(latestSongs_, song);
        latestSongs_.push_front(song);
        if (latestSongs_.size() > SONGS_KEPT) latestSongs_.pop_back();
    }

    std::map<std::string, std::weak_ptr<AudioClip>> byName_;
    std::vector<AudioClipPtr> sounds_;
    std::deque<AudioClipPtr> latestSongs_;
};

}  // namespace

AudioClipPtr Decode(const std::filesystem::path& path, const std::stop_token& stop) {
    AudioReader reader(path);
    return DecodeAll(path, reader, stop);
}

BackgroundJob<AudioClipPtr> DecodeInBackground(std::filesystem::path path) {
    return BackgroundJob<AudioClipPtr>(
        [path = std::move(path)](const std::stop_token& stop) { return Decode(path, stop); });
}

AudioClipPtr OpenProgressively(const std::filesystem::path& path, int64_t minimumFrames) {
    return DecodeAhead(path, AudioReader(path), minimumFrames);
}

AudioClipPtr BuiltIn(std::string_view name) {
    static BuiltInClips clips;
    return clips.Get(name);
}

}  // namespace twofold::ClipLoading
