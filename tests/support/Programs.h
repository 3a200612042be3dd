// Runs real programs from a test: our own, and a virtual display for them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/Process.h"
#include "platform/media/Image.h"

namespace twofold::test {

// One of the project's programs, which are built next to the tests.
std::string ProgramPath(const std::string& name);

// Polls until `done`. False after half a minute.
[[nodiscard]] bool Eventually(const std::function<bool()>& done);

struct Outcome {
    int status = -1;
    std::string output;
    std::string errors;
};

Outcome RunProgram(const std::vector<std::string>& arguments, const std::string& input = {});

// An X server of 1280x720 pixels. DISPLAY names it from now on.
std::unique_ptr<Process> StartVirtualDisplay();
Image PhotographVirtualDisplay();

}  // namespace twofold::test
