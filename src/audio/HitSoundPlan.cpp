#include "audio/HitSoundPlan.h"

namespace twofold::HitSoundPlan {
namespace {

// A shaker swells; it starts this much early so that its peak falls on the floor.
constexpr double SHAKER_LEAD_SECONDS = 0.015;

double LeadOf(HitSound sound) {
    return sound == HitSound::Shaker || sound == HitSound::ShakerLoud ? SHAKER_LEAD_SECONDS : 0;
}

}  // namespace

std::vector<HitSoundsData> Make(std::span<const Floor> floors, Setting setting, int firstFloor, double now) {
    std::vector<HitSoundsData> plan;
    for (int i = 1; i < std::ssize(floors); ++i) {
        const Floor& floor = floors[i];
        setting = floor.change.value_or(setting);
        if (i < firstFloor || floor.midSpin || setting.sound == HitSound::None) continue;

        const double time = floor.entry - LeadOf(setting.sound);
        if (time > now) plan.push_back({setting.sound, time, setting.volume});
    }
    return plan;
}

std::string ClipName(HitSound sound) {
    return "snd" + std::string(EnumName(sound));
}

}  // namespace twofold::HitSoundPlan
