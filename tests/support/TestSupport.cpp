/*
 * Provides the main function of the test programs and the listener that isolates and checks each
 * test. With several tests selected, the listener runs this same program once per test and exits
 * with the combined result. With one, it makes a private home, collects log lines while the test
 * runs, then compares the errors with the announced ones and removes the home. The home, the lines
 * and the announcements are globals of the process, which serve a single test and are not reset.
 */
#include "support/TestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/PrivateHome.h"
#include "platform/system/Log.h"

namespace twofold::test {
namespace {

struct LoggedLine {
    Log::Level level;
    std::string text;

    bool Has(std::string_view part) const { return text.find(part) != std::string::npos; }
};

std::filesystem::path home;
std::vector<LoggedLine> logged;
std::vector<std::string> announced;

void IsolateFromUser() {
    home = MakePrivateHome("twofold-test");
}

void CheckLoggedErrors() {
    // From here on TimesLogged counts errors only, so an announced text that appeared just in a
    // warning or an info line still fails the test.
    std::erase_if(logged, [](const LoggedLine& line) { return line.level != Log::Level::Error; });
    for (const LoggedLine& line : logged) {
        EXPECT_TRUE(std::ranges::any_of(announced, [&](const std::string& text) { return line.Has(text); }))
            << "Unexpected error: " << line.text;
    }
    for (const std::string& text : announced) EXPECT_GT(TimesLogged(text), 0) << "No error contained: " << text;
}

bool PassesInOwnProcess(const testing::TestInfo& test) {
    std::string program = std::filesystem::read_symlink("/proc/self/exe");
    // The full name of suite and test selects exactly one test, so the child does not split its
    // run again.
    std::string filter = fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name());
    std::string brief = "--gtest_brief=1";
    char* arguments[] = {program.data(), filter.data(), brief.data(), nullptr};
    pid_t child = 0;
    // Stays -1 when the child cannot be started, which counts as a failure. Zero from waitpid
    // means a normal exit with code 0; a crash by a signal gives another value.
    int status = -1;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0) waitpid(child, &status, 0);
    return status == 0;
}

[[noreturn]] void RunEachInOwnProcess(const testing::UnitTest& tests) {
    int failed = 0;
    for (int s = 0; s < tests.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *tests.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const testing::TestInfo& test = *suite.GetTestInfo(t);
            if (!test.should_run() || PassesInOwnProcess(test)) continue;
            fmt::print(stderr, "FAILED: {}.{}\n", suite.name(), test.name());
            ++failed;
        }
    }
    fmt::print("{} passed, {} failed\n", tests.test_to_run_count() - failed, failed);
    // Leaves from inside the listener, so this parent process never runs a test body itself.
    std::exit(failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
}

class Harness : public testing::EmptyTestEventListener {
    // The game starts once per process, so tests cannot share one.
    void OnTestProgramStart(const testing::UnitTest& tests) override {
        if (tests.test_to_run_count() > 1) RunEachInOwnProcess(tests);
    }

    void OnTestStart(const testing::TestInfo&) override {
        IsolateFromUser();
        // The text arrives as a view, so a copy is kept for the check at the end.
        Log::SetListener([](Log::Level level, std::string_view text) { logged.push_back({level, std::string(text)}); });
    }

    void OnTestEnd(const testing::TestInfo&) override {
        // Stops collecting before the lines are examined, since the check walks and shrinks the
        // same vector.
        Log::SetListener({});
        CheckLoggedErrors();
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }
};

}  // namespace

const std::filesystem::path& Home() {
    return home;
}

void ExpectLoggedError(std::string text) {
    announced.push_back(std::move(text));
}

int TimesLogged(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(logged, [&](const LoggedLine& line) { return line.Has(text); }));
}

std::filesystem::path WriteFile(const std::filesystem::path& name, std::string_view bytes) {
    // Meant for relative names: joining an absolute path would replace the home.
    std::filesystem::path path = home / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ostringstream bytes;
    // A file that is empty or cannot be opened gives an empty string, with no error.
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

}  // namespace twofold::test

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // The listener list takes ownership and deletes the harness.
    testing::UnitTest::GetInstance()->listeners().Append(new twofold::test::Harness);
    return RUN_ALL_TESTS();
}
