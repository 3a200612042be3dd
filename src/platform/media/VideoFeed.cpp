/*
 * Runs a VideoDecoder on a worker thread and passes its pictures to the caller through Exchange,
 * whose state is guarded by one mutex. The worker waits for room in a short queue, decodes without
 * the lock and appends; Take pops pictures until one lasts past the wanted time. A jump in time
 * empties the queue and leaves a seek request for the worker. Pixel buffers circulate between the
 * caller, the queue and a spare list instead of being allocated for each picture.
 */
#include "platform/media/VideoFeed.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <limits>
#include <mutex>

namespace twofold {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr size_t PICTURES_AHEAD = 3;

// Time that moves further than this between two requests has jumped.
constexpr double JUMP_BACK_SECONDS = 0.05;
constexpr double JUMP_AHEAD_SECONDS = 2.0;

// A worker that has fallen behind skips pictures, but shows a late one this often.
constexpr auto LONGEST_SKIPPING = std::chrono::milliseconds(200);

// As the end of the shown picture it makes the next Take accept whatever comes first.
constexpr double BEFORE_ALL = -std::numeric_limits<double>::infinity();

}  // namespace

// What the two threads share. The lock is never held while decoding.
class VideoFeed::Exchange {
public:
    // The body of the worker thread. An exception leaving it would end the program, so it is
    // stored and Info rethrows it on the caller's thread.
    void Work(const std::filesystem::path& path, const std::stop_token& stop) {
        try {
            VideoDecoder decoder(path, stop);
            Change([&] { info_ = decoder.info(); });
            while (WaitForRoom(stop)) DecodeOne(decoder);
        } catch (...) {
            Change([&] { failure_ = std::current_exception(); });
        }
    }

    std::optional<VideoInfo> Info() {
        std::unique_lock lock(mutex_);
        if (BackgroundJobs::deterministic()) changed_.wait(lock, [&] { return info_ || failure_; });
        if (failure_) std::rethrow_exception(failure_);
        return info_;
    }

    // Swaps the picture for `seconds` into `rgba` and returns its size in bytes, or 0.
    size_t Take(double seconds, Bytes& rgba) {
        std::unique_lock lock(mutex_);
        Want(seconds);
        bool taken = false;
        // With 0.10 wanted and pictures ending at 0.04, 0.08 and 0.12, all three are popped and
        // the last stays in `rgba`. Asking for 0.11 next returns 0, as that picture still holds.
        while (shownUntil_ <= wanted_) {
            if (BackgroundJobs::deterministic()) {
                // The worker may be asleep over a full queue or a seek that it has not seen, so it
                // must be woken before this thread waits for it.
                changed_.notify_all();
                changed_.wait(lock, [&] { return !ahead_.empty() || exhausted_ || failure_; });
            }
            if (ahead_.empty()) break;
            shownUntil_ = ahead_.front().end;
            spare_.push_back(std::exchange(rgba, std::move(ahead_.front().rgba)));
            ahead_.pop_front();
            taken = true;
        }
        changed_.notify_all();
        // Leaves out the extra bytes at the end of the buffer. `info_` is set by now, because the
        // worker stores it before it decodes anything.
        return taken ? size_t{4} * info_->pictureSize.x * info_->pictureSize.y : 0;
    }

    void Rewind() {
        Change([&] { JumpTo(0.0); });
    }

private:
    struct Picture {
        double end;
        Bytes rgba;
    };

    template <typename Action>
    void Change(Action action) {
        const std::scoped_lock lock(mutex_);
        action();
        changed_.notify_all();
    }

    // From 5.0, asking for 4.97 keeps 5.0 and asking for 7.0 moves on, while 4.9 and 7.1 are
    // jumps. A loop back to the start is thus a seek.
    void Want(double seconds) {
        if (seconds >= wanted_ - JUMP_BACK_SECONDS && seconds <= wanted_ + JUMP_AHEAD_SECONDS) {
            wanted_ = std::max(wanted_, seconds);
        } else {
            JumpTo(seconds);
        }
    }

    // Must be called with the lock held and be followed by a notification. Clearing `exhausted_`
    // lets a worker that had reached the end run again.
    void JumpTo(double seconds) {
        seekTo_ = wanted_ = seconds;
        shownUntil_ = BEFORE_ALL;
        exhausted_ = false;
        for (Picture& picture : ahead_) spare_.push_back(std::move(picture.rgba));
        ahead_.clear();
    }

    bool WaitForRoom(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, stop, [&] { return !exhausted_ && ahead_.size() < PICTURES_AHEAD; });
        return !stop.stop_requested();
    }

    void DecodeOne(VideoDecoder& decoder) {
        std::unique_lock lock(mutex_);
        // Taken under the same lock as `wanted`, so that both belong to one request. Emptying
        // `seekTo_` lets the code below tell whether another seek has come in since.
        const std::optional<double> seekTo = std::exchange(seekTo_, std::nullopt);
        const double wanted = wanted_;
        Bytes rgba;
        if (!spare_.empty()) {
            rgba = std::move(spare_.back());
            spare_.pop_back();
        }
        lock.unlock();

        if (seekTo) decoder.Seek(*seekTo);
        const bool advanced = AdvanceTo(decoder, wanted);
        const bool copied = advanced && decoder.CopyPicture(rgba);

        // With a new seek pending, `exhausted_` must stay false, or the worker would go to sleep
        // without carrying it out.
        Change([&] {
            // A seek asked for meanwhile makes this picture worthless.
            if (!seekTo_) exhausted_ = !advanced;
            if (copied && !seekTo_) {
                ahead_.push_back({decoder.pictureEnd(), std::move(rgba)});
            } else {
                spare_.push_back(std::move(rgba));
            }
        });
    }

    // Passes over pictures that end too early, such as those between a key frame and the time
    // sought. Once the deadline is past, the picture just reached is accepted even though it is
    // late.
    static bool AdvanceTo(VideoDecoder& decoder, double seconds) {
        const auto deadline = std::chrono::steady_clock::now() + LONGEST_SKIPPING;
        while (decoder.Advance()) {
            if (decoder.pictureEnd() > seconds || std::chrono::steady_clock::now() > deadline) return true;
        }
        return false;
    }

    std::mutex mutex_;
    // The `_any` kind, because it can wait with a stop token.
    std::condition_variable_any changed_;
    std::optional<VideoInfo> info_;
    std::exception_ptr failure_;
    std::deque<Picture> ahead_;
    std::vector<Bytes> spare_;
    std::optional<double> seekTo_;
    double wanted_ = 0.0;
    // The end of the picture that the caller holds; infinity once that is the last one.
    double shownUntil_ = BEFORE_ALL;
    bool exhausted_ = false;
};

// The worker's function holds its own reference to the Exchange, so the shared state exists for as
// long as that function does.
VideoFeed::VideoFeed(std::filesystem::path path)
    : exchange_(std::make_shared<Exchange>()),
      worker_([exchange = exchange_, path = std::move(path)](const std::stop_token& stop) {
          exchange->Work(path, stop);
      }) {}

std::optional<VideoInfo> VideoFeed::PollInfo() {
    return exchange_->Info();
}

std::span<const std::uint8_t> VideoFeed::PollPicture(double seconds) {
    const size_t size = exchange_->Take(seconds, picture_);
    return std::span(picture_).first(size);
}

void VideoFeed::Rewind() {
    exchange_->Rewind();
}

}  // namespace twofold
