/*
 * The signal processing that rendering builds on: filters, fades, mixing, loudness, reverb, echoes
 * and a limiter. Most functions change a stereo buffer in place, frame by frame, and keep its
 * length, so a caller who wants to hear a tail must leave silent frames for it at the end. The
 * reverb and the echoes run on delay lines that are read before they are pushed, and they return
 * only the effect, which the caller mixes with the dry sound.
 */
#include "compose/render/Signal.h"

#include <algorithm>
#include <array>
#include <memory>
#include <numbers>

#include <ebur128.h>

#include "platform/media/AudioReader.h"
#include "platform/media/MediaError.h"

namespace twofold::compose {
namespace {

// Keeps feedback paths from decaying into denormal numbers, which are very slow.
constexpr float NOISE_FLOOR = 1e-18f;

// A second-order filter with its corner at `hertz`, where the level is 3 dB down. Zero or less
// leaves the sound alone. The state is kept in doubles, since rounding errors grow at low corners
// such as 28 Hz.
void Butterworth(Stereo& sound, double hertz, bool passHighs) {
    if (hertz <= 0) return;
    const double omega = 2 * std::numbers::pi * hertz / SAMPLE_RATE_HZ;
    const double alpha = std::sin(omega) / std::numbers::sqrt2;
    const double outer = (passHighs ? 1 + std::cos(omega) : 1 - std::cos(omega)) / 2 / (1 + alpha);
    const double middle = (passHighs ? -2 : 2) * outer;
    const double feedback1 = -2 * std::cos(omega) / (1 + alpha);
    const double feedback2 = (1 - alpha) / (1 + alpha);
    glm::dvec2 state1{0};
    glm::dvec2 state2{0};
    for (Vec2& frame : sound) {
        const glm::dvec2 in = frame + NOISE_FLOOR;
        const glm::dvec2 out = outer * in + state1;
        // Needs the old state2, so it must come before the next line.
        state1 = middle * in - feedback1 * out + state2;
        state2 = outer * in - feedback2 * out;
        frame = out;
    }
}

double Energy(const Stereo& sound) {
    double sum = 0;
    for (const Vec2 frame : sound) sum += glm::dot(glm::dvec2(frame), glm::dvec2(frame));
    return sum;
}

// A ring buffer in which oldest() is the sample pushed as many pushes ago as the line has frames.
// Reading before pushing gives exactly that delay; pushing first would overwrite the sample. It
// needs at least one frame.
class DelayLine {
public:
    explicit DelayLine(std::size_t frames = 1) : samples_(frames) {}

    float oldest() const { return samples_[position_]; }
    void Push(float sample) {
        samples_[position_] = sample;
        if (++position_ == samples_.size()) position_ = 0;
    }

private:
    std::vector<float> samples_;
    std::size_t position_ = 0;
};

// Smears attacks, so that the first reflections are not heard one by one.
void Diffuse(Stereo& sound) {
    // The two sides use different lengths, so their reflections do not coincide and the reverb
    // sounds wide.
    constexpr std::array<std::array<int, 4>, 2> LENGTHS{{{229, 173, 613, 449}, {241, 163, 587, 467}}};
    constexpr float FEEDBACK = 0.62f;
    for (int side = 0; side < 2; ++side) {
        for (const int length : LENGTHS[side]) {
            DelayLine line(length);
            for (Vec2& frame : sound) {
                const float stored = frame[side] + FEEDBACK * line.oldest() + NOISE_FLOOR;
                // Subtracting the stored sample makes this an all-pass filter: it spreads sound in
                // time but leaves the level of each frequency as it was.
                frame[side] = line.oldest() - FEEDBACK * stored;
                line.Push(stored);
            }
        }
    }
}

// Hadamard needs a power of two, and its final factor fits only 8.
constexpr int LINES = 8;

// Feeds every line into every other without gain or loss.
void Hadamard(std::array<float, LINES>& values) {
    for (int stride = 1; stride < LINES; stride *= 2) {
        for (int i = 0; i < LINES; ++i) {
            // Each pair is handled once, from its lower index.
            if (i & stride) continue;
            const float difference = values[i] - values[i + stride];
            values[i] += values[i + stride];
            values[i + stride] = difference;
        }
    }
    // The factor is 1 / sqrt(8), about 0.354. A single 1 among zeros becomes eight values of that
    // size, whose squares again add up to 1.
    for (float& value : values) value *= std::numbers::sqrt2_v<float> / 4;
}

}  // namespace

// A view, not a copy: it is valid only as long as `sound` lives and is not resized.
std::span<const float> Interleaved(const Stereo& sound) {
    static_assert(sizeof(Vec2) == 2 * sizeof(float));
    return {reinterpret_cast<const float*>(sound.data()), sound.size() * 2};
}

Stereo Decode(const std::filesystem::path& file) {
    AudioReader reader(file);
    if (reader.sampleRate() != SAMPLE_RATE_HZ || reader.frames() < 0) throw MediaError(file.string() + " is not ours");
    const int channels = reader.channels();
    std::vector<float> samples(reader.frames() * channels);
    Stereo sound(reader.Read(samples));
    // Takes the first and the last channel of each frame, which for mono are the same sample.
    for (std::size_t i = 0; i < sound.size(); ++i) sound[i] = {samples[i * channels], samples[(i + 1) * channels - 1]};
    return sound;
}

float Peak(std::span<const Vec2> sound) {
    float peak = 0;
    for (const Vec2 frame : sound) peak = std::max(peak, Magnitude(frame));
    return peak;
}

double LoudnessLufs(const Stereo& sound) {
    // The library wants the address of the pointer, so its function cannot serve as the deleter
    // directly.
    const auto destroy = [](ebur128_state* state) { ebur128_destroy(&state); };
    const std::unique_ptr<ebur128_state, decltype(destroy)> meter(ebur128_init(2, SAMPLE_RATE_HZ, EBUR128_MODE_I));
    double loudness = 0;
    if (!meter || ebur128_add_frames_float(meter.get(), Interleaved(sound).data(), sound.size()) != EBUR128_SUCCESS ||
        ebur128_loudness_global(meter.get(), &loudness) != EBUR128_SUCCESS) {
        throw std::runtime_error("the loudness meter failed");
    }
    // Silence is no error here but gives minus infinity, which callers must expect.
    return loudness;
}

void Scale(Stereo& sound, float gain) {
    for (Vec2& frame : sound) frame *= gain;
}

void MixInto(Stereo& bus, std::span<const Vec2> sound, std::int64_t at, Vec2 gain) {
    // `at` may be negative or past the end; only the overlap is mixed. With a bus of 100 frames
    // and a sound of 50, at = -10 mixes frames 10 to 49 and at = 80 mixes frames 0 to 19.
    const std::int64_t end = std::min<std::int64_t>(std::ssize(sound), std::ssize(bus) - at);
    for (std::int64_t i = std::max<std::int64_t>(0, -at); i < end; ++i) bus[at + i] += sound[i] * gain;
}

void FadeIn(Stereo& sound, std::int64_t frames) {
    frames = std::min<std::int64_t>(frames, std::ssize(sound));
    // Three frames get 0.25, 0.5 and 0.75, so neither a zero nor a repeated 1 flattens the ramp.
    for (std::int64_t i = 0; i < frames; ++i) sound[i] *= static_cast<float>(i + 1) / (frames + 1);
}

void FadeOut(Stereo& sound, std::int64_t frames) {
    frames = std::min<std::int64_t>(frames, std::ssize(sound));
    // Counts from the end, so the very last frame becomes zero.
    for (std::int64_t i = 0; i < frames; ++i) sound.rbegin()[i] *= static_cast<float>(i) / frames;
}

void CutLows(Stereo& sound, double hertz) {
    Butterworth(sound, hertz, true);
}

void CutHighs(Stereo& sound, double hertz) {
    Butterworth(sound, hertz, false);
}

Stereo Reverberation(Stereo send, const Room& room) {
    constexpr std::array<int, LINES> LENGTHS{1433, 1777, 2143, 2473, 2897, 3299, 3739, 4211};
    constexpr double MUD_HZ = 180;
    // Measured before the filters, as the target for the scaling at the end.
    const double energy = Energy(send);
    CutLows(send, MUD_HZ);
    Diffuse(send);

    std::array<DelayLine, LINES> lines;
    std::array<float, LINES> gains{};
    for (int i = 0; i < LINES; ++i) {
        lines[i] = DelayLine(LENGTHS[i]);
        // Longer lines lose more per pass, so that all fade at one rate. A line a tenth as long as
        // the decay time loses 6 dB per pass, and 60 dB after ten.
        gains[i] = Gain(-60.0 * LENGTHS[i] / Frames(room.decaySeconds));
    }
    const auto damping = static_cast<float>(1 - std::exp(-2 * std::numbers::pi * room.brightnessHz / SAMPLE_RATE_HZ));
    std::array<float, LINES> damped{};
    for (Vec2& frame : send) {
        // A low-pass inside the loop: each pass dulls the sound further, so high notes die away
        // sooner than low ones.
        for (int i = 0; i < LINES; ++i) damped[i] += (lines[i].oldest() * gains[i] - damped[i]) * damping;
        // A copy, because `damped` is the memory of the low-pass filters and must not be mixed.
        std::array<float, LINES> mixed = damped;
        Hadamard(mixed);
        // Even lines take the left side and odd ones the right. The input has to be read here,
        // before the next line replaces it with the output.
        for (int i = 0; i < LINES; ++i) lines[i].Push(mixed[i] + frame[i % 2] + NOISE_FLOOR);
        frame = {damped[0] - damped[3] + damped[4] - damped[7], damped[1] - damped[2] + damped[5] - damped[6]};
    }
    // Brings the reverb to the energy of what was sent, whatever the decay and brightness. A
    // silent send gives zero, not the amplified noise floor.
    Scale(send, energy > 0 ? static_cast<float>(std::sqrt(energy / Energy(send))) : 0);
    return send;
}

Stereo Echoes(Stereo send, const Room& room) {
    CutLows(send, 300);
    CutHighs(send, 3500);
    DelayLine left(Frames(room.echoSeconds));
    DelayLine right(Frames(room.echoSeconds));
    const auto feedback = static_cast<float>(room.echoFeedback);
    for (Vec2& frame : send) {
        const Vec2 heard{left.oldest(), right.oldest()};
        // Only the left line takes the input, and each line feeds the other. With 0.375 s and
        // feedback 0.35, a click is heard on the left after 0.375 s, on the right after 0.75 s at
        // 0.35, and on the left again after 1.125 s at 0.12.
        left.Push((frame.x + frame.y) / 2 + heard.y * feedback + NOISE_FLOOR);
        right.Push(heard.x * feedback);
        frame = heard;
    }
    return send;
}

void Limit(Stereo& sound, float ceiling) {
    constexpr float ATTACK_PER_FRAME = 1 / (0.006f * SAMPLE_RATE_HZ);
    constexpr float RELEASE_PER_FRAME = 1 / (0.08f * SAMPLE_RATE_HZ);
    // The extra last entry lets the backward pass start without a special case.
    std::vector<float> allowed(sound.size() + 1, 1);
    for (std::size_t i = sound.size(); i-- > 0;) {
        // Going backwards spreads each reduction to the frames before the peak, so the gain is
        // already down when it arrives. If a peak allows 0.5, the limit 3 ms earlier is back at 1.
        // Frames below the ceiling give 1 and are never boosted.
        allowed[i] = std::min(ceiling / std::max(Magnitude(sound[i]), ceiling), allowed[i + 1] + ATTACK_PER_FRAME);
    }
    float gain = 1;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        // The gain recovers slowly towards 1 but never exceeds what the frame allows, so no frame
        // passes the ceiling.
        gain = std::min(allowed[i], gain + (1 - gain) * RELEASE_PER_FRAME);
        sound[i] *= gain;
    }
}

}  // namespace twofold::compose
