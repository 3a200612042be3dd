/*
 * Follows music from text to sound: a level's notes and a score's statements are arranged into
 * timed notes per instrument, mixed down with a sound font, encoded, and compared with the floors
 * again. The helpers LevelOf and Play supply a fixed level at 120 bpm and a small base score, so a
 * test states just the notes and score lines it is about. The last tests put the shipped worlds
 * and hitsounds through the same checks.
 */
#include <gmock/gmock.h>

#include "compose/Renderer.h"
#include "compose/check/AudioCheck.h"
#include "compose/check/LevelCheck.h"
#include "compose/render/Mixdown.h"
#include "compose/score/Arranger.h"
#include "platform/system/Resources.h"
#include "support/TestSupport.h"

namespace twofold::compose {
namespace {

using testing::Contains;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pointwise;

// Tracks come in the order of their instruments' names: band, lead.
const std::string SCORE = R"(instrument lead program=12 reverb=0.2
    instrument band program=33 from=C2 level=-4
    chords two = C | E7
    motif tune = C5 E5 G5 E5 | B4 G5 E5 D5
    pattern low = 1
    section a chords=two lead=tune band=low
)";

// The section is called a because SCORE describes a section of that name.
WorldLevel LevelOf(const std::string& notes) {
    return World::FromStatements("T", ParseStatements("level T-1\nbpm 120\nsection a = " + notes, "T.world")).levels[0];
}

// Changes are added after SCORE, and a statement that repeats a name there alters the earlier one.
Performance Play(const std::string& notes, const std::string& changes = "") {
    return Arrange(Score::FromStatements(ParseStatements(SCORE + changes, "T.score")).shared, LevelOf(notes));
}

// Collects one field of a track's notes, such as the keys or the start times, so that it can be
// compared as a list.
template <typename T>
std::vector<T> Each(const Track& track, T PlayedNote::*field) {
    std::vector<T> values;
    values.reserve(track.notes.size());
    for (const PlayedNote& note : track.notes) values.push_back(note.*field);
    return values;
}

TEST(Arranger, AMotifIsThinnedOrEmbellishedAndBendsToTheChords) {
    // Keys are MIDI numbers with C5 = 72. On whole beats the motif is played as written, except
    // that its second G5 (79) becomes 80 to fit the E7 chord. Floors two beats apart keep every
    // other note, and half beats get a scale step in between, such as 74 between 72 and 76. One
    // closing note follows the last floor.
    const auto melody = [](const std::string& notes) { return Each(Play(notes).tracks.at(1), &PlayedNote::key); };
    EXPECT_THAT(melody("1*8"), ElementsAre(72, 76, 79, 76, 71, 80, 76, 74, 72));
    EXPECT_THAT(melody("2 2"), ElementsAre(72, 79, 84));
    EXPECT_THAT(melody("1/2*8"), ElementsAre(72, 74, 76, 77, 79, 77, 76, 74, 72));
}

TEST(Arranger, PatternsFollowChordsAcrossChanges) {
    // The band starts from C2 = 36. Numbers are chord degrees, and n leads to the next root from
    // the step below: 38 before E (40), 35 before C (36). b7' is 46 raised an octave to 58. Held
    // into the E7 bar, the pair sounds again as 40 and 62. In the last pattern the final 1 already
    // takes the coming chord's 40, so it is not struck again at the bar line.
    const auto bass = [](const std::string& pattern) {
        return Each(Play("1*8", "pattern low " + pattern).tracks.at(0), &PlayedNote::key);
    };
    EXPECT_THAT(bass("= 1 3 5 n"), ElementsAre(36, 40, 43, 38, 40, 44, 47, 35, 36));
    EXPECT_THAT(bass("= 1+b7' | -"), ElementsAre(36, 58, 40, 62, 36));
    EXPECT_THAT(bass("= 1 . . . . . . 1 | -"), ElementsAre(36, 40, 36));
}

TEST(Arranger, TheBandSwingsAndFollowsTheTempoButNotThePlanetsSpeed) {
    const Performance performance =
        Play("x2 1/2*4 bpm=60 x1 1 spin 1", "style meter=2 swing=2/3\npattern low = . 1 1 .");
    // Each step is half a beat, and a swung offbeat comes two thirds into its beat. At 120 bpm
    // that is 2 + 0.5 * 2/3 = 2.333 s. The second bar starts at 3 s with 60 bpm, so its offbeat
    // comes at 3.667 s.
    EXPECT_THAT(Each(performance.tracks.at(0), &PlayedNote::start),
                Pointwise(DoubleNear(1e-4), std::vector{2 + 1 / 3.0, 2.5, 3 + 2 / 3.0, 4.0, 5.0}));
    // Half a beat at 120 bpm takes 0.25 s; neither x2 nor x1 changes that, only bpm=60 does.
    EXPECT_THAT(Each(performance.tracks.at(1), &PlayedNote::start),
                Pointwise(DoubleNear(1e-4), std::vector{2.0, 2.25, 2.5, 2.75, 3.0, 4.0, 5.0}));
}

TEST(Arranger, FaultsNameTheirFileAndLine) {
    const std::vector<std::pair<std::string, std::string>> cases{{"chords two = C | Hm", "unknown chord"},
                                                                 {"pattern low = 1 1 1", "do not fit"},
                                                                 {"pattern low = q", "not a step"},
                                                                 {"motif tune = C5 5", "not a note"},
                                                                 {"section a like=a tuba=low", "no instrument 'tuba'"},
                                                                 {"section a like=a lead=-", "would be silent"},
                                                                 {"drums beat gong = x", "no drum"},
                                                                 {"style scale=sad", "unknown scale"}};
    for (const auto& [line, message] : cases) {
        EXPECT_THAT([&] { Play("1*8", line); },
                    testing::ThrowsMessage<StatementError>(AllOf(HasSubstr("T.score:7: "), HasSubstr(message))))
            << line;
    }
}

TEST(Mixdown, SlowInstrumentsLandOnTheFloorsAndAShiftedSongIsCaught) {
    // Uneven lengths that add up to eight beats, two full bars.
    const std::string notes = "1 1/3 2/3 3/5 7/5 1/4 3/4 3/2 3/2";
    SoundFont font(SoundFontFile());
    for (const int program : {40, 73}) {
        const Performance performance = Play(notes, fmt::format("instrument lead program={}", program));
        Stereo song = MixDown(performance, font);
        // The song goes through the encoder and back from a file, so a delay added by the encoding
        // would show as well.
        const AudioCheck onTime(LevelOf(notes), performance, test::WriteFile("a.ogg", EncodeSong(song)), font);
        EXPECT_THAT(onTime.problems, IsEmpty()) << program;

        // Silence of 12 ms at the front delays every note by that much, and the check has to
        // measure the delay, not merely notice it.
        song.insert(song.begin(), Frames(0.012), Vec2(0));
        const AudioCheck late(LevelOf(notes), performance, test::WriteFile("b.ogg", EncodeSong(song)), font);
        EXPECT_NEAR(late.medianErrorSeconds, 0.012, 0.003) << program;
    }
}

TEST(Mixdown, ANoteThatAnInstrumentCannotPlayIsAnError) {
    SoundFont font(SoundFontFile());
    // C7 is key 96. Arranging is done outside the expectation below, so the error has to come from
    // the mixdown.
    const Performance performance = Play("1*4", "instrument lead program=36\nmotif tune = C3 C7 C3 C3");
    EXPECT_THAT([&] { MixDown(performance, font); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("key 96 is beyond the range of program 36")));
}

TEST(Mixdown, ALoopIsExactlyItsBarsLongAndItsEndRingsIntoItsStart) {
    const Score score = Score::FromStatements(ParseStatements(
        SCORE + "pattern late = . . . C5\nsection b chords=two lead=late\nsong s bpm=120 loop=yes = b", "T.score"));
    SoundFont font(SoundFontFile());
    const Stereo loop = MixDown(Arrange(score.songs.at("s")), font);
    // Two bars of four beats at 120 bpm last 4 s. The length must match to the frame, with no tail
    // for the last note.
    ASSERT_EQ(std::ssize(loop), Frames(4));
    // The pattern's only note is on the last step of its bar, so sound at the very start of the
    // loop can come only from a tail that was wrapped around.
    EXPECT_GT(Peak(std::span(loop).first(500)), Peak(std::span(loop).last(500)) / 2);
}

TEST(Renderer, RendersOnlyWhatChangedAndAlwaysAlike) {
    const std::filesystem::path& home = test::Home();
    const std::string world = "level T-1\nsection a = 1*4\nlevel T-2\nsection a = 1/2*8\n";
    test::WriteFile("assets/worlds/T.world", world);
    test::WriteFile("assets/worlds/T.score", SCORE);
    const auto render = [&](const char* output, const char* cache, unsigned threads) {
        const RenderResult result = RenderAll(Catalogue::Read(home / "assets"), {home / output, home / cache, threads});
        // The order is rendered, taken from the cache, already up to date, and errors.
        return std::array{result.rendered, result.fromCache, result.upToDate, static_cast<int>(result.errors.size())};
    };
    EXPECT_THAT(render("a", "cache", 1), ElementsAre(2, 0, 0, 0));
    EXPECT_THAT(render("a", "cache", 1), ElementsAre(0, 0, 2, 0));
    // A new output folder with the old cache gets its songs without rendering.
    EXPECT_THAT(render("b", "cache", 1), ElementsAre(0, 2, 0, 0));
    // Another cache forces a fresh rendering, this time with two threads, whose file must equal
    // the first one byte for byte.
    EXPECT_THAT(render("c", "other", 2), ElementsAre(2, 0, 0, 0));
    EXPECT_TRUE(test::ReadFile(home / "a/Music/T-1.ogg") == test::ReadFile(home / "c/Music/T-1.ogg"));

    // The added lines concern the song T-2 alone, so T-1 stays up to date.
    test::WriteFile("assets/worlds/T.score", SCORE + "song T-2\ninstrument band pan=1/2");
    EXPECT_THAT(render("a", "cache", 1), ElementsAre(1, 0, 1, 0));

    // A world that cannot be read is reported as one error, and its earlier songs must not be
    // mistaken for leftovers and deleted.
    test::WriteFile("assets/worlds/T.world", world + "oops 1");
    EXPECT_THAT(render("a", "cache", 1), ElementsAre(0, 0, 0, 1));
    EXPECT_TRUE(exists(home / "a/Music/T-1.ogg"));
    // Here the world is readable and no longer has T-1, so the song file is removed. T-2 keeps its
    // notes and is not rendered again.
    test::WriteFile("assets/worlds/T.world", "level T-2\nsection a = 1/2*8");
    EXPECT_THAT(render("a", "cache", 1), ElementsAre(0, 0, 1, 0));
    EXPECT_FALSE(exists(home / "a/Music/T-1.ogg"));
}

TEST(LevelCheck, FindsHiddenFloorsHasteBrokenBarsAndCopies) {
    // T-1 has 14 half beats, which make 7 beats and no full bars. At 400 bpm they are 0.075 s
    // apart, so 14 taps fit into one second (13 * 0.075 = 0.975). T-2 has the same lengths and
    // differs just in where x2 stands, which does not make it another rhythm.
    test::WriteFile("worlds/T.world",
                    "level T-1\nbpm 400\nsection a = 1/2*4 x2 1/2*10\nlevel T-2\nsection a = x2 1/2*14");
    test::WriteFile("worlds/T.score", SCORE);
    const std::vector<ScoredWorld> worlds = Catalogue::Read(test::Home()).worlds;
    // The check gets the whole list of worlds because it looks for copies among the other levels.
    const LevelCheck check(worlds.at(0).world.levels[0], worlds[0], worlds);
    EXPECT_THAT(check.hiddenFloors, ElementsAre(4, 5));
    EXPECT_EQ(check.peakTapsPerSecond, 14);
    for (const char* problem : {"lasts 7 beats", "more than 10 taps", "same rhythm as T-2"}) {
        EXPECT_THAT(check.problems, Contains(HasSubstr(problem)));
    }
}

TEST(ShippedWorlds, KeepTheRules) {
    const Catalogue catalogue = Catalogue::Read(Resources::Path(""));
    EXPECT_THAT(catalogue.errors, IsEmpty());
    // Without any worlds the loops below would pass without checking anything.
    ASSERT_FALSE(catalogue.worlds.empty());
    for (const ScoredWorld& scored : catalogue.worlds) {
        for (const WorldLevel& level : scored.world.levels) {
            EXPECT_THAT(LevelCheck(level, scored, catalogue.worlds).problems, IsEmpty()) << level.name;
        }
    }
}

TEST(ShippedWorlds, TheLeadOfEachFirstLevelFallsOnItsFloors) {
    SoundFont font(SoundFontFile());
    for (const auto& [world, score] : Catalogue::Read(Resources::Path("")).worlds) {
        const WorldLevel& level = world.levels.front();
        // The arrangement is made afresh from the score and compared with the song file that was
        // rendered, so a file out of step with its score is found.
        const AudioCheck check(level, Arrange(score.SongFor(level.name), level),
                               Resources::RenderedPath(level.songFile()), font);
        EXPECT_THAT(check.problems, IsEmpty()) << level.name;
    }
}

TEST(ShippedSounds, HitsoundsPeakAtOnceAndShakersAfterTheirLead) {
    for (const HitSound sound : EnumValues<HitSound>()) {
        if (sound == HitSound::None) continue;
        const Stereo clip = Decode(Resources::RenderedPath(fmt::format("Audio/snd{}.wav", EnumName(sound))));
        // The factor 1.0 turns the frame count into a floating-point number; whole-number division
        // could give 0 for a peak within the first second.
        const double peakSeconds =
            1.0 * (std::ranges::max_element(clip, {}, Magnitude) - clip.begin()) / SAMPLE_RATE_HZ;
        // A shaker is expected to peak 15 ms in, any other hitsound at the start, give or take 4
        // ms.
        EXPECT_NEAR(peakSeconds, EnumName(sound).starts_with("Shaker") ? 0.015 : 0, 0.004) << EnumName(sound);
        // The first frame must already sound, so silence at the front is not accepted even within
        // that tolerance.
        EXPECT_NE(Magnitude(clip.front()), 0) << EnumName(sound);
    }
}

}  // namespace
}  // namespace twofold::compose
