/*
 * Encodes known signals with ffmpeg or the program's own writers, reads them back through
 * ClipLoading and AudioReader, and compares the samples with the ideal wave or a full decode.
 * Further tests feed in files of the wrong kind, a forged header and damaged copies, which must
 * end in a MediaError or in samples within bounds. Positions come in two units: Seek, Read and
 * frames() count frames, while spans of samples count interleaved floats, two per frame in stereo.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/media/AudioReader.h"
#include "platform/media/MediaError.h"
#include "platform/media/TestMedia.h"
#include "platform/media/VorbisEncoder.h"
#include "platform/media/WavWriter.h"
#include "platform/sound/ClipLoading.h"
#include "platform/sound/TestSounds.h"
#include "platform/sound/Voice.h"

#ifdef TWOFOLD_SANITIZE
#include <sanitizer/lsan_interface.h>
#endif

namespace twofold::test {
namespace {

constexpr AudioClip::Format CD{2, 44100};
const std::string TONE = "aevalsrc=0.5*sin(2*PI*441*t):c=stereo:s=44100:d=1";
const std::vector<std::string> KINDS = {"tone.ogg", "tone.wav", "tone.aiff", "tone.mp3"};

TEST(SoundFiles, EveryKindDecodesToTheSampleAndSeeks) {
    const std::vector<float> ideal = Sine(441, 1.0, CD);
    for (const std::string& name : KINDS) {
        SCOPED_TRACE(name);
        const std::filesystem::path path = MakeMedia(name, TONE);
        const AudioClipPtr clip = ClipLoading::DecodeInBackground(path).Take();
        EXPECT_EQ(clip->name(), name);
        EXPECT_EQ(clip->channels(), 2);
        EXPECT_EQ(clip->sampleRate(), 44100);
        EXPECT_NEAR(clip->frames(), 44100, 128);
        // Lossy codecs change the level a little; one sample early or late would be off by 0.031.
        const size_t middle = size_t{2} * 20011;
        EXPECT_LT(LargestDifference(clip->Samples().subspan(middle, 2000), std::span(ideal).subspan(middle)), 0.029f);

        AudioReader reader(path);
        std::vector<float> piece(2000);
        // The sample index 40022 is frame 20011, and the 2000 floats of piece hold 1000 stereo
        // frames.
        ASSERT_TRUE(reader.Seek(middle / 2));
        ASSERT_EQ(reader.Read(piece), 1000);
        EXPECT_LT(LargestDifference(piece, clip->Samples().subspan(middle)), 0.001f);
        EXPECT_FALSE(reader.Seek(100000));
    }
}

TEST(SoundFiles, AVariableRateMp3WithoutALengthHeaderIsReadToItsEnd) {
    // The noisy first second takes a higher bit rate than the plain tone after it, so a length
    // guessed from the first frames would fall well short of 10 seconds.
    const std::filesystem::path path =
        MakeMedia("loud-start.mp3", "aevalsrc=lt(t\\,1)*(random(0)-0.5)+0.1*sin(2000*t):d=10", "-q:a 2 -write_xing 0");
    const AudioClipPtr clip = ClipLoading::Decode(path);
    EXPECT_NEAR(clip->length(), 10.0, 0.1);

    AudioReader reader(path);
    std::vector<float> piece(1000);
    for (const int frame : {400000, 1234}) {
        ASSERT_TRUE(reader.Seek(frame));
        ASSERT_EQ(reader.Read(piece), 1000);
        EXPECT_EQ(LargestDifference(piece, clip->Samples().subspan(frame)), 0.0f);
    }
}

TEST(SoundFiles, AProgressiveClipPlaysAtOnceFromAnywhereAndEndsInSilence) {
    BackgroundJobs::SetDeterministic(true);
    const std::filesystem::path path = MakeMedia("song.ogg", "sine=r=48000:d=20", "-ac 2");
    const AudioClipPtr whole = ClipLoading::Decode(path);

    Mixer mixer;
    Voice voice(mixer);
    // Promises 30 seconds for a file of 20, to see what plays once the data run out.
    voice.SetClip(ClipLoading::OpenProgressively(path, int64_t{30} * 48000));
    voice.SetTime(19.0);
    voice.Play();
    std::vector<float> heard(size_t{2} * 96000);
    mixer.Render(heard);

    EXPECT_EQ(voice.clip()->length(), 30.0);
    EXPECT_EQ(LargestDifference(heard, whole->Samples().subspan(size_t{19} * 96000)), 0.0f);
    // Two seconds from 19.0 on hold one second of sound and one of silence. The last 90000 floats
    // are 45000 frames, so the check starts 3000 frames after the end of the file.
    EXPECT_EQ(Peak(std::span(heard).last(90000)), 0.0f);
    BackgroundJobs::SetDeterministic(false);
}

TEST(SoundFiles, WhatIsNotASupportedFileIsRefused) {
    ASSERT_EQ(mkfifo((Home() / "pipe.ogg").c_str(), 0600), 0);
    WavWriter(Home() / "crowd.wav", 100, 48000).Write(std::vector<float>(100));
    WavWriter(Home() / "slow.wav", 1, 1).Write(std::vector<float>(100));
    // Besides missing, empty and irregular files, these are 100 channels, a rate of 1 Hz, and FLAC
    // data under the name .wav.
    for (const std::filesystem::path& path :
         {Home() / "missing.ogg", Home(), Home() / "pipe.ogg", std::filesystem::path("/dev/zero"), Home() / "crowd.wav",
          Home() / "slow.wav", WriteFile("empty.mp3", ""), MakeMedia("other.wav", TONE, "-f flac")}) {
        EXPECT_THROW(ClipLoading::Decode(path), MediaError) << path;
    }

    std::string endless = ReadFile(MakeMedia("short.mp3", TONE));
    // The frame count in an MP3 length header sits 8 bytes after the start of its tag. 0x7fffffff
    // frames of 1152 samples would last more than a year at 44100 Hz.
    endless.replace(endless.find("Info") + 8, 4, "\x7f\xff\xff\xff");
    EXPECT_THROW(ClipLoading::OpenProgressively(WriteFile("endless.mp3", endless)), MediaError);
    EXPECT_EQ(ClipLoading::BuiltIn("Audio/noSuchSound"), nullptr);
}

TEST(SoundFiles, ADamagedFileIsRefusedOrGivesBoundedSamples) {
    // Changed bytes in float samples can spell NaN or huge numbers, which integer samples cannot.
    std::vector<std::filesystem::path> originals{MakeMedia("float.wav", TONE, "-c:a pcm_f32le"),
                                                 MakeMedia("bare.mp3", TONE, "-write_xing 0")};
    for (const std::string& name : KINDS) originals.push_back(MakeMedia(name, TONE));

#ifdef TWOFOLD_SANITIZE
    // libsndfile 1.2.0 loses a few kilobytes whenever it refuses a damaged Vorbis header.
    const __lsan::ScopedDisabler libraryLeaks;
#endif
    for (const std::filesystem::path& original : originals) {
        for (const std::string& bytes : DamagedCopies(ReadFile(original))) {
            const std::filesystem::path path = WriteFile("damaged" + original.extension().string(), bytes);
            try {
                for (const AudioClipPtr& clip : {ClipLoading::Decode(path), ClipLoading::OpenProgressively(path)}) {
                    const std::span<const float> samples = clip->Samples();
                    ASSERT_EQ(std::ssize(samples), clip->frames() * clip->channels());
                    for (size_t i = 0; i < std::min<size_t>(samples.size(), 100000); ++i) {
                        // Written as a negated <= so that NaN fails too; NaN > 4.0f would be
                        // false.
                        if (!(std::abs(samples[i]) <= 4.0f)) FAIL() << original << " gave " << samples[i];
                    }
                }
            } catch (const MediaError& error) {
                EXPECT_THAT(error.what(), testing::HasSubstr(path.string()));
            }
        }
    }
}

TEST(SoundFiles, VorbisKeepsLengthTimingAndTags) {
    const std::vector<float> tone = Sine(441, 1.0, CD);
    VorbisEncoder encoder({.channels = 2, .sampleRate = 44100, .tags = {{"ARTIST", "TEST"}}});
    encoder.Write(std::span(tone).first(1024));
    // An empty write must not end the stream: the length checked below includes the frames written
    // after it.
    encoder.Write({});
    encoder.Write(std::span(tone).subspan(1024));
    const std::string bytes = encoder.Finish();
    EXPECT_NE(bytes.find("ARTIST=TEST"), std::string::npos);

    const AudioClipPtr clip = ClipLoading::Decode(WriteFile("encoded.ogg", bytes));
    ASSERT_EQ(clip->frames(), 44100);
    // Leaves out 2000 frames at the start and 2100 at the end, and 0.02 is tighter than the 0.031
    // that a shift by one sample would cost.
    EXPECT_LT(LargestDifference(clip->Samples().subspan(4000, 80000), std::span(tone).subspan(4000)), 0.02f);
    EXPECT_THROW(VorbisEncoder({.channels = 0}), MediaError);
    EXPECT_THROW(VorbisEncoder({.sampleRate = 384000}), MediaError);
}

TEST(SoundFiles, WavClipsInsteadOfWrapping) {
    // The temporary writer is destroyed at the end of this statement, before Decode opens the
    // file.
    WavWriter(Home() / "out.wav", 2, 48000).Write(std::vector{0.25f, -0.5f, 3.0f, -3.0f});
    const AudioClipPtr clip = ClipLoading::Decode(Home() / "out.wav");
    ASSERT_EQ(clip->frames(), 2);
    EXPECT_LT(LargestDifference(clip->Samples(), std::vector{0.25f, -0.5f, 1.0f, -1.0f}), 1e-4f);
    EXPECT_THROW(WavWriter(Home() / "missing" / "out.wav", 2, 48000), MediaError);
}

}  // namespace
}  // namespace twofold::test
