#include <cmath>

#include <gmock/gmock.h>

#include "audio/AudioManager.h"
#include "audio/AudioclipToOggEncoder.h"
#include "platform/sound/ClipLoading.h"
#include "platform/system/Files.h"
#include "support/EngineTest.h"
#include "support/TestSupport.h"

namespace twofold {
namespace {

class OggEncoder : public test::EngineTest {
protected:
    // A tone that runs past full scale now and then, as a loud master does.
    static AudioClipPtr Tone(int sampleRate, int seconds) {
        std::vector<float> samples(static_cast<size_t>(sampleRate) * seconds);
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = 1.2f * std::sin(static_cast<float>(i) * 0.05f);
        return AudioClip::FromSamples("tone", {1, sampleRate}, std::move(samples));
    }

    // Runs the conversion to its end; gives the frames it took.
    int Encode(const AudioClipPtr& clip, const std::filesystem::path& file) {
        const auto task = AudioManager::Instance().StartTask(AudioclipToOggEncoder::EncodeToOgg(
            clip, 0, clip->length(), file, [this](float percent) { reported.push_back(percent); }));
        int frames = 0;
        for (; task; ++frames) Step();
        return frames;
    }

    std::vector<float> reported;
};

TEST_F(OggEncoder, WritesTheSongAndItsSilentTailInWholeBlocksAHundredthAFrame) {
    const std::filesystem::path file = test::Home() / "song.ogg";
    Files::Write(file, "an older conversion");

    const int frames = Encode(Tone(44100, 10), file);

    // 441,000 frames and 13,230 of silence, cut to 887 blocks of 512.
    EXPECT_EQ(ClipLoading::Decode(file)->frames(), 454144);
    ASSERT_EQ(reported.size(), 101u);
    EXPECT_EQ(reported.front(), 0);
    EXPECT_EQ(reported.back(), 100);
    for (size_t i = 1; i < reported.size(); ++i) {
        EXPECT_EQ(std::floor(reported[i]), std::floor(reported[i - 1]) + 1) << "at report " << i;
    }
    EXPECT_NEAR(frames, 101, 2);
}

}  // namespace
}  // namespace twofold
