// The picture of each event type and each group of settings: white, to be tinted.
#pragma once

#include <string>

#include "levels/model/LevelEnums.h"
#include "platform/render/Art.h"

namespace twofold {

inline Sprite EventIcon(LevelEventType type) {
    return Art::Get("LevelEditor/LevelEvents/" + std::string(EnumName(type)));
}

}  // namespace twofold
