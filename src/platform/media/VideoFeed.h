// Decodes a video on a worker, a few pictures ahead of the time last asked for. Asking never waits, except on
// simulated time (see BackgroundJobs), where the answer is always the exact picture.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/media/VideoDecoder.h"
#include "platform/system/BackgroundJob.h"

namespace twofold {

class VideoFeed {
public:
    explicit VideoFeed(std::filesystem::path path);

    // Nothing until the file is open. Throws MediaError when it could not be opened.
    std::optional<VideoInfo> PollInfo();

    // The RGBA rows of the picture for `seconds`, valid until the next call; empty when the last one given still holds
    // or the right one is not decoded yet. A jump in time makes the worker seek.
    std::span<const std::uint8_t> PollPicture(double seconds);

    // Gets the first picture ready to be given again.
    void Rewind();

private:
    class Exchange;

    std::shared_ptr<Exchange> exchange_;
    BackgroundWork worker_;
    std::vector<std::uint8_t> picture_;
};

}  // namespace twofold
