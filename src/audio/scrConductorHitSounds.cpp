// The sounds that fall in exact time with the song: hitsounds, the countdown's hats and the closing cymbal.
#include <algorithm>

#include "audio/AudioManager.h"
#include "audio/scrConductor.h"
#include "effects/ffxSetHitsound.h"
#include "foundation/GCS.h"
#include "gameplay/control/scrController.h"
#include "gameplay/floors/scrFloor.h"
#include "levels/scrLevelMaker.h"

namespace twofold {
namespace {

// Long enough to play through any stall, short enough that few sounds wait in the mixer.
constexpr double HAND_OVER_AHEAD_SECONDS = 5;
constexpr int HAT_PRIORITY = 10;
// The count comes from the level file.
constexpr int MOST_COUNTDOWN_HATS = 1000;

bool StartsAtCheckpoint() {
    return GCS::usingCheckpoints && GCS::checkpointNum > 0 && GCS::checkpointNum < std::ssize(KRVBase::lm().listFloors);
}

}  // namespace

bool scrConductor::RunHasFailed() {
    using enum PlayState;
    return Singletons::controller && (controller().CheckStateIs(Fail) || controller().CheckStateIs(Fail2));
}

bool scrConductor::WantsHitSounds() const {
    if (!Singletons::lm || lm().listFloors.empty() || !GCS::d_hitsounds) return false;
    if (sceneName().find("scnCalibration") != std::string::npos) return false;
    return !Singletons::controller || isLevelEditor() || isCustomLevel() || forceHitSounds;
}

double scrConductor::ClockTimeOfFloor(int floor) const {
    return dspTimeSong + (lm().listFloors.at(floor)->entryTime + addoffset) / pitch();
}

void scrConductor::PlayHitTimes() {
    if (std::exchange(playedHitSounds_, true)) audioManager().StopAllSounds();
    if (!WantsHitSounds()) return;

    PlanHitSounds();
    // After a scrub the next floor can be less than a frame away.
    HandOverHitSounds();

    if (!playCountdownHihats) return;
    if (!fastTakeoff) ScheduleCountdownHats();
    if (playEndingCymbal) {
        AudioManager::Play("sndCymbalCrash", ClockTimeOfFloor(std::ssize(lm().listFloors) - 1), hitSoundVolume);
    }
}

void scrConductor::PlanHitSounds() {
    std::vector<HitSoundPlan::Floor> floors;
    floors.reserve(lm().listFloors.size());
    for (const Handle<scrFloor>& floor : lm().listFloors) {
        HitSoundPlan::Floor planned{ClockTimeOfFloor(std::ssize(floors)), floor->midSpin};
        if (const auto* marker = floor->object().Get<ffxSetHitsound>()) {
            planned.change = {marker->hitSound, marker->volume};
        }
        floors.push_back(planned);
    }
    const int firstFloor = StartsAtCheckpoint() ? GCS::checkpointNum + 1 : 1;
    hitSoundsData_ = HitSoundPlan::Make(floors, {hitSound, hitSoundVolume}, firstFloor, dspTime());
    nextHitSoundToSchedule_ = 0;
}

void scrConductor::ScheduleCountdownHats() {
    countdownTimes.assign(std::clamp(countdownTicks, 0, MOST_COUNTDOWN_HATS), 0);
    for (int beat = 0; beat < std::ssize(countdownTimes); ++beat) {
        const double time = GetCountdownTime(beat);
        if (time <= dspTime()) continue;
        countdownTimes[beat] = time;
        AudioManager::Play("sndHat", time, hitSoundVolume, HAT_PRIORITY);
    }
}

double scrConductor::GetCountdownTime(int beat) const {
    if (!Singletons::lm || !StartsAtCheckpoint()) return dspTimeSong + (crotchet * beat + addoffset) / pitch();

    // It counts down to the first floor that the player must hit, at the checkpoint's speed.
    const auto& floors = lm().listFloors;
    const int target = std::min<int>(GCS::checkpointNum + 1, std::ssize(floors) - 1);
    const double beatSeconds = crotchet / floors[GCS::checkpointNum]->speed / pitch();
    return ClockTimeOfFloor(target) - beatSeconds * (countdownTicks - beat);
}

void scrConductor::HandOverHitSounds() {
    if (!(hasSongStarted || handsOverEarly_) || !isGameWorld || RunHasFailed()) return;
    const double horizon = dspTime() + HAND_OVER_AHEAD_SECONDS;
    for (; nextHitSoundToSchedule_ < hitSoundsData_.size(); ++nextHitSoundToSchedule_) {
        const HitSoundsData& next = hitSoundsData_[nextHitSoundToSchedule_];
        if (next.time >= horizon) break;
        AudioManager::Play(HitSoundPlan::ClipName(next.sound), next.time, next.volume);
    }
}

}  // namespace twofold
