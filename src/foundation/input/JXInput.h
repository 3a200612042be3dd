// The game's logical buttons. Two players' key schemes answer together: a button counts when either reports it.
#pragma once

#include <span>

#include "platform/input/Key.h"

namespace twofold::JXInput {

enum class ButtonState { WentDown, WentUp, IsDown, IsUp };

// Once per frame, from the conductor.
void Update();

// Space or Return; or either main mouse button, in a scene with a play controller whose pause menu is hidden.
bool anyPlayerPress();
bool cancelPressed();
bool quitPressed();

bool leftPress();
bool rightPress();
bool upPress();
bool downPress();
bool leftIsPressed();
bool rightIsPressed();
bool upIsPressed();
bool downIsPressed();
bool leftRelease();
bool rightRelease();
bool upRelease();
bool downRelease();

// Whether any of the keys is in that state. Never true for IsUp.
bool CheckForStateInKeys(std::span<const Key> keys, ButtonState state);

void SwapP1AndP2Controls();

// Presses made by on-screen controls. Down and Up are reported in the frame after they were set, IsDown and IsUp from
// then on.
enum class PlayerEmu { Down, IsDown, Up, IsUp, Null };

void SetP1Emu(PlayerEmu state);
void SetP2Emu(PlayerEmu state);
// Late in each frame, from whoever sets them.
void SetKeyOnLateUpdate();
bool GetP1Emu(PlayerEmu state);
bool GetP2Emu(PlayerEmu state);

}  // namespace twofold::JXInput
