/*
 * Renders a performance to stereo sound and encodes songs as Ogg Vorbis. Each track becomes a stem
 * of notes from the sound font, which is filtered, measured, brought to its level and added to the
 * mix and to the reverb and echo sends. The finished mix is then mastered, either as a seamless
 * loop or as a song that rings out. All stems share one length and start with the same pre-roll,
 * which both ways of mastering have to take off again.
 */
#include "compose/render/Mixdown.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <tuple>

#include <fmt/format.h>

#include "platform/media/VorbisEncoder.h"

namespace twofold::compose {
namespace {

// The attack of a note at time 0 begins before it.
constexpr double PRE_ROLL_SECONDS = 0.1;
// Room for releases, echoes and reverb after the last note. MixInto drops whatever runs past it.
constexpr double TAIL_SECONDS = 5;
// Lengths are rounded to this step, so that notes of nearly equal length share one sample.
constexpr double HELD_STEP_SECONDS = 0.01;
// Must stay below the pre-roll, or a note at time 0 would lose the start of its attack.
constexpr double LONGEST_ANTICIPATION_SECONDS = 0.03;
constexpr double CUT_FADE_SECONDS = 0.025;
constexpr double TRACK_LUFS = -24;
constexpr double CEILING_DB = -4;
constexpr double RUMBLE_HZ = 28;

// `onset` is the frame that Place puts at the start of the note; the frames before it sound
// earlier.
struct Sample {
    Stereo sound;
    std::int64_t onset = 0;
};

Sample SampleOf(const PlayedNote& note, double held, Preset preset, SoundFont& font) {
    Sample sample{font.Play(preset, note.key, note.velocity, held)};
    if (Peak(sample.sound) == 0) {
        throw std::runtime_error(fmt::format("at {:.1f} s, key {} is beyond the range of {} {}", note.start, note.key,
                                             preset.bank == DRUM_BANK ? "kit" : "program", preset.program));
    }
    // An exact note has its attack cut. Others keep theirs and start early by their onset, but by
    // no more than the limit, so a slow swell does not creep far into the notes before it.
    sample.onset = note.exact ? SharpenAttack(sample.sound)
                              : std::min(OnsetOf(sample.sound), Frames(LONGEST_ANTICIPATION_SECONDS));
    return sample;
}

// No player strikes twice alike. The variation depends only on the note, so every rendering is the same.
float Touch(const PlayedNote& note) {
    constexpr double RANGE_DB = 1.6;
    // The product wraps at 32 bits, and its upper half becomes a number from 0 to 1, which gives
    // -0.8 to 0.8 dB.
    const auto hash = static_cast<std::uint32_t>(Frames(note.start) + note.key) * 2654435761u;
    return Gain(((hash >> 16) / 65535.0 - 0.5) * RANGE_DB);
}

void Place(Stereo& stem, const Sample& sample, const PlayedNote& note) {
    // A note at 2 s with its onset 0.02 s into the sample is placed at 2 + 0.1 - 0.02 = 2.08 s of
    // the stem.
    const std::int64_t at = Frames(note.start) + Frames(PRE_ROLL_SECONDS) - sample.onset;
    const std::int64_t cut = sample.onset + Frames(note.cutAfter);
    if (note.cutAfter <= 0 || cut >= std::ssize(sample.sound)) {
        MixInto(stem, sample.sound, at, Vec2(Touch(note)));
        return;
    }
    // A copy, because other notes of the stem may use the same sample at full length. The fade
    // takes at most half of it, so that a very short note keeps some of its body.
    Stereo shortened(sample.sound.begin(), sample.sound.begin() + cut);
    FadeOut(shortened, std::min(Frames(CUT_FADE_SECONDS), cut / 2));
    MixInto(stem, shortened, at, Vec2(Touch(note)));
}

Stereo RenderStem(const Track& track, std::size_t frames, SoundFont& font) {
    Stereo stem(frames);
    std::map<std::tuple<int, int, long, bool>, Sample> samples;
    for (const PlayedNote& note : track.notes) {
        // A note held for 0.237 s counts as 24 steps and plays for 0.24 s. At least one step
        // remains, even for a length that rounds to zero.
        const long steps = std::max(1L, std::lround(note.held / HELD_STEP_SECONDS));
        // The key holds everything about a note that shapes its sample. Start, cut and touch
        // differ from note to note, so Place applies them afterwards. A new field that SampleOf
        // uses for the sound has to join the key.
        const auto [entry, isNew] = samples.try_emplace({note.key, note.velocity, steps, note.exact});
        if (isNew) entry->second = SampleOf(note, steps * HELD_STEP_SECONDS, track.channel.preset, font);
        Place(stem, entry->second, note);
    }
    CutLows(stem, track.channel.lowCutHz);
    CutHighs(stem, track.channel.highCutHz);
    return stem;
}

// Presets differ widely in loudness. Measuring each stem makes a channel's level mean the same for all of them.
Vec2 ChannelGain(const Stereo& stem, const Channel& channel) {
    const double loudness = LoudnessLufs(stem);
    // The loudness of a silent or nearly silent stem is minus infinity, which would turn the gain
    // into infinity.
    if (!std::isfinite(loudness)) throw std::runtime_error("an instrument is too quiet to be measured");
    // The squares of both sides add up to 2, so panning keeps the power: 0 gives 1 and 1, and -1
    // gives 1.41 and 0.
    const Vec2 pan{std::sqrt(1 - channel.pan), std::sqrt(1 + channel.pan)};
    return pan * Gain(TRACK_LUFS + channel.levelDb - loudness);
}

Stereo MixTracks(const Performance& performance, SoundFont& font) {
    const std::size_t frames = Frames(PRE_ROLL_SECONDS + performance.seconds + TAIL_SECONDS);
    Stereo mix(frames);
    Stereo reverbSend(frames);
    Stereo echoSend(frames);
    for (const Track& track : performance.tracks) {
        const Stereo stem = RenderStem(track, frames, font);
        const Vec2 gain = ChannelGain(stem, track.channel);
        MixInto(mix, stem, 0, gain);
        // The sends are taken after level and pan, so a quieter channel also sends less.
        MixInto(reverbSend, stem, 0, gain * static_cast<float>(track.channel.reverb));
        MixInto(echoSend, stem, 0, gain * static_cast<float>(track.channel.echo));
    }
    MixInto(mix, Echoes(std::move(echoSend), performance.room), 0, Vec2(1));
    MixInto(mix, Reverberation(std::move(reverbSend), performance.room), 0, Vec2(1));
    CutLows(mix, RUMBLE_HZ);
    return mix;
}

// Limiting costs a little loudness, which the second pass makes up.
void Master(Stereo& song, double loudnessLufs) {
    for (int pass = 0; pass < 2; ++pass) {
        // Limiting comes last in each pass, so the ceiling holds at the end even if the loudness
        // falls slightly short.
        Scale(song, Gain(loudnessLufs - LoudnessLufs(song)));
        Limit(song, Gain(CEILING_DB));
    }
}

// What rings past the end is heard at the start. The margins let the limiter see across the seam.
Stereo MasterLoop(const Stereo& mix, const Performance& performance) {
    const std::int64_t length = Frames(performance.seconds);
    const std::int64_t margin = Frames(0.5);
    Stereo song(length + 2 * margin);
    // Places time 0 of the mix, which lies behind its pre-roll, exactly at the end of the left
    // margin.
    const std::int64_t origin = margin - Frames(PRE_ROLL_SECONDS);
    // Adds every copy of the mix that can reach into the song. For a loop of 10 s and a mix of
    // 15.1 s the turns run from -3 to 1: turn -1 brings the tail to the start, turn 1 fills the
    // right margin, and MixInto ignores copies that lie wholly outside.
    for (std::int64_t turn = -std::ssize(mix) / length - 2; turn * length < std::ssize(song); ++turn) {
        MixInto(song, mix, origin + turn * length, Vec2(1));
    }
    Master(song, performance.loudnessLufs);
    return Stereo(song.begin() + margin, song.end() - margin);
}

Stereo MasterToSilence(Stereo song, const Performance& performance) {
    constexpr double SILENCE_DB = -54;
    song.erase(song.begin(), song.begin() + Frames(PRE_ROLL_SECONDS));
    Master(song, performance.loudnessLufs);
    // Trimming follows mastering, so the threshold applies to the final level. It never goes below
    // the length of the performance.
    const float silence = Gain(SILENCE_DB);
    while (std::ssize(song) > Frames(performance.seconds) && Magnitude(song.back()) < silence) song.pop_back();
    // Cutting off the pre-roll may leave a step at the first frame; this short fade hides the
    // click.
    FadeIn(song, Frames(0.001));
    FadeOut(song, Frames(0.5));
    return song;
}

}  // namespace

Stereo MixDown(const Performance& performance, SoundFont& font) {
    // An empty mix has no finite loudness, and Master could not scale it.
    if (performance.tracks.empty()) throw std::runtime_error("no instrument plays");
    Stereo mix = MixTracks(performance, font);
    return performance.loops ? MasterLoop(mix, performance) : MasterToSilence(std::move(mix), performance);
}

std::string EncodeSong(const Stereo& song) {
    VorbisEncoder encoder({.channels = 2, .sampleRate = SAMPLE_RATE_HZ, .quality = 0.5f});
    encoder.Write(Interleaved(song));
    return encoder.Finish();
}

}  // namespace twofold::compose
