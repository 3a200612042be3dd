// Which hitsound falls on which moment of the audio clock.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "foundation/SharedEnums.h"

namespace twofold {

struct HitSoundsData {
    HitSound sound;
    double time;  // on the audio clock
    float volume;
};

namespace HitSoundPlan {

struct Setting {
    HitSound sound;
    float volume;
};

struct Floor {
    double entry = 0;  // on the audio clock
    bool midSpin = false;
    // Holds from this floor on.
    std::optional<Setting> change = {};
};

// The sounds of the floors from `firstFloor` on that are still to come at `now`, in floor order. Nobody lands on floor
// 0, so neither it nor its change counts.
std::vector<HitSoundsData> Make(std::span<const Floor> floors, Setting setting, int firstFloor, double now);

// The built-in sound, such as "sndKick".
std::string ClipName(HitSound sound);

}  // namespace HitSoundPlan
}  // namespace twofold
