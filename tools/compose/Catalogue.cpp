/*
 * Turns worlds, scores and sound recipes into pieces, each with a file name, a fingerprint and a
 * closure that renders it later. AddAll walks one folder and passes the files with the right
 * extension to an adder, which appends to the shared catalogue. A StatementError becomes an entry
 * in the errors and reading goes on with the next file.
 */
#include "compose/Catalogue.h"

#include <algorithm>

#include "compose/render/Mixdown.h"
#include "compose/render/Recipe.h"
#include "compose/score/Arranger.h"
#include "platform/media/WavWriter.h"
#include "platform/system/Files.h"

namespace twofold::compose {
namespace {

namespace fs = std::filesystem;

// The closure owns a copy of the performance, because it runs after the caller's temporary is
// gone.
Piece SongPiece(std::string file, const Performance& performance) {
    return {std::move(file), performance.Fingerprint(), [performance](const fs::path& path, SoundFont& font) {
                Files::Write(path, EncodeSong(MixDown(performance, font)));
            }};
}

void AddWorld(Catalogue& catalogue, const fs::path& file) {
    // The score lies beside the world under the same name: "1.world" goes with "1.score".
    ScoredWorld scored{World::Read(file),
                       Score::FromStatements(ReadStatements(fs::path(file).replace_extension(".score")))};
    // The loop below goes by levels, so without this check a song with a misspelt name would be
    // passed over in silence.
    for (const auto& [name, song] : scored.score.songs) {
        if (std::ranges::count(scored.world.levels, name, &WorldLevel::name) == 0) {
            song.heading.Fail("the world has no such level");
        }
    }
    for (const WorldLevel& level : scored.world.levels) {
        catalogue.pieces.push_back(SongPiece(level.songFile(), Arrange(scored.score.SongFor(level.name), level)));
    }
    catalogue.worlds.push_back(std::move(scored));
}

void AddSongs(Catalogue& catalogue, const fs::path& file) {
    const Score score = Score::FromStatements(ReadStatements(file));
    for (const auto& [name, song] : score.songs) {
        catalogue.pieces.push_back(SongPiece("Music/" + name + ".ogg", Arrange(song)));
    }
}

// Uncompressed, because a lossy encoder smears an attack into the time before it.
void AddSounds(Catalogue& catalogue, const fs::path& file) {
    for (const Recipe& recipe : Recipe::FromStatements(ReadStatements(file))) {
        const auto render = [recipe](const fs::path& path, SoundFont& font) {
            const std::vector<float> samples = recipe.Render(font);
            // Commit comes last, so an exception while writing skips it.
            PendingFile pending(path);
            WavWriter(pending.temporaryPath(), 1, SAMPLE_RATE_HZ).Write(samples);
            pending.Commit();
        };
        catalogue.pieces.push_back({"Audio/" + recipe.name() + ".wav", recipe.Fingerprint(), render});
    }
}

void AddAll(Catalogue& catalogue, const fs::path& folder, std::string_view extension,
            void (*add)(Catalogue&, const fs::path&)) {
    // A missing folder counts as an empty one and is no error.
    if (!Files::IsFolder(folder)) return;
    std::vector<fs::path> files(fs::directory_iterator(folder), fs::directory_iterator{});
    // Directory iteration has no fixed order; sorting makes the order of pieces and errors
    // repeatable.
    std::ranges::sort(files);
    for (const fs::path& file : files) {
        try {
            if (file.extension() == extension) add(catalogue, file);
        } catch (const StatementError& error) {
            catalogue.errors.emplace_back(error.what());
        }
    }
}

}  // namespace

Catalogue Catalogue::Read(const fs::path& assets) {
    Catalogue catalogue;
    AddAll(catalogue, assets / "worlds", ".world", AddWorld);
    AddAll(catalogue, assets / "music", ".score", AddSongs);
    AddAll(catalogue, assets / "sounds", ".sounds", AddSounds);

    // The longest first, so that no core is left with one at the end.
    std::ranges::stable_sort(catalogue.pieces, std::greater{}, [](const Piece& p) { return p.fingerprint.size(); });
    for (const Piece& piece : catalogue.pieces) {
        // The search finds the first piece of that name, so comparing addresses reports only the
        // later ones: three pieces with one name give two errors.
        if (&*std::ranges::find(catalogue.pieces, piece.file, &Piece::file) != &piece) {
            catalogue.errors.push_back(piece.file + ": two pieces have this name");
        }
    }
    return catalogue;
}

Catalogue Catalogue::ReadExample(const fs::path& folder) {
    Catalogue catalogue;
    AddAll(catalogue, folder, ".score", AddSongs);
    // "Music/Intro.ogg" becomes "Intro.ogg".
    for (Piece& piece : catalogue.pieces) piece.file = fs::path(piece.file).filename().string();
    return catalogue;
}

}  // namespace twofold::compose
