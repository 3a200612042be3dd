/*
 * Plays sounds and loads songs through the shared AudioManager, then judges the outcome from the
 * samples that reach the device, the count of live sounds and the clip cache. Loads are
 * coroutines, so the fixture starts each one on the manager and steps frames until it ends. Songs
 * are made on the spot in the test's home folder, which lets a test put another file in the place
 * of one already cached.
 */
#include <gmock/gmock.h>

#include "audio/AudioManager.h"
#include "platform/media/TestMedia.h"
#include "platform/scene/Stage.h"
#include "platform/sound/Mixer.h"
#include "support/EngineTest.h"

namespace twofold {
namespace {

using enum JXAudioLoadType;
using std::filesystem::path;

class SoundPlayer : public test::EngineTest {
protected:
    // A name may hold a folder, as one/song.ogg does, so the folder is made first. The -y
    // overwrites an existing file, without which a song could not be replaced by a longer one.
    static path Song(const std::string& name, int seconds) {
        std::filesystem::create_directories((test::Home() / name).parent_path());
        return test::MakeMedia(name, fmt::format("sine=r=44100:d={}", seconds), "-y");
    }

    // Carries the awaited result out of the coroutine through a pointer, so the optional must
    // outlive the task.
    static Task<> Keep(Task<JXAudioLoadResult> load, std::optional<JXAudioLoadResult>* result) {
        *result = co_await load;
    }

    // Steps until the task is done, which keeps the local result alive for Keep. A task that ends
    // without a result makes value() throw.
    JXAudioLoadResult Load(const path& file, bool streaming = false, float length = 0) {
        std::optional<JXAudioLoadResult> result;
        const auto task = player.StartTask(Keep(player.FindOrLoadAudioClipExternal(file, streaming, length), &result));
        while (task) Step();
        return result.value();
    }

    // The peak starts at 0, so silence gives exactly 0. The callback refers to a local and must be
    // removed before the return.
    float PeakOfNext(int frames) {
        float peak = 0;
        device.onSound = [&](std::span<const float> samples) { peak = std::max(peak, std::ranges::max(samples)); };
        Step(frames);
        device.onSound = nullptr;
        return peak;
    }

    static double Soon() { return Mixer::Get().clock() + 0.1; }

    AudioManager& player = AudioManager::Instance();
};

TEST_F(SoundPlayer, SoundsOverlapAndLeaveNothingBehind) {
    const size_t objects = Stage::Get().objectCount();
    AudioManager::Play("sndKick", Soon(), 0.25f);
    const float one = PeakOfNext(120);
    EXPECT_GT(one, 0.01f);

    // The two kicks start together and add up to twice the peak of one; the unknown name adds
    // nothing.
    for (const char* name : {"sndKick", "sndKick", "sndNothing"}) AudioManager::Play(name, Soon(), 0.25f);
    EXPECT_EQ(Stage::Get().objectCount(), objects);
    EXPECT_FLOAT_EQ(PeakOfNext(120), 2 * one);
    EXPECT_EQ(player.liveSoundCount(), 0u);

    // Stopped before its start time, so not a sample of it may be heard.
    AudioManager::Play("sndKick", Soon());
    player.StopAllSounds();
    EXPECT_EQ(PeakOfNext(30), 0);
}

TEST_F(SoundPlayer, AReusedSourceDoesNotInheritAnExemptionFromThePause) {
    Mixer::Get().SetListenerPaused(true);
    player.PlayImmediately("sndKick", 1, true);
    EXPECT_GT(PeakOfNext(120), 0);
    // This sound has no exemption, so it must wait in silence until the pause is lifted, and then
    // be heard.
    AudioManager::Play("sndKick", Soon());
    EXPECT_EQ(PeakOfNext(30), 0);
    Mixer::Get().SetListenerPaused(false);
    EXPECT_GT(PeakOfNext(30), 0);
}

TEST_F(SoundPlayer, LoadsEveryKindOfSongIntoTheCache) {
    for (const std::string name : {"a.OGG", "a.wav", "a.aif", "a.aiff", "a.mp3"}) {
        const JXAudioLoadResult result = Load(Song(name, 1));
        ASSERT_EQ(result.ToString(), "type: SuccessExternalClipLoaded clip: " + name + "*external");
        EXPECT_NEAR(result.clip->length(), 1, 0.01) << name;
        EXPECT_EQ(player.FindOrLoadAudioClip(name + "*external"), result.clip);
    }
    // When streaming, the given length counts and not the file's: one second would be about 44,100
    // frames. An infinite length must still give a clip.
    EXPECT_EQ(Load(Song("streamed.mp3", 1), true, 100).clip->frames(), 7'585'200);
    EXPECT_TRUE(Load(Song("endless.mp3", 1), true, std::numeric_limits<float>::infinity()).clip);
}

// The cache key is the file name without its folder, so all these songs share song.ogg*external. A
// hit must therefore also match the path and the file's present content.
TEST_F(SoundPlayer, ACachedSongIsReusedOnlyForItsOwnFile) {
    const path first = Song("one/song.ogg", 1);
    const AudioClipPtr clip = Load(first).clip;
    EXPECT_EQ(Load(first).clip, clip);
    EXPECT_NEAR(Load(Song("two/song.ogg", 2)).clip->length(), 2, 0.01);
    EXPECT_NEAR(Load(Song("two/song.ogg", 3)).clip->length(), 3, 0.01) << "replaced on disk";

    EXPECT_EQ(Load(test::Home() / "three/song.ogg").type, ErrorFileNotFound);
    // The failed load has also removed the clip that was cached under the same key.
    EXPECT_FALSE(player.FindOrLoadAudioClip("song.ogg*external"));
}

TEST_F(SoundPlayer, ABadSongGivesItsErrorAndIsNotCached) {
    const std::string noise(5000, '\x5a');
    const std::vector<std::pair<path, JXAudioLoadType>> cases{
        {test::Home() / "missing.mp3", ErrorFileNotFound},
        {test::WriteFile("empty.ogg", ""), ErrorFileNotFound},
        {test::WriteFile("noise.ogg", noise), ErrorFileNotFound},
        {test::MakeMedia("no-frames.wav", "sine", "-t 0"), ErrorLoadingOggVorbis},
        {test::WriteFile("empty.mp3", ""), ErrorLoadingMP3},
        {test::WriteFile("noise.mp3", noise), ErrorLoadingMP3},
        {Song("song.flac", 1), ErrorFormatNotSupported},
    };
    // Both ways of loading must give the same error, and neither may leave an entry under the
    // file's key.
    for (const auto& [file, error] : cases) {
        for (const bool streaming : {false, true}) {
            EXPECT_EQ(Load(file, streaming).ToString(), JXAudioLoadResult{error}.ToString()) << file;
            EXPECT_FALSE(player.FindOrLoadAudioClip(AudioManager::ExternalKey(file)));
        }
    }
}

}  // namespace
}  // namespace twofold
