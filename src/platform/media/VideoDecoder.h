// Decodes the pictures of a local MP4, MOV, AVI, WMV or FLV file one after another. Times are seconds from the first.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stop_token>
#include <vector>

#include "platform/math/Math.h"

namespace twofold {

struct VideoInfo {
    double length = 0.0;
    IVec2 size{0};         // As it is meant to be shown.
    IVec2 pictureSize{0};  // Of the decoded pictures, which are scaled to a size that is cheap to draw.
};

class VideoDecoder {
public:
    // Throws MediaError for any other file. A stop request makes reading end early.
    explicit VideoDecoder(const std::filesystem::path& path, std::stop_token stop = {});
    ~VideoDecoder();

    const VideoInfo& info() const { return info_; }

    // Moves on to the next picture; false when there is none. Damaged pictures are passed over.
    bool Advance();

    // The next picture will be the key frame at or before `seconds`.
    void Seek(double seconds);

    // When the current picture gives way to the next; infinity for the last.
    double pictureEnd() const;

    // The current picture as RGBA in rows from the top. `rgba` is made a little longer than the picture.
    bool CopyPicture(std::vector<std::uint8_t>& rgba);

private:
    struct Codec;

    void OpenContainer(const std::filesystem::path& path);
    void OpenStream(const std::filesystem::path& path);
    void Describe(const std::filesystem::path& path);
    void DecodeUpcoming();
    bool FeedPacket();

    std::stop_token stop_;
    std::unique_ptr<Codec> codec_;
    VideoInfo info_;
    bool primed_ = false;
    bool hasUpcoming_ = false;
    double upcomingStart_ = 0.0;
};

}  // namespace twofold
