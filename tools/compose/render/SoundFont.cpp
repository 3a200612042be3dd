/*
 * Renders single notes with FluidSynth into stereo buffers and trims their starts. Each preset
 * gets one Player on first use, whose long-lived synth keeps the samples loaded. For a note, the
 * player makes a fresh synth that borrows the preset, then renders a held and a released stretch,
 * each ending early once the sound has died away.
 */
#include "compose/render/SoundFont.h"

#include <algorithm>
#include <stdexcept>

#include <fluidsynth.h>
#include <fmt/format.h>

namespace twofold::compose {
namespace {

constexpr int BLOCK_FRAMES = 256;
constexpr double LONGEST_RELEASE_SECONDS = 3;
constexpr float INAUDIBLE = 0.0005f;  // of the note's peak
// Sixteen blocks of 256 frames are 4096 frames, about 85 ms at 48 kHz.
constexpr int QUIET_BLOCKS = 16;

using Settings = std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)>;
using Synth = std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)>;

Settings DrySettings(bool loadsOnDemand) {
    Settings settings(new_fluid_settings(), delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", SAMPLE_RATE_HZ);
    fluid_settings_setnum(settings.get(), "synth.gain", 1);
    fluid_settings_setint(settings.get(), "synth.reverb.active", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings.get(), "synth.polyphony", 16);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", loadsOnDemand);
    return settings;
}

Synth NewSynth(const Settings& settings) {
    Synth synth(new_fluid_synth(settings.get()), delete_fluid_synth);
    if (!synth) throw std::runtime_error("cannot make a synthesiser");
    return synth;
}

// Appends to `note` in whole blocks, so 0.01 s (480 frames) becomes 512. The peak starts from what
// the buffer already holds, which judges a release against the held part. In silence before the
// first sound, level and peak are both 0 and the strict comparison keeps the count at 0, so a late
// start does not end the note.
void RenderWhileAudible(const Synth& synth, Stereo& note, double seconds) {
    float peak = Peak(note);
    int quietBlocks = 0;
    for (std::int64_t done = 0; done < Frames(seconds) && quietBlocks < QUIET_BLOCKS; done += BLOCK_FRAMES) {
        note.resize(note.size() + BLOCK_FRAMES);
        const std::span<Vec2> block = std::span(note).last(BLOCK_FRAMES);
        // Left and right go to the same buffer at offsets 0 and 1 with a stride of 2, which relies
        // on Vec2 being two adjacent floats.
        fluid_synth_write_float(synth.get(), BLOCK_FRAMES, block.data(), 0, 2, block.data(), 1, 2);
        const float level = Peak(block);
        peak = std::max(peak, level);
        quietBlocks = level < peak * INAUDIBLE ? quietBlocks + 1 : 0;
    }
}

}  // namespace

class SoundFont::Player {
public:
    Player(const std::filesystem::path& file, Preset preset) {
        const int font = fluid_synth_sfload(holder_.get(), file.c_str(), 0);
        if (font == FLUID_FAILED) throw std::runtime_error(fmt::format("cannot load {}", file.string()));
        if (fluid_synth_program_select(holder_.get(), 0, font, preset.bank, preset.program) != FLUID_OK) {
            throw std::runtime_error(
                fmt::format("the sound font has no program {} in bank {}", preset.program, preset.bank));
        }
    }

    // A synthesiser's earlier notes show in its later ones. With a new one for each note, a song does not depend on
    // which others were rendered beside it.
    Stereo Play(int key, int velocity, double heldSeconds) {
        constexpr unsigned NOTE_ID = 1;
        // Held for the whole rendering: notes of one preset wait for each other, while other
        // presets have their own lock.
        const std::scoped_lock lock(mutex_);
        const Synth synth = NewSynth(noteSettings_);
        Stereo note;
        fluid_synth_start(synth.get(), NOTE_ID, fluid_synth_get_channel_preset(holder_.get(), 0), 0, 0, key, velocity);
        RenderWhileAudible(synth, note, heldSeconds);
        fluid_synth_stop(synth.get(), NOTE_ID);
        RenderWhileAudible(synth, note, LONGEST_RELEASE_SECONDS);
        // These 1024 frames, about 21 ms, smooth the end of a note that still sounds when the
        // release time runs out.
        FadeOut(note, QUIET_BLOCKS * BLOCK_FRAMES / 4);
        return note;
    }

private:
    std::mutex mutex_;
    Settings noteSettings_ = DrySettings(false);
    // Declared before the synth made from it, and so destroyed after it.
    Settings holderSettings_ = DrySettings(true);
    Synth holder_ = NewSynth(holderSettings_);  // only keeps the preset's samples loaded
};

SoundFont::SoundFont(std::filesystem::path file) : file_(std::move(file)) {
    // It warns of sound devices, which are never opened here.
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
}

SoundFont::~SoundFont() = default;

Stereo SoundFont::Play(Preset preset, int key, int velocity, double heldSeconds) {
    return PlayerOf(preset).Play(key, velocity, heldSeconds);
}

// The reference outlives the lock because players are never removed and map entries do not move.
// If loading throws, the entry stays null and the next call tries again.
SoundFont::Player& SoundFont::PlayerOf(Preset preset) {
    const std::scoped_lock lock(mutex_);
    std::unique_ptr<Player>& player = players_[preset];
    if (!player) player = std::make_unique<Player>(file_, preset);
    return *player;
}

// The threshold is 40% of the peak in the first 0.15 s: with a peak of 0.5, the first frame that
// reaches 0.2. An empty note gives 0.
std::int64_t OnsetOf(const Stereo& note) {
    constexpr double ATTACK_SECONDS = 0.15;
    constexpr float CLEARLY_HEARD = 0.4f;
    const auto attack = std::span(note).first(std::min<std::size_t>(note.size(), Frames(ATTACK_SECONDS)));
    const float threshold = Peak(attack) * CLEARLY_HEARD;
    return std::ranges::find_if(attack, [&](Vec2 frame) { return Magnitude(frame) >= threshold; }) - attack.begin();
}

// An onset at frame 500 keeps a ramp of 96 frames: 404 are removed and 96 is returned. An onset at
// 30 removes nothing and returns 30.
std::int64_t SharpenAttack(Stereo& note) {
    constexpr double RAMP_SECONDS = 0.002;
    const std::int64_t onset = OnsetOf(note);
    const std::int64_t ramp = std::min(onset, Frames(RAMP_SECONDS));
    note.erase(note.begin(), note.begin() + (onset - ramp));
    FadeIn(note, ramp);
    return ramp;
}

}  // namespace twofold::compose
