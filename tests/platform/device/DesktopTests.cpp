#include <chrono>
#include <csignal>
#include <thread>

#include <gmock/gmock.h>

#include "platform/device/desktop/DesktopDialog.h"
#include "platform/device/desktop/Machine.h"
#include "platform/device/desktop/OutputWatcher.h"
#include "support/TestSupport.h"

namespace twofold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Serves processes and dialogs alike. Poll() has to tell "still running" from an exit code of 0,
// which must end the loop too. There is no time limit.
template <typename Pollable>
void WaitFor(Pollable& pollable) {
    while (!pollable.Poll()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST(Process, PassesArgumentsUntouchedAndReportsTheOutcome) {
    // printf repeats its format for each argument left, so two arguments give two "|". A shell in
    // between would have split or expanded them.
    const auto echo = Process::Start({"printf", "%s|", "a b", "$(id); `id` *"});
    WaitFor(*echo);
    EXPECT_EQ(echo->output(), "a b|$(id); `id` *|");
    EXPECT_EQ(echo->Poll(), 0);

    const auto failing = Process::Start({"false"});
    WaitFor(*failing);
    EXPECT_EQ(failing->Poll(), 1);
    EXPECT_EQ(Process::Start({"no-such-program"}), nullptr);
    EXPECT_FALSE(Process::Launch({"no-such-program"}));
}

TEST(Process, EndsWithItsOwnerEvenWhenItRefuses) {
    // An ignored signal stays ignored across exec, so the sleep refuses TERM as well. "ready"
    // shows that the trap is set before the owner goes, and exec keeps the process id.
    auto stubborn = Process::Start({"sh", "-c", "trap '' TERM; echo ready; exec sleep 600"});
    while (stubborn->output().empty()) ASSERT_FALSE(stubborn->Poll());
    EXPECT_TRUE(Process::AnyNamed("twofold-platform-tests"));
    EXPECT_FALSE(Process::AnyNamed("no-such-program"));

    const int id = stubborn->id();
    stubborn.reset();
    // Signal 0 only asks whether the process exists. An ended child that nobody has waited for
    // still does, so the reset must both kill and reap it.
    EXPECT_NE(kill(id, 0), 0);
}

// Makes a script the only program on the path. It writes its arguments to ~/arguments.
void InstallHelper(const std::string& name, const std::string& script) {
    const auto file =
        test::WriteFile("bin/" + name, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$HOME/arguments\"\n" + script);
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    // This replaces the whole path, so the scripts can use only what the shell has built in, such
    // as printf and echo.
    setenv("PATH", file.parent_path().c_str(), 1);
}

std::vector<std::filesystem::path> Choose(const FileRequest& request) {
    DesktopDialog dialog(request);
    WaitFor(dialog);
    return dialog.paths();
}

TEST(DesktopDialog, AsksZenityAndReadsSeveralPaths) {
    InstallHelper("zenity", "printf '/a|b.ogg\\n/c d.ogg\\n'");
    // A title that looks like an option must stay a title, and a "|" in a file name must not split
    // it, hence the newline as separator.
    EXPECT_THAT(Choose({FileRequest::Mode::OpenSeveral, "--help", "/songs", "", {{"Songs", {"ogg"}}}}),
                ElementsAre("/a|b.ogg", "/c d.ogg"));
    EXPECT_EQ(test::ReadFile(test::Home() / "arguments"),
              "--file-selection\n--title=--help\n--filename=/songs/\n--multiple\n--separator=\n\n"
              "--file-filter=Songs | *.[oO][gG][gG]\n");
}

TEST(DesktopDialog, FallsBackOnKdialog) {
    InstallHelper("kdialog", "echo /levels/new.txt");
    // Only the file name of the suggestion is kept: "../new.txt" in /levels becomes
    // /levels/new.txt.
    EXPECT_THAT(Choose({FileRequest::Mode::Save, "Save", "/levels", "../new.txt", {{"Texts", {"txt", "md"}}}}),
                ElementsAre("/levels/new.txt"));
    EXPECT_EQ(test::ReadFile(test::Home() / "arguments"),
              "--title=Save\n--getsavefilename\n/levels/new.txt\nTexts (*.txt *.md)\n");
}

TEST(DesktopDialog, ChoosesNothingWhenCancelledOrWithoutAHelper) {
    // A failing exit code counts as cancelling, even though a path was printed.
    InstallHelper("zenity", "echo /ignored; exit 1");
    EXPECT_THAT(Choose({}), IsEmpty());

    std::filesystem::remove(test::Home() / "bin/zenity");
    test::ExpectLoggedError("install zenity or kdialog");
    EXPECT_THAT(Choose({}), IsEmpty());
}

TEST(Machine, ReadsTheLanguageFromTheLocale) {
    // The variables pile up, so the order matters: LC_ALL has to win over the LANG still set, and
    // LANGUAGE, by its first entry, over both.
    EXPECT_EQ(UserLanguageTag(), "en");
    setenv("LANG", "pt_BR.UTF-8", 1);
    EXPECT_EQ(UserLanguageTag(), "pt-BR");
    setenv("LC_ALL", "ca_ES@valencia", 1);
    EXPECT_EQ(UserLanguageTag(), "ca-ES");
    setenv("LANGUAGE", "zh_TW:en", 1);
    EXPECT_EQ(UserLanguageTag(), "zh-TW");
}

TEST(OutputWatcher, TellsOutputsApart) {
    using enum AudioOutputKind;
    EXPECT_EQ(ClassifyOutput("pci", "internal", "analog-output-speaker"), Speaker);
    EXPECT_EQ(ClassifyOutput("pci", "internal", "analog-output-headphones"), Wired);
    // Without a form factor the port's name decides, while a USB output counts as wired whatever
    // its port says.
    EXPECT_EQ(ClassifyOutput("pci", "", "[Out] Headphones"), Wired);
    EXPECT_EQ(ClassifyOutput("usb", "", "analog-output"), Wired);
    EXPECT_EQ(ClassifyOutput("bluetooth", "headset", "headset-output"), Bluetooth);
    EXPECT_EQ(ClassifyOutput("pci", "internal", "hdmi-output-0"), Other);
}

}  // namespace
}  // namespace twofold
