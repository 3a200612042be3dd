// The whole game on the simulated device, played by hand: for end-to-end tests, benchmarks and twofold-drive.
// Input is seen by the next frame. Positions are pixels from the top left, as in a screenshot.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Launch.h"
#include "platform/Engine.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/media/Image.h"
#include "platform/system/Json.h"
#include "platform/text/VisibleTexts.h"

namespace twofold {

class Driver {
public:
    // The first scene is loaded, and no frame has run: Driver game({.scene = "scnSplash"}, {.framesPerSecond = 240}).
    explicit Driver(const LaunchOptions& launch = {}, const SimulatedDevice::Options& machine = {});

    void Step(int frames = 1);
    void StepSeconds(double seconds);
    // Steps until `done`, for `seconds` of game time at most. False when that was not enough.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& done, double seconds = 10);

    // Mouse and pad buttons are keys too.
    void KeyDown(Key key);
    void KeyUp(Key key);
    void MovePointer(Vec2 position);
    void TurnWheel(float notches);
    void Type(std::string text);
    // None cancels the next file dialog.
    void AnswerDialog(std::vector<std::filesystem::path> paths);

    // These run a frame with the key down and a frame with it up.
    void Tap(Key key);
    void Tap(Key modifier, Key key);
    void Click(Vec2 position, Key button = Key::MouseLeft);
    // Throws when no such text is on screen.
    void ClickText(std::string_view text);

    // Starts a level file as the browser does. Throws in a scene without a play controller.
    void Play(const std::filesystem::path& levelFile);

    int framesPerSecond() const { return framesPerSecond_; }
    std::string scene() const;
    JsonObject State() const;
    // In path order; empty in a scene without a path.
    JsonArray Floors() const;
    std::vector<VisibleText> Texts() const;
    // The newest text that is exactly this.
    std::optional<VisibleText> FindText(std::string_view text) const;

    // Both run one frame.
    Image Screenshot();
    void SaveScreenshot(const std::filesystem::path& png);

    // Writes the mixer's output until told to stop. A recording that was running ends.
    void StartRecording(const std::filesystem::path& wav);
    void StopRecording();

    // As closing the window does. Merely destroying the driver is more like a power cut: nothing is saved.
    void Quit();
    bool running() const { return engine_.running(); }

    SimulatedDevice& device() { return device_; }

private:
    Engine engine_;
    SimulatedDevice& device_;
    int framesPerSecond_;
};

}  // namespace twofold
