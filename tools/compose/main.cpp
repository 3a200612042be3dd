// twofold-compose renders the game's music and sounds, and checks worlds for their authors.
#include <algorithm>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "compose/Renderer.h"
#include "compose/check/AudioCheck.h"
#include "compose/check/LevelCheck.h"
#include "compose/score/Arranger.h"
#include "platform/media/Svg.h"
#include "platform/system/Files.h"
#include "platform/system/Resources.h"

namespace twofold::compose {
namespace {

// The initial values are the defaults of the command line; Run binds the options to these fields,
// and an option that is not given leaves its field alone.
struct Options {
    std::filesystem::path assets = Resources::Path("");
    RenderOptions render{Resources::RenderedPath(""), UserCacheFolder(), std::thread::hardware_concurrency()};
    std::vector<std::string> names;
    // Empty for no pictures.
    std::filesystem::path pictures;
    bool audio = false;

    bool Selects(const ScoredWorld& scored, const WorldLevel& level) const {
        // A name may be the key of a world, which selects all its levels, or the name of a level.
        // A name that matches neither selects nothing and is not reported here.
        return names.empty() || std::ranges::count(names, scored.world.key) + std::ranges::count(names, level.name) > 0;
    }
};

// Returns whether there were none.
bool PrintProblems(const std::vector<std::string>& problems, std::string_view prefix = "") {
    for (const std::string& problem : problems) fmt::print("{}{}\n", prefix, problem);
    return problems.empty();
}

// Prints the summary only when files were made, so a run that finds everything up to date prints
// just its errors. Returns whether there were none.
bool Render(const Catalogue& catalogue, const Options& options) {
    const RenderResult result = RenderAll(catalogue, options.render);
    if (result.rendered + result.fromCache > 0) {
        fmt::print("-- Music and sounds: {} rendered, {} from the cache, {} up to date\n", result.rendered,
                   result.fromCache, result.upToDate);
    }
    return PrintProblems(result.errors);
}

void WritePicture(const std::string& drawing, const std::filesystem::path& file) {
    constexpr float LONGEST_SIDE_PIXELS = 2400;
    const Svg svg(drawing);
    // Shrinks but never enlarges: a drawing of 4800 by 1200 gets the scale 0.5 and becomes 2400 by
    // 600, while one of 800 by 600 keeps its size.
    const float scale = std::min(1.0f, LONGEST_SIDE_PIXELS / std::max(svg.size().x, svg.size().y));
    Files::CreateFolder(file.parent_path());
    Files::Write(file, svg.Rasterise(IVec2(svg.size() * scale)).EncodePng());
}

// Makes a playable level of a folder of texts: scores become songs and drawings become images.
bool AssembleExample(const std::filesystem::path& folder, const Options& options) {
    Files::CreateFolder(options.render.output);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::filesystem::path& file = entry.path();
        std::filesystem::path made = options.render.output / file.filename();
        // replace_extension changes `made` itself. The copy below still gets the right name,
        // because a file has only one of the two extensions.
        if (file.extension() == ".svg") WritePicture(Files::ReadText(file), made.replace_extension(".png"));
        if (file.extension() == ".korvan") Files::Copy(file, made);
    }
    // The example's own folder serves as the catalogue, so the game's assets are not read.
    return Render(Catalogue::ReadExample(folder), options);
}

bool CheckPath(const WorldLevel& level, const ScoredWorld& scored, const Catalogue& catalogue, const Options& options) {
    // The check comes before the drawing because it finds the hidden floors that the drawing
    // marks.
    const LevelCheck check(level, scored, catalogue.worlds);
    fmt::print("{:<9}{:>4} floors {:>6.1f} s {:>5.4g} bpm   peak {} taps a second\n", level.name, check.floors,
               check.seconds, level.bpm, check.peakTapsPerSecond);
    if (!options.pictures.empty()) {
        WritePicture(DrawPath(level, check.hiddenFloors), options.pictures / (level.name + ".png"));
    }
    return PrintProblems(check.problems, level.origin + ": ");
}

// Compares the arranged score with the rendered file in the output folder, so Render has to run
// first, as Check sees to.
bool CheckAudio(const WorldLevel& level, const Score& score, const Options& options, SoundFont& font) {
    const AudioCheck check(level, Arrange(score.SongFor(level.name), level), options.render.output / level.songFile(),
                           font);
    fmt::print("{:<9}{:.1f} LUFS, peak {:.1f} dB, rings out {:.1f} s; onsets off by {:.1f} ms, at worst {:.1f} ms\n",
               "", check.loudnessLufs, check.peakDb, check.ringOutSeconds, check.medianErrorSeconds * 1000,
               check.worstErrorSeconds * 1000);
    return PrintProblems(check.problems, level.origin + ": ");
}

bool Check(const Catalogue& catalogue, const Options& options) {
    // With audio, the songs must be rendered before the loop, since CheckAudio is given their
    // files. Without it nothing is rendered, and the errors of the catalogue are printed directly.
    bool passed = options.audio ? Render(catalogue, options) : PrintProblems(catalogue.errors);
    SoundFont font(SoundFontFile());
    int checked = 0;
    for (const ScoredWorld& scored : catalogue.worlds) {
        for (const WorldLevel& level : scored.world.levels) {
            if (!options.Selects(scored, level)) continue;
            ++checked;
            // `&=` evaluates its right side even after a failure, so one run reports the problems
            // of every selected level. With `&&` the first bad level would silence the rest.
            passed &= CheckPath(level, scored, catalogue, options);
            if (options.audio) passed &= CheckAudio(level, scored.score, options, font);
        }
    }
    if (checked == 0) fmt::print("No level was checked.\n");
    // A run that selects no level fails, so that a misspelt name does not pass for a success.
    return passed && checked > 0;
}

// Returns the exit code: 0 for success, 1 when a command reports problems, or CLI11's own code
// when parsing ends the run. Other failures leave as exceptions for main to print.
int Run(int argc, char** argv) {
    Options options;
    CLI::App app("Renders the music and sounds of Twofold Orbit, and checks its worlds.");
    // Falling through lets the shared options stand after the subcommand too, as in "check
    // --output folder". Subcommands inherit this setting when they are added, so it must be set
    // before them.
    app.require_subcommand(1)->fallthrough();
    app.add_option("--assets", options.assets, "The folder with worlds/, music/ and sounds/")
        ->check(CLI::ExistingDirectory);
    app.add_option("--output", options.render.output, "The folder of rendered files");
    app.add_option("--cache", options.render.cache, "The cache that all checkouts share");
    app.add_option("-j,--jobs", options.render.threads, "How many songs to render at once")->check(CLI::Range(1, 256));
    const CLI::App* render = app.add_subcommand("render", "Render what has changed");
    CLI::App* check = app.add_subcommand("check", "Describe levels and report their faults");
    check->add_option("names", options.names, "Keys of worlds or names of levels; all by default");
    check->add_option("--pictures", options.pictures, "Draw each path into this folder");
    check->add_flag("--audio", options.audio, "Also render the songs, and measure their loudness and onsets");
    std::filesystem::path exampleFolder;
    CLI::App* example = app.add_subcommand("example", "Assemble a playable copy of an example level in --output");
    example->add_option("folder", exampleFolder, "Its sources")->required()->check(CLI::ExistingDirectory);
    // This macro returns from Run when parsing stops, be it for a wrong argument or for --help.
    CLI11_PARSE(app, argc, argv);

    // Handled before the catalogue is read, because an example brings its own sources.
    if (example->parsed()) {
        // Rendering removes the songs that it does not know of, so the game's own folder must never stand in.
        if (app.count("--output") == 0) throw std::invalid_argument("example needs --output");
        return AssembleExample(exampleFolder, options) ? 0 : 1;
    }
    const Catalogue catalogue = Catalogue::Read(options.assets);
    // Exactly one subcommand is required and "example" has returned already, so what is not
    // "render" is "check".
    return (render->parsed() ? Render(catalogue, options) : Check(catalogue, options)) ? 0 : 1;
}

}  // namespace
}  // namespace twofold::compose

// Exceptions end here as one line on stderr and exit code 1, which keeps them apart from the
// reports on stdout.
int main(int argc, char** argv) {
    try {
        return twofold::compose::Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
