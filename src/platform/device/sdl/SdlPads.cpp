/*
 * Turns SDL's joystick and controller events into key and axis events, with the connected pads
 * merged into one. A pad whose layout SDL knows is heard through its controller events and another
 * through its raw joystick events, so that one press is not reported twice. Buttons become keys
 * counted from Pad0, while directions are remembered for each pad in pads_ and leave as two axes.
 */
#include "platform/device/sdl/SdlPads.h"

namespace twofold {
namespace {

constexpr int BUTTON_COUNT = KEY_COUNT - static_cast<int>(Key::Pad0);
constexpr Uint16 RUMBLE_STRENGTH = 0xA000;

void AddButton(int button, Uint8 state, std::vector<DeviceEvent>& events) {
    // Key has 20 pad entries, so button 19 is the last to pass; button 20 would make a Key equal
    // to KEY_COUNT, outside whatever is sized by it.
    if (button < BUTTON_COUNT) events.push_back(KeyEvent{KeyAfter(Key::Pad0, button), state == SDL_PRESSED});
}

Uint8 DirectionOf(int controllerButton) {
    switch (controllerButton) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return SDL_HAT_UP;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return SDL_HAT_DOWN;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return SDL_HAT_LEFT;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return SDL_HAT_RIGHT;
        default: return SDL_HAT_CENTERED;
    }
}

float Deflection(Uint8 directions, Uint8 positive, Uint8 negative) {
    // Opposite directions cancel: left and right together give 0.
    return (directions & positive ? 1.0f : 0.0f) - (directions & negative ? 1.0f : 0.0f);
}

}  // namespace

void SdlPads::Translate(const SDL_Event& event, std::vector<DeviceEvent>& events) {
    switch (event.type) {
        // Here SDL gives an index into its device list; the other events carry the instance id
        // that pads_ is keyed by.
        case SDL_JOYDEVICEADDED: Open(event.jdevice.which); break;
        case SDL_JOYDEVICEREMOVED:
            // The axes sent here hold only what the other pads still press, so a direction held
            // while unplugging does not stick.
            SetDirections(event.jdevice.which, SDL_HAT_CENTERED, events);
            pads_.erase(event.jdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: OnControllerButton(event.cbutton, events); break;
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            if (HasUnknownLayout(event.jbutton.which)) AddButton(event.jbutton.button, event.jbutton.state, events);
            break;
        case SDL_JOYHATMOTION:
            if (HasUnknownLayout(event.jhat.which)) SetDirections(event.jhat.which, event.jhat.value, events);
            break;
        default: break;
    }
}

void SdlPads::Rumble(int milliseconds) {
    for (auto& [id, pad] : pads_)
        SDL_JoystickRumble(pad.joystick.get(), RUMBLE_STRENGTH, RUMBLE_STRENGTH, milliseconds);
}

void SdlPads::Open(int deviceIndex) {
    Pad pad;
    pad.joystick.reset(SDL_JoystickOpen(deviceIndex));
    if (!pad.joystick) return;
    if (SDL_IsGameController(deviceIndex)) pad.controller.reset(SDL_GameControllerOpen(deviceIndex));
    const SDL_JoystickID id = SDL_JoystickInstanceID(pad.joystick.get());
    pads_.emplace(id, std::move(pad));
}

bool SdlPads::HasUnknownLayout(SDL_JoystickID id) const {
    return pads_.contains(id) && !pads_.at(id).controller;
}

void SdlPads::OnControllerButton(const SDL_ControllerButtonEvent& event, std::vector<DeviceEvent>& events) {
    const Uint8 direction = DirectionOf(event.button);
    if (direction == SDL_HAT_CENTERED) {
        AddButton(event.button, event.state, events);
    } else if (pads_.contains(event.which)) {
        const Uint8 held = pads_.at(event.which).directions;
        // A controller reports one direction at a time, so the rest is kept: up (1) held and right
        // (2) pressed gives 3, and releasing up then leaves 2.
        SetDirections(event.which, event.state == SDL_PRESSED ? held | direction : held & ~direction, events);
    }
}

void SdlPads::SetDirections(SDL_JoystickID id, Uint8 directions, std::vector<DeviceEvent>& events) {
    Uint8 all = SDL_HAT_CENTERED;
    for (auto& [padId, pad] : pads_) {
        if (padId == id) pad.directions = directions;
        all |= pad.directions;
    }
    events.push_back(AxisEvent{PadAxis::DPadX, Deflection(all, SDL_HAT_RIGHT, SDL_HAT_LEFT)});
    events.push_back(AxisEvent{PadAxis::DPadY, Deflection(all, SDL_HAT_UP, SDL_HAT_DOWN)});
}

}  // namespace twofold
