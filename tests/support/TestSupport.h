// What every test can rely on. Each test runs in a process of its own, with an empty home folder, and fails when it
// logs an error that it did not announce.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace twofold::test {

// The test's own home folder, removed when it ends.
const std::filesystem::path& Home();

// Announces that errors containing `text` will be logged. The test fails when none is.
void ExpectLoggedError(std::string text);

// How many lines of any level have contained `text` so far.
int TimesLogged(std::string_view text);

// Writes a file under Home(), with its folders, and returns its path.
std::filesystem::path WriteFile(const std::filesystem::path& name, std::string_view bytes);
std::string ReadFile(const std::filesystem::path& path);

}  // namespace twofold::test
