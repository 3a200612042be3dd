// What every fuzzer needs: a home of its own, so that nothing it does touches the player's files, and a loud failure
// for an exception that the frame loop would otherwise log and survive.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace twofold::fuzz {

// Makes an empty home folder for the process and points the environment at it. Call before anything reads it.
void IsolateFromUser();
const std::filesystem::path& Home();

// An exception caught by a guard, or any other error containing `fatalText`, aborts the process so that the fuzzer
// keeps the input.
void AbortOnCaughtExceptions();

// Reports a broken promise of the code under test, and aborts so that the fuzzer keeps the input.
[[noreturn]] void Fail(std::string_view why);

// Removes everything inside `folder`, but not the folder.
void Empty(const std::filesystem::path& folder);

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace twofold::fuzz
