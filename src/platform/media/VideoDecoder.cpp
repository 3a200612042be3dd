/*
 * Opens a local video through FFmpeg and turns its compressed pictures into RGBA one at a time.
 * The constructor opens the container, then the decoder, then works out length and sizes, and
 * throws at the first step that fails. After that Advance moves a picture from `upcoming` to
 * `current` and decodes the next one, pulling packets through DecodeUpcoming and FeedPacket, while
 * CopyPicture scales the current one. Seek moves the file position and drops what is buffered,
 * leaving the decoding to the next Advance.
 */
#include "platform/media/VideoDecoder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <utility>

#include <fmt/format.h>

#include "platform/media/MediaError.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace twofold {
namespace {

// Playlists and the like, which name other files or addresses, are formats too. They are not on this list.
constexpr const char* CONTAINERS = "mov,avi,asf,flv";
constexpr int64_t MAX_CODED_PIXELS = int64_t{8192} * 4320;
constexpr double MAX_LENGTH_SECONDS = 24 * 3600.0;
constexpr double LARGEST_PICTURE_PIXELS = 1920 * 1080;
constexpr double LONGEST_PICTURE_SIDE_PIXELS = 2048;
constexpr int DECODER_THREADS = 3;
constexpr double USUAL_FRAMES_PER_SECOND = 30.0;

// The scaler writes whole vectors: rows must be a multiple of one long, and it may run past the last.
constexpr int ROW_ALIGNMENT_PIXELS = 16;
constexpr size_t SCALER_OVERRUN_BYTES = 64;

[[noreturn]] void Refuse(const std::filesystem::path& path, std::string_view reason) {
    throw MediaError(fmt::format("Cannot play the video {}: {}", path.string(), reason));
}

// Shrinks to fit both the area and the side limit, never enlarges, then rounds the width up to
// whole vectors. 3840x2160 is halved to 1920x1080; 854x480 keeps its scale but becomes 864 wide.
// The lower bound of 1 keeps a very flat picture from rounding to no rows.
IVec2 PictureSizeFor(IVec2 size) {
    const double scale = std::min({1.0, std::sqrt(LARGEST_PICTURE_PIXELS / size.x / size.y),
                                   LONGEST_PICTURE_SIDE_PIXELS / std::max(size.x, size.y)});
    const IVec2 scaled = glm::max(IVec2(glm::round(glm::dvec2(size) * scale)), IVec2(1));
    return {(scaled.x + ROW_ALIGNMENT_PIXELS - 1) / ROW_ALIGNMENT_PIXELS * ROW_ALIGNMENT_PIXELS, scaled.y};
}

void UseColorsOf(const AVFrame& frame, SwsContext* scaler) {
    constexpr int HIGH_DEFINITION_ROWS = 720;
    constexpr int UNCHANGED = 1 << 16;
    int space = frame.colorspace;
    // Files often leave the colour matrix out, so it is chosen by height: 720 rows and up get
    // BT.709, fewer get BT.601.
    if (space == AVCOL_SPC_UNSPECIFIED) space = frame.height >= HIGH_DEFINITION_ROWS ? SWS_CS_ITU709 : SWS_CS_ITU601;
    const int* weights = sws_getCoefficients(space);
    // The output is full range whatever the input is. Contrast and saturation are 16.16 fixed
    // point, so 1 << 16 is a factor of one.
    sws_setColorspaceDetails(scaler, weights, frame.color_range == AVCOL_RANGE_JPEG, weights, 1, 0, UNCHANGED,
                             UNCHANGED);
}

}  // namespace

struct VideoDecoder::Codec {
    AVFormatContext* container = nullptr;
    AVStream* stream = nullptr;
    AVCodecContext* decoder = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* current = av_frame_alloc();
    AVFrame* upcoming = av_frame_alloc();

    // Also runs when the VideoDecoder constructor throws halfway, so each of these calls must
    // accept a pointer that is still null. `stream` is not freed here because it belongs to the
    // container.
    ~Codec() {
        av_frame_free(&upcoming);
        av_frame_free(&current);
        av_packet_free(&packet);
        sws_freeContext(scaler);
        avcodec_free_context(&decoder);
        avformat_close_input(&container);
    }

    // Ticks are counted in doubles: those of a damaged file can overflow any integer.
    double firstTick() const {
        return stream->start_time == AV_NOPTS_VALUE ? 0.0 : static_cast<double>(stream->start_time);
    }
    double secondsPerTick() const { return av_q2d(stream->time_base); }
};

VideoDecoder::VideoDecoder(const std::filesystem::path& path, std::stop_token stop)
    : stop_(std::move(stop)), codec_(std::make_unique<Codec>()) {
    static std::once_flag silenced;
    std::call_once(silenced, av_log_set_level, AV_LOG_QUIET);

    OpenContainer(path);
    OpenStream(path);
    Describe(path);
}

// Defined here because Codec is incomplete in the header. `stop_` is declared before `codec_` and
// so outlives it, which matters because the container holds its address until it is closed.
VideoDecoder::~VideoDecoder() = default;

void VideoDecoder::OpenContainer(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) Refuse(path, "it is not a file");

    // A reference to the member, because avformat_open_input frees the context and nulls the
    // pointer when it fails; a local copy would leave the destructor a dangling one.
    AVFormatContext*& container = codec_->container;
    container = avformat_alloc_context();
    // FFmpeg polls this during blocking reads, and a nonzero answer makes them fail. It keeps the
    // address of `stop_`, so the decoder must stay where it was built.
    container->interrupt_callback = {
        [](void* stop) -> int { return static_cast<std::stop_token*>(stop)->stop_requested(); }, &stop_};
    // The context frees both lists itself, so they have to be allocated by FFmpeg.
    container->format_whitelist = av_strdup(CONTAINERS);
    container->protocol_whitelist = av_strdup("file");

    // The explicit prefix stops a file name that contains a colon from being read as a protocol.
    const std::string address = "file:" + std::filesystem::absolute(path).string();
    if (avformat_open_input(&container, address.c_str(), nullptr, nullptr) < 0) {
        Refuse(path, "it is not a readable MP4, MOV, AVI, WMV or FLV file");
    }

    // Looking into the streams decodes a little of each, so the bound on pictures is needed here already.
    std::vector<AVDictionary*> options(container->nb_streams);
    for (AVDictionary*& bounds : options) av_dict_set_int(&bounds, "max_pixels", MAX_CODED_PIXELS, 0);
    const int status = avformat_find_stream_info(container, options.empty() ? nullptr : options.data());
    // Freed before the status is looked at, because Refuse throws.
    for (AVDictionary*& bounds : options) av_dict_free(&bounds);
    if (status < 0) Refuse(path, "it is damaged");
}

void VideoDecoder::OpenStream(const std::filesystem::path& path) {
    const AVCodec* kind = nullptr;
    // Passing `kind` makes this fail too when there is a video stream but no decoder for it.
    const int index = av_find_best_stream(codec_->container, AVMEDIA_TYPE_VIDEO, -1, -1, &kind, 0);
    if (index < 0) Refuse(path, "it has no pictures of a known kind");
    codec_->stream = codec_->container->streams[index];

    AVCodecContext* decoder = codec_->decoder = avcodec_alloc_context3(kind);
    decoder->max_pixels = MAX_CODED_PIXELS;
    decoder->thread_count = DECODER_THREADS;
    if (avcodec_parameters_to_context(decoder, codec_->stream->codecpar) < 0 ||
        avcodec_open2(decoder, kind, nullptr) < 0 || decoder->width < 1 || decoder->height < 1) {
        Refuse(path, "its pictures are damaged or too large");
    }
}

void VideoDecoder::Describe(const std::filesystem::path& path) {
    AVStream* stream = codec_->stream;
    // A missing stream duration is negative, so the container's, in microseconds, steps in. 900000
    // ticks of 1/90000 s give 10 s. The check below is written as a negation so that NaN is
    // refused as well.
    info_.length = stream->duration > 0 ? static_cast<double>(stream->duration) * codec_->secondsPerTick()
                                        : static_cast<double>(codec_->container->duration) / AV_TIME_BASE;
    if (!(info_.length > 0.0 && info_.length <= MAX_LENGTH_SECONDS)) Refuse(path, "it has no sensible length");

    const IVec2 coded(codec_->decoder->width, codec_->decoder->height);
    const double pixelAspect = av_q2d(av_guess_sample_aspect_ratio(codec_->container, stream, nullptr));
    // An unknown aspect comes as 0 and counts as square, like an implausible one. 1440 coded
    // columns with an aspect of 4:3 are shown 1920 wide. The decoded pictures keep the coded
    // shape, so whoever draws them has to stretch them to `size`.
    const bool stretched = pixelAspect > 0.25 && pixelAspect < 4.0;
    info_.size = {stretched ? static_cast<int>(std::ceil(coded.x * pixelAspect)) : coded.x, coded.y};
    info_.pictureSize = PictureSizeFor(coded);
}

bool VideoDecoder::Advance() {
    // The first call, and the first after a Seek, decodes two pictures: the one that becomes
    // current and the one that tells its end.
    if (!std::exchange(primed_, true)) DecodeUpcoming();
    if (!hasUpcoming_) return false;
    std::swap(codec_->current, codec_->upcoming);
    DecodeUpcoming();
    return true;
}

void VideoDecoder::Seek(double seconds) {
    constexpr double FARTHEST_TICK = 1e18;
    const auto seekTo = [&](double tick) {
        // Converting a double beyond the range of int64_t is undefined, hence the clamp well
        // inside it. Seeking to 10 s with 1/90000 s ticks and a first tick of 1800 asks for tick
        // 901800.
        const auto bounded = static_cast<int64_t>(std::clamp(tick, -FARTHEST_TICK, FARTHEST_TICK));
        return av_seek_frame(codec_->container, codec_->stream->index, bounded, AVSEEK_FLAG_BACKWARD) >= 0;
    };
    if (!seekTo(codec_->firstTick() + seconds / codec_->secondsPerTick())) seekTo(codec_->firstTick());
    // Without this, pictures from before the seek would still come out, and a decoder that had
    // reached its end would take no more packets.
    avcodec_flush_buffers(codec_->decoder);
    // The base from which DecodeUpcoming counts on if the next picture has no timestamp.
    upcomingStart_ = seconds;
    primed_ = false;
}

double VideoDecoder::pictureEnd() const {
    return hasUpcoming_ ? upcomingStart_ : std::numeric_limits<double>::infinity();
}

bool VideoDecoder::CopyPicture(std::vector<std::uint8_t>& rgba) {
    // Advance must have returned true first: a fresh frame has neither size nor format.
    const AVFrame& frame = *codec_->current;
    const IVec2 size = info_.pictureSize;
    // Asked for on each copy because size or format may change within a stream. The old scaler is
    // reused if it still fits and freed if not, so the result must replace the member even when it
    // is null.
    codec_->scaler =
        sws_getCachedContext(codec_->scaler, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                             size.x, size.y, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!codec_->scaler) return false;
    UseColorsOf(frame, codec_->scaler);

    const int strides[4] = {size.x * 4};
    // 1920x1080 takes 8294400 bytes of picture and 64 more for the overrun.
    rgba.resize(static_cast<size_t>(strides[0]) * size.y + SCALER_OVERRUN_BYTES);
    std::uint8_t* const planes[4] = {rgba.data()};
    return sws_scale(codec_->scaler, frame.data, frame.linesize, 0, frame.height, planes, strides) > 0;
}

// One picture is always decoded ahead, because only the next picture tells how long this one lasts.
void VideoDecoder::DecodeUpcoming() {
    hasUpcoming_ = false;
    while (!stop_.stop_requested()) {
        // Both "needs more input" and a decoding error lead to another packet, which is how
        // damaged pictures are passed over. At the end of the file the pictures still inside the
        // decoder come out here before AVERROR_EOF.
        const int status = avcodec_receive_frame(codec_->decoder, codec_->upcoming);
        hasUpcoming_ = status == 0;
        if (hasUpcoming_ || status == AVERROR_EOF || !FeedPacket()) break;
    }
    if (!hasUpcoming_) return;

    const int64_t tick = codec_->upcoming->best_effort_timestamp;
    if (tick != AV_NOPTS_VALUE) {
        // Tick 4800 with a first tick of 1800 and 1/90000 s ticks starts at 0.033 s.
        upcomingStart_ = (static_cast<double>(tick) - codec_->firstTick()) * codec_->secondsPerTick();
    } else {
        const double rate = av_q2d(codec_->stream->avg_frame_rate);
        upcomingStart_ += 1.0 / (rate > 0.0 ? rate : USUAL_FRAMES_PER_SECOND);
    }
}

// False once the file has ended and the decoder has been told so.
bool VideoDecoder::FeedPacket() {
    AVPacket* packet = codec_->packet;
    // A null packet tells the decoder to hand out what it holds. Sending it a second time fails,
    // which ends the loop in DecodeUpcoming. A read error or a stop request counts as the end too.
    if (av_read_frame(codec_->container, packet) < 0) return avcodec_send_packet(codec_->decoder, nullptr) == 0;
    // An empty packet would be taken for the end of the stream. The result is ignored, so a packet
    // that the decoder rejects is skipped.
    if (packet->stream_index == codec_->stream->index && packet->size > 0) avcodec_send_packet(codec_->decoder, packet);
    av_packet_unref(packet);
    return true;
}

}  // namespace twofold
