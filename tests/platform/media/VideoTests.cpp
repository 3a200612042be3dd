/*
 * Renders short films whose red channel encodes the number of the picture, so a test can read from
 * a single pixel which picture is on show. The fixture's helpers set a time, step the engine and
 * turn that pixel back into a number. The player tests cover timing, looping, and refused and
 * damaged files; the last test polls a VideoFeed directly, without the fixture.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/media/TestMedia.h"
#include "platform/media/VideoFeed.h"
#include "platform/media/VideoPlayer.h"
#include "platform/render/Texture.h"
#include "platform/sound/Mixer.h"
#include "support/EngineTest.h"

namespace twofold::test {
namespace {

// Four seconds at ten pictures a second. The red of the upper half counts the pictures; the lower half is blue.
std::filesystem::path MakeCounter(const std::string& name, const std::string& codec = "libx264") {
    // N*6+15 runs from 15 to 249 over the 40 pictures, within one byte. With -g 12 key pictures
    // can be 12 apart, so a seek can land between two. codec comes last and may carry further
    // options.
    return MakeMedia(name, "nullsrc=s=72x48:r=10:d=4,format=gbrp,geq=r=lt(Y\\,24)*(N*6+15):g=30:b=30+gte(Y\\,24)*200",
                     "-pix_fmt yuv420p -g 12 -q:v 2 -c:v " + codec);
}

// The trip through YUV rounds down by a step or two.
int PictureNumber(int red) {
    // Picture 7 is drawn with red 57; readings from 53 to 58 all give 7, with more room below
    // because of the rounding down.
    return static_cast<int>(std::lround((red - 13.5) / 6.0));
}

class VideoPlayerTest : public EngineTest {
protected:
    int shown() const { return video.texture() ? PictureNumber(video.texture()->ReadPixels().at(8, 8).r) : -1; }

    int ShownAt(double seconds) {
        video.SetTime(seconds);
        Step();
        return shown();
    }

    VideoPlayer& video = SceneObject::Create("Video").Add<VideoPlayer>();
};

TEST_F(VideoPlayerTest, EveryKindShowsThePictureOfItsTime) {
    const std::pair<std::string, std::string> kinds[] = {
        {"a.mp4", "libx264"}, {"a.mov", "mpeg4"}, {"a.avi", "mpeg4"}, {"a.wmv", "wmv2"}, {"a.flv", "flv"}};
    for (const auto& [name, codec] : kinds) {
        SCOPED_TRACE(name);
        video.Prepare(MakeCounter(name, codec));
        Step();
        ASSERT_TRUE(video.prepared());
        EXPECT_NEAR(video.length(), 4.0, 0.11);
        EXPECT_EQ(video.size(), IVec2(72, 48));
        EXPECT_EQ(video.texture(), nullptr);

        video.Play();
        // 0.03 lies inside a picture's 0.1 seconds, away from the border where rounding would
        // decide. The times jump both ahead and back.
        for (const int picture : {0, 1, 7, 31, 14, 39, 2}) EXPECT_EQ(ShownAt(picture * 0.1 + 0.03), picture);
        const Image image = video.texture()->ReadPixels();
        EXPECT_GT(image.at(image.width() - 1, image.height() - 1).b, 200);
    }
}

TEST_F(VideoPlayerTest, RunsOnTheAudioClockAtItsSpeed) {
    video.Prepare(MakeCounter("a.mp4"));
    video.Play();
    video.SetSpeed(1.5f);
    Step(30);
    // The numbers fit steps of 1/60 second: 30 / 60 * 1.5 = 0.75 seconds, which is picture 7.
    EXPECT_EQ(shown(), 7);

    Mixer::Get().SetListenerPaused(true);
    Step(30);
    Mixer::Get().SetListenerPaused(false);
    video.Pause();
    Step(30);
    EXPECT_EQ(shown(), 7);

    video.Play();
    Step(150);
    EXPECT_FALSE(video.playing());
    // 0.75 + 150 / 60 * 1.5 = 4.5 seconds is past the end, so the player stops and keeps the last
    // picture.
    EXPECT_EQ(shown(), 39);

    video.Stop();
    EXPECT_EQ(video.texture(), nullptr);
    video.loop = true;
    video.Play();
    Step(170);
    EXPECT_TRUE(video.playing());
    // 170 / 60 * 1.5 = 4.25 seconds wraps round to 0.25, picture 2; the speed outlives Stop.
    EXPECT_EQ(shown(), 2);

    video.FollowClock([] { return 9.25; });
    Step();
    // Still looping: 9.25 - 2 * 4 = 1.25 seconds, picture 12.
    EXPECT_EQ(shown(), 12);
}

TEST_F(VideoPlayerTest, OpensNothingButLocalFilesOfTheSupportedKinds) {
    const std::filesystem::path real = MakeCounter("real.mp4");
    ASSERT_EQ(mkfifo((Home() / "pipe.mp4").c_str(), 0600), 0);
    // The lists and the concat: path point at a real.mp4 that exists, so a refusal cannot be put
    // down to a missing target. The others are Matroska under the name .mp4, sound without
    // pictures, a network address and a pipe.
    const std::filesystem::path refused[] = {
        WriteFile("list.mp4", "ffconcat version 1.0\nfile real.mp4\nduration 4\n"),
        WriteFile("list.m3u8", "#EXTM3U\n#EXT-X-TARGETDURATION:4\n#EXTINF:4,\nreal.mp4\n#EXT-X-ENDLIST\n"),
        MakeMedia("other.mp4", "testsrc=d=1:s=32x32", "-f matroska"),
        MakeMedia("sound.mp4", "sine=d=1"),
        "concat:" + real.string(),
        "http://127.0.0.1:1/a.mp4",
        Home() / "pipe.mp4",
    };
    int warnings = 0;
    for (const std::filesystem::path& path : refused) {
        video.Prepare(path);
        video.Play();
        Step(2);
        EXPECT_FALSE(video.prepared()) << path;
        // One warning per file, although Prepare, Play and two steps come before the count.
        EXPECT_EQ(TimesLogged("Cannot play the video"), ++warnings);
    }
}

TEST_F(VideoPlayerTest, ADamagedFileShowsWhatItCanAndNeverHangs) {
    int played = 0;
    for (const std::filesystem::path& original :
         {MakeCounter("a.mp4", "libx264 -movflags faststart"), MakeCounter("a.avi", "mpeg4"),
          MakeCounter("a.wmv", "wmv2"), MakeCounter("a.flv", "flv")}) {
        for (const std::string& bytes : DamagedCopies(ReadFile(original))) {
            video.Prepare(WriteFile("damaged" + original.extension().string(), bytes));
            video.Play();
            for (const double seconds : {0.0, 3.0, 1.0, 1e9}) ShownAt(seconds);
            played += video.texture() != nullptr;
        }
    }
    EXPECT_GT(played, 0);
    EXPECT_GT(TimesLogged("Cannot play the video"), 0);
}

TEST(VideoFeed, CatchesUpInRealTimeWithoutBeingWaitedFor) {
    BackgroundJobs::SetDeterministic(false);
    VideoFeed feed(MakeCounter("a.mp4"));
    ASSERT_TRUE(Eventually([&] { return feed.PollInfo().has_value(); }));
    for (const int picture : {3, 35, 10}) {
        EXPECT_TRUE(Eventually([&] {
            // Asks for the middle of the picture's time; the span can be empty or show another
            // picture at first, so Eventually asks again.
            const std::span<const std::uint8_t> rgba = feed.PollPicture(picture * 0.1 + 0.05);
            return !rgba.empty() && PictureNumber(rgba[0]) == picture;
        })) << picture;
    }
}

}  // namespace
}  // namespace twofold::test
