/*
 * Feeds samples to libvorbis and collects the resulting Ogg pages in `bytes_`. The constructor
 * sets up the encoder and writes the headers; each Write then passes sound through DrainPackets,
 * which turns finished blocks into packets, and TakePages, which appends full pages. Finish marks
 * the end and flushes what is left.
 */
#include "platform/media/VorbisEncoder.h"

#include <algorithm>

#include <fmt/format.h>
#include <vorbis/vorbisenc.h>

#include "platform/media/MediaError.h"

namespace twofold {
namespace {

// The library keeps a piece on the stack while it analyses it.
constexpr size_t PIECE_FRAMES = 1024;

}  // namespace

// The members start zeroed so that the destructor can clear them even if the constructor throws
// before they are all set up. They are cleared in reverse, since block and analysis depend on
// `info`.
struct VorbisEncoder::Codec {
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state analysis{};
    vorbis_block block{};
    ogg_stream_state stream{};

    ~Codec() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&analysis);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
};

VorbisEncoder::VorbisEncoder(const VorbisSettings& settings) : codec_(std::make_unique<Codec>()) {
    vorbis_info_init(&codec_->info);
    if (settings.channels < 1 ||
        vorbis_encode_init_vbr(&codec_->info, settings.channels, settings.sampleRate, settings.quality) != 0 ||
        vorbis_analysis_init(&codec_->analysis, &codec_->info) != 0) {
        throw MediaError(fmt::format("Vorbis cannot encode {} channels at {} Hz with quality {}", settings.channels,
                                     settings.sampleRate, settings.quality));
    }
    vorbis_block_init(&codec_->analysis, &codec_->block);
    ogg_stream_init(&codec_->stream, settings.serialNumber);
    vorbis_comment_init(&codec_->comment);
    for (const auto& [name, value] : settings.tags) {
        vorbis_comment_add_tag(&codec_->comment, name.c_str(), value.c_str());
    }
    WriteHeaders();
}

VorbisEncoder::~VorbisEncoder() = default;

void VorbisEncoder::Write(std::span<const float> interleaved) {
    const size_t channels = codec_->info.channels;
    // 2500 stereo frames go in as pieces of 1024, 1024 and 452. Values left over that do not fill
    // a frame are dropped.
    while (interleaved.size() >= channels) {
        const size_t frames = std::min(interleaved.size() / channels, PIECE_FRAMES);
        float** planes = vorbis_analysis_buffer(&codec_->analysis, static_cast<int>(frames));
        for (size_t channel = 0; channel < channels; ++channel) {
            for (size_t i = 0; i < frames; ++i) planes[channel][i] = interleaved[i * channels + channel];
        }
        vorbis_analysis_wrote(&codec_->analysis, static_cast<int>(frames));
        DrainPackets();
        interleaved = interleaved.subspan(frames * channels);
    }
}

std::string VorbisEncoder::Finish() {
    // A count of 0 means the end of the sound: the library releases its last blocks and marks the
    // final packet as such. The last page is seldom full, so it has to be forced out.
    vorbis_analysis_wrote(&codec_->analysis, 0);
    DrainPackets();
    TakePages(true);
    return std::move(bytes_);
}

void VorbisEncoder::WriteHeaders() {
    ogg_packet identity, comments, codeBooks;
    vorbis_analysis_headerout(&codec_->analysis, &codec_->comment, &identity, &comments, &codeBooks);
    // Decoders expect the headers in exactly this order.
    for (ogg_packet* packet : {&identity, &comments, &codeBooks}) ogg_stream_packetin(&codec_->stream, packet);
    // The format wants the sound to begin on a fresh page.
    TakePages(true);
}

void VorbisEncoder::DrainPackets() {
    while (vorbis_analysis_blockout(&codec_->analysis, &codec_->block) == 1) {
        vorbis_analysis(&codec_->block, nullptr);
        vorbis_bitrate_addblock(&codec_->block);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&codec_->analysis, &packet) == 1) {
            // The packet's data belongs to the encoder and is copied here, before the next block
            // overwrites it.
            ogg_stream_packetin(&codec_->stream, &packet);
            TakePages(false);
        }
    }
}

void VorbisEncoder::TakePages(bool includePartial) {
    // Pageout waits until enough has gathered for a page, which keeps the overhead low; flush
    // gives out whatever there is.
    const auto take = includePartial ? ogg_stream_flush : ogg_stream_pageout;
    ogg_page page;
    while (take(&codec_->stream, &page) != 0) {
        bytes_.append(reinterpret_cast<const char*>(page.header), page.header_len);
        bytes_.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }
}

}  // namespace twofold
