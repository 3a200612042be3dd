// Makes sound and video files for tests, sound ones and damaged ones.
#pragma once

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/Programs.h"
#include "support/TestSupport.h"

namespace twofold::test {

// Renders a filter graph into a file under Home(). `options` are separated by spaces.
inline std::filesystem::path MakeMedia(const std::string& name, const std::string& graph,
                                       const std::string& options = {}) {
    std::vector<std::string> arguments{"ffmpeg", "-nostdin", "-loglevel", "error", "-f", "lavfi", "-i", graph};
    std::istringstream words(options);
    for (std::string word; words >> word;) arguments.push_back(word);
    arguments.push_back(Home() / name);
    const Outcome outcome = RunProgram(arguments);
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    return Home() / name;
}

// The file cut short at many lengths, with bytes overwritten here and there, and replaced by noise.
inline std::vector<std::string> DamagedCopies(const std::string& bytes) {
    std::mt19937 random(1);
    std::vector<std::string> copies;
    for (size_t length = 0; length < bytes.size(); length = length * 2 + 3) copies.push_back(bytes.substr(0, length));
    for (const size_t reach : {size_t{64}, size_t{1000}, bytes.size()}) {
        for (int i = 0; i < 8; ++i) {
            std::string& copy = copies.emplace_back(bytes);
            for (size_t hit = 0; hit <= reach / 200; ++hit) {
                copy[random() % std::min(reach, bytes.size())] = static_cast<char>(random());
            }
        }
    }
    for (char& byte : copies.emplace_back(bytes)) byte = static_cast<char>(random());
    return copies;
}

}  // namespace twofold::test
