/*
 * Writes float samples to a 16-bit PCM WAV file through libsndfile, with sf_close as the deleter
 * that completes the file.
 */
#include "platform/media/WavWriter.h"

#include <fmt/format.h>
#include <sndfile.h>

#include "platform/media/MediaError.h"

namespace twofold {

WavWriter::WavWriter(const std::filesystem::path& path, int channels, int sampleRate) : file_(nullptr, sf_close) {
    SF_INFO info{.samplerate = sampleRate, .channels = channels, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    file_.reset(sf_open(path.c_str(), SFM_WRITE, &info));
    if (!file_) throw MediaError(fmt::format("Cannot write {}: {}", path.string(), sf_strerror(nullptr)));
    // Without clipping, samples beyond full scale would wrap around to the opposite sign.
    sf_command(file_.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
}

void WavWriter::Write(std::span<const float> interleaved) {
    // Counts single values, not frames, and must be a multiple of the channels.
    const sf_count_t count = std::ssize(interleaved);
    if (sf_write_float(file_.get(), interleaved.data(), count) != count) {
        throw MediaError(fmt::format("Cannot write a WAV file: {}", sf_strerror(file_.get())));
    }
}

}  // namespace twofold
