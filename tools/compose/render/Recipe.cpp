/*
 * Groups statements into recipes and renders each recipe as a short mono sound. Every layer is
 * generated, filtered, given its envelope and brought to its own peak, then added to the sound at
 * its offset; the sum is faded out and brought to the peak of the heading. Arguments are checked
 * only while rendering, when the generator of a layer rejects unknown keys and each value is read
 * with its default and range.
 */
#include "compose/render/Recipe.h"

#include <algorithm>
#include <numbers>
#include <random>

#include <fmt/format.h>

namespace twofold::compose {
namespace {

constexpr double HIGHEST_HZ = 20000;

// A sine that glides from one pitch to another.
Stereo Tone(const Statement& layer, std::size_t frames) {
    // The list also names the arguments that RenderLayer and Recipe::Render read, because no other
    // place checks the keys of a layer. A new shared argument has to join the lists of all three
    // generators.
    layer.AllowOnly({"hz", "to", "glide", "at", "level", "attack", "decay", "lowcut", "highcut"});
    const double from = layer.Number("hz", 440, 20, HIGHEST_HZ);
    // Without "to" the pitch stays where it starts.
    const double to = layer.Number("to", from, 20, HIGHEST_HZ);
    const double glideFrames = layer.Number("glide", 0.02, 0.0001, 10) * SAMPLE_RATE_HZ;
    Stereo sound(frames);
    double turns = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        // Adding up turns keeps the wave continuous while the pitch moves. From 880 to 440 Hz with
        // a glide of 0.02 s, the pitch after 0.02 s is 440 + 440 * 0.37, about 602 Hz.
        turns += (to + (from - to) * std::exp(-(i / glideFrames))) / SAMPLE_RATE_HZ;
        sound[i] = Vec2(static_cast<float>(std::sin(2 * std::numbers::pi * turns)));
    }
    return sound;
}

Stereo Noise(const Statement& layer, std::size_t frames) {
    layer.AllowOnly({"at", "level", "attack", "decay", "lowcut", "highcut"});
    // The default seed is fixed, so each rendering, and each noise layer, gets the same sequence.
    std::mt19937 generator;
    Stereo sound(frames);
    for (Vec2& frame : sound) frame = Vec2(static_cast<float>(generator() / 2147483648.0 - 1));
    return sound;
}

// The sound font decides how long this sound is, unlike for the other layers; MixInto later drops
// what exceeds the recipe.
Stereo Note(const Statement& layer, SoundFont& font) {
    layer.AllowOnly({"program", "bank", "key", "held", "at", "level", "attack", "decay", "lowcut", "highcut"});
    const Preset preset{layer.Integer("bank", 0, 0, DRUM_BANK), layer.Integer("program", 0, 0, 127)};
    Stereo sound = font.Play(preset, layer.Integer("key", 60, 0, 127), 110, layer.Number("held", 0.5, 0.01, 10));
    SharpenAttack(sound);
    // Both sides get the sum, because Render keeps only the left one and would otherwise lose what
    // sounds on the right.
    for (Vec2& frame : sound) frame = Vec2(frame.x + frame.y);
    return sound;
}

void Normalise(Stereo& sound, double peakDb, const Statement& where) {
    const float peak = Peak(sound);
    // Also keeps the division below from dividing by zero. The failure names the statement at
    // fault.
    if (peak == 0) where.Fail("this makes no sound");
    Scale(sound, Gain(peakDb) / peak);
}

Stereo RenderLayer(const Statement& layer, std::size_t frames, SoundFont& font) {
    Stereo sound = layer.keyword == "tone"    ? Tone(layer, frames)
                   : layer.keyword == "noise" ? Noise(layer, frames)
                                              : Note(layer, font);
    // Filters and envelope change the peak, so Normalise has to come last for "level" to hold.
    CutLows(sound, layer.Number("lowcut", 0, 0, HIGHEST_HZ));
    CutHighs(sound, layer.Number("highcut", 0, 0, HIGHEST_HZ));
    const std::int64_t attack = Frames(layer.Number("attack", 0, 0, 10));
    // The time in which the layer falls to 37%. The default of 100 s is nearly flat: even after 10
    // s about 90% is left.
    const double decayFrames = layer.Number("decay", 100, 0.0001, 100) * SAMPLE_RATE_HZ;
    FadeIn(sound, attack);
    for (std::int64_t i = attack; i < std::ssize(sound); ++i) sound[i] *= std::exp((attack - i) / decayFrames);
    Normalise(sound, layer.Number("level", 0, -60, 0), layer);
    return sound;
}

std::string TextOf(const Statement& statement) {
    std::string text = statement.keyword;
    for (const auto& [key, value] : statement.arguments) text += fmt::format(" {}={}", key, value);
    return text + '\n';
}

}  // namespace

std::vector<Recipe> Recipe::FromStatements(const std::vector<Statement>& statements) {
    std::vector<Recipe> recipes;
    for (const Statement& statement : statements) {
        const std::string& keyword = statement.keyword;
        if (keyword == "sound") {
            statement.AllowOnly({"length", "peak"});
            recipes.push_back({statement});
        } else if (!recipes.empty() && (keyword == "tone" || keyword == "noise" || keyword == "note")) {
            // A layer belongs to the latest "sound" above it; one that comes before any "sound"
            // fails below.
            recipes.back().layers.push_back(statement);
        } else {
            statement.Fail("expected 'sound', or one of its layers: 'tone', 'noise' or 'note'");
        }
    }
    return recipes;
}

std::string Recipe::Fingerprint() const {
    std::string text = TextOf(heading);
    for (const Statement& layer : layers) text += TextOf(layer);
    return text;
}

std::vector<float> Recipe::Render(SoundFont& font) const {
    Stereo sound(Frames(heading.Number("length", 0.2, 0.01, 10)));
    for (const Statement& layer : layers) {
        // A layer is rendered at full length and clipped at the end of the sound: with length 0.2
        // and "at" 0.15, only its first 0.05 s are heard.
        MixInto(sound, RenderLayer(layer, sound.size(), font), Frames(layer.Number("at", 0, 0, 10)), Vec2(1));
    }
    // The last third fades to zero, so a layer that still sounds there does not end in a click.
    FadeOut(sound, std::ssize(sound) / 3);
    Normalise(sound, heading.Number("peak", -6, -60, -1), heading);
    std::vector<float> mono(sound.size());
    // All layers carry the same signal on both sides, so the left one is the whole sound.
    std::ranges::transform(sound, mono.begin(), [](Vec2 frame) { return frame.x; });
    return mono;
}

}  // namespace twofold::compose
