// Game pads, drums and whatever else has buttons. All of them together act as one pad.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/device/sdl/GlWindow.h"
#include "platform/input/Events.h"

namespace twofold {

class SdlPads {
public:
    // Adds what the event means, if it is a pad's.
    void Translate(const SDL_Event& event, std::vector<DeviceEvent>& events);
    void Rumble(int milliseconds);

private:
    struct Pad {
        std::unique_ptr<SDL_Joystick, decltype(&SDL_JoystickClose)> joystick{nullptr, SDL_JoystickClose};
        // Only when SDL knows the layout. The joystick's own events then repeat the controller's.
        std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)> controller{nullptr,
                                                                                           SDL_GameControllerClose};
        Uint8 directions = SDL_HAT_CENTERED;
    };

    void Open(int deviceIndex);
    bool HasUnknownLayout(SDL_JoystickID id) const;
    void OnControllerButton(const SDL_ControllerButtonEvent& event, std::vector<DeviceEvent>& events);
    void SetDirections(SDL_JoystickID id, Uint8 directions, std::vector<DeviceEvent>& events);

    SdlSubsystem subsystem_{SDL_INIT_GAMECONTROLLER};
    std::map<SDL_JoystickID, Pad> pads_;
};

}  // namespace twofold
