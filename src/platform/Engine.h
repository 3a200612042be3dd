// Owns the device and runs the frame. One exists at a time; it takes every scene object with it when it ends.
#pragma once

#include <memory>
#include <string>

namespace twofold {

class Device;

class Engine {
public:
    explicit Engine(std::unique_ptr<Device> device);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Loads the first scene at once. Throws when there is none of that name.
    void Open(const std::string& scene);
    // Input, updates, tasks, tweens, late updates, drawing. Does nothing once the game has quit.
    void RunFrame();
    // Tells the behaviours that the program is ending, once.
    void Quit();
    bool running() const { return running_; }

private:
    void ReadDevice();
    void Draw();

    std::unique_ptr<Device> device_;
    double lastFrameSeconds_ = 0;
    bool running_ = true;
};

}  // namespace twofold
