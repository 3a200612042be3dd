/*
 * Plugs pretend audio outputs into the test device and checks which offset preset becomes current,
 * how the player's changes are stored, and when a notice asks for calibration. The tests share the
 * global currentPreset, userPresets and defaultPresets: PlugIn replaces the current one, and
 * Relaunch reads the stored ones back from the save file.
 */
#include <gmock/gmock.h>

#include "app/InstallServices.h"
#include "audio/calibration/Calibration.h"
#include "audio/calibration/Notification.h"
#include "foundation/FakeController.h"
#include "foundation/save/Persistence.h"
#include "foundation/save/PrefsJson.h"
#include "platform/scene/Stage.h"
#include "platform/system/Files.h"
#include "platform/system/Preferences.h"
#include "platform/ui/Box.h"
#include "platform/ui/graphics/Text.h"
#include "support/EngineTest.h"
#include "support/TestSupport.h"

namespace twofold {
namespace {

using namespace Calibration;
using enum AudioOutputType;

struct CalibrationPresets : test::EngineTest {
    CalibrationPresets() { InstallServices(); }

    // Returns a reference to the global preset, which the next call overwrites; a value needed for
    // later has to be copied out first.
    const CalibrationPreset& PlugIn(AudioOutputKind kind, std::string name) {
        device.output = {kind, std::move(name)};
        UpdateCurrentAudioOutput();
        return currentPreset;
    }

    static void Relaunch() {
        // Emptying the settings in memory makes sure that whatever is found afterwards came from
        // the file.
        PrefsJson::dict = {};
        Persistence::Load();
        UpdateCurrentAudioOutput();
    }
};

TEST_F(CalibrationPresets, AComputerTrustsItsSpeakerAndWiredOutputsOnly) {
    KRVBase::Startup();
    EXPECT_TRUE(currentPreset.confident);
    EXPECT_TRUE(userPresets.empty());
    EXPECT_TRUE(PlugIn(AudioOutputKind::Wired, "Headphones").confident);
    EXPECT_FALSE(PlugIn(AudioOutputKind::Bluetooth, "Buds").confident);
    EXPECT_FALSE(PlugIn(AudioOutputKind::Other, "Television").confident);
    EXPECT_EQ(test::TimesLogged("malformed"), 0);
}

TEST_F(CalibrationPresets, TheMatchingRowOfTheHighestPriorityWins) {
    // The columns are platform, system, device, output type, output name, offset, priority and
    // confidence. Rows up to the heading do not count, or the first with its priority of 99 would
    // win. [[Buds]] matches any name containing Buds, while a bare Linux must be the whole name
    // and so fails against "Some Linux 12". The malformed rows are the one with "soon" for a
    // number and the one with two columns; empty lines pass unreported.
    defaultPresets = CalibrationPreset::ParseDefaults(
        "*,*,*,*,*,1,99,yes\nPlatform,...\n"
        "*,*,*,bluetooth,*,10,1,no\n"
        "*,*,*,Bluetooth,*,20,1,yes\n"
        "windows,[[Linux]],Laptop,*,[[Buds]],30,5,yes\r\n"
        "Android,*,*,*,*,40,9,yes\n"
        "*,Linux,*,*,*,50,9,yes\n"
        "*,*,*,*,*,soon,9,yes\n*,*\n\n",
        {Platform::Windows, "Some Linux 12", "Laptop"});
    EXPECT_EQ(test::TimesLogged("malformed"), 2);
    EXPECT_EQ(PlugIn(AudioOutputKind::Bluetooth, "My Buds 2"),
              (CalibrationPreset{Bluetooth, "My Buds 2", 30, 5, true}));
    // Two rows of equal priority fit this output, and the earlier one wins. Its type is written in
    // lower case and still matches.
    EXPECT_EQ(PlugIn(AudioOutputKind::Bluetooth, "Car"), (CalibrationPreset{Bluetooth, "Car", 10, 1, false}));
    test::ExpectLoggedError("We didn't find a suitable preset");
    EXPECT_EQ(PlugIn(AudioOutputKind::Wired, "Jack"), (CalibrationPreset{Wired, "Jack", 100, -1, false}));

    // Empty brackets ask for nothing and so match any name; brackets left open match nothing here.
    EXPECT_TRUE(CalibrationPreset::StringMatchesFilter("any", "[[]]"));
    EXPECT_FALSE(CalibrationPreset::StringMatchesFilter("any", "[["));
}

TEST_F(CalibrationPresets, ThePlayersOffsetIsKeptPerOutput) {
    KRVBase::Startup();
    // The steps below add 10 and take away 1, which makes 9.
    const int buds = PlugIn(AudioOutputKind::Bluetooth, "Buds").inputOffset + 9;
    IncreaseInputOffset(false);
    ReduceInputOffset(true);
    Persistence::Save();
    Relaunch();
    EXPECT_EQ(currentPreset, (CalibrationPreset{Bluetooth, "Buds", buds, 0, true}));
    EXPECT_FALSE(HasAudioOutputChanged());
    // The output changes without UpdateCurrentAudioOutput, so that the difference from the current
    // preset can be noticed.
    device.output.name = "Car";
    EXPECT_TRUE(HasAudioOutputChanged());
    EXPECT_FALSE(PlugIn(AudioOutputKind::Bluetooth, "Car").confident);

    // A reset to the default under another name must replace the wired preset, not hide behind it.
    const int standard = PlugIn(AudioOutputKind::Wired, "Front jack").inputOffset;
    IncreaseInputOffset(false);
    // Wired outputs share one preset whatever their name, so the change made at the front jack
    // applies here too.
    EXPECT_EQ(PlugIn(AudioOutputKind::Wired, "Rear jack").inputOffset, standard + 10);
    UsePreset(GetSuitablePresetForCurrentAudioOutput(true));
    SaveCurrentPreset();
    EXPECT_EQ(PlugIn(AudioOutputKind::Wired, "Rear jack").inputOffset, standard);
}

TEST_F(CalibrationPresets, AnOldReleasesOffsetIsCarriedOver) {
    Preferences::SetFloat("offset", 0.0426f);
    KRVBase::Startup();
    Relaunch();
    // The old setting was in seconds: 0.0426 becomes 42.6 ms and is rounded to 43. It goes to the
    // speaker and to wired outputs under any name, but not to Bluetooth.
    EXPECT_THAT(userPresets, testing::ElementsAre(CalibrationPreset{Speaker, "*", 43, 0, true},
                                                  CalibrationPreset{Wired, "*", 43, 0, true}));

    // Only a save file up to release 52 takes the old setting over, and an absurd value such as
    // 999 seconds is dropped even then.
    for (const auto& [release, seconds, presets] : {std::tuple{52, 0.05f, 2u}, {52, 999.0f, 0u}, {53, 0.05f, 0u}}) {
        Preferences::SetFloat("offset", seconds);
        Files::Write(PrefsJson::GetSavefilePath(), fmt::format(R"({{"version":{}}})", release));
        Relaunch();
        EXPECT_EQ(userPresets.size(), presets) << release << " " << seconds;
    }
}

TEST_F(CalibrationPresets, SoundPresetsSurviveDamagedOnesAndAnUpgrade) {
    Files::Write(PrefsJson::GetSavefilePath(), R"({"version":64,"currentLevel":3,"calibrationPresets":
        [7,{"outputType":"Wired"},{"outputType":"Other","deviceName":5,"inputOffset":-12}]})");
    KRVBase::Startup();
    Relaunch();
    // The number and the preset without an offset are dropped. The third is kept, with an empty
    // name in place of the 5.
    EXPECT_THAT(userPresets, testing::ElementsAre(CalibrationPreset{Other, "", -12, 0, true}));
}

TEST_F(CalibrationPresets, TheNoticeSlidesInWhilePausedAndLeadsOn) {
    KRVBase::Startup();
    Stage::Get().RegisterScene("scnCalibration", [] {});
    const test::FakeController& controller = test::FakeController::Create();
    // Game time stands still, so the notice has to move by real time to arrive at all.
    Time::SetScale(0);
    Notification& notice = Notification::instance();
    const auto isIn = [&] { return notice.bar->anchoredPosition().x == 0; };

    notice.Show();
    Step(25);
    // The bar waits beyond the left edge: its right side is still at or before 0 after 25 frames.
    EXPECT_LE(notice.bar->ScreenRect().max.x, 0);
    Step(40);
    EXPECT_TRUE(isIn());
    Click(notice.bar->ScreenRect().centre());
    EXPECT_TRUE(controller.paused);
    Step(200);
    EXPECT_LE(notice.bar->ScreenRect().max.x, 0);

    // Markup in a device's name must be removed, or it would change the size of the notice's text.
    // The bold tags expected below are the notice's own.
    PlugIn(AudioOutputKind::Bluetooth, "<size=900>Buds");
    notice.Show();
    // The first notice was gone within 200 frames of its click; this one, for an output without a
    // trusted offset, is still there after 350, and a click on it opens the calibration.
    Step(350);
    EXPECT_TRUE(isIn());
    EXPECT_THAT(notice.text->text,
                testing::AllOf(testing::HasSubstr("<b>Buds</b>"), testing::HasSubstr("<color=red>")));
    Click(notice.bar->ScreenRect().centre());
    Step();
    EXPECT_EQ(KRVBase::sceneName(), "scnCalibration");
}

}  // namespace
}  // namespace twofold
