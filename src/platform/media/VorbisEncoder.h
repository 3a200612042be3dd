// Encodes sound as an Ogg Vorbis file in memory, a piece at a time, so that a task can spread the work over frames.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace twofold {

struct VorbisSettings {
    int channels = 2;
    int sampleRate = 48000;
    float quality = 0.5f;  // Variable bit rate, from -0.1 to 1.
    int serialNumber = 1;
    std::vector<std::pair<std::string, std::string>> tags;
};

class VorbisEncoder {
public:
    // Throws MediaError for settings that Vorbis has no mode for.
    explicit VorbisEncoder(const VorbisSettings& settings);
    ~VorbisEncoder();

    // Takes any number of whole frames.
    void Write(std::span<const float> interleaved);

    // Ends the stream and returns the bytes of the complete file. Nothing may be written afterwards.
    std::string Finish();

private:
    struct Codec;

    void WriteHeaders();
    void DrainPackets();
    void TakePages(bool includePartial);

    std::unique_ptr<Codec> codec_;
    std::string bytes_;
};

}  // namespace twofold
