// Turns SDL's keyboard, text, mouse and finger events into ours.
#pragma once

#include <vector>

#include <SDL.h>

#include "platform/device/sdl/Viewport.h"
#include "platform/input/Events.h"

namespace twofold {

// None for keys that are not meant for the game, such as the volume keys.
Key KeyOf(const SDL_Keysym& symbol);

// Adds what the event means, if it is one of these.
void TranslateInput(const SDL_Event& event, const Viewport& viewport, std::vector<DeviceEvent>& events);

}  // namespace twofold
