/*
 * Supplies the random poses, the transition length and the tween bookkeeping that floor effects
 * share.
 */
#include "effects/track/FloorMotion.h"

#include "audio/scrConductor.h"
#include "gameplay/floors/scrFloor.h"
#include "platform/math/Random.h"
#include "platform/sound/AudioSource.h"

namespace twofold {
namespace {

constexpr float LARGEST_TILT_DEGREES = 75;
constexpr float NEAR_SCATTER_UNITS = 4;
constexpr float FAR_SCATTER_UNITS = 8;
constexpr float LONGEST_TRANSITION_SECONDS = 0.5f;

}  // namespace

float RandomFloorTilt() {
    return Random::Shared().Between(-LARGEST_TILT_DEGREES, LARGEST_TILT_DEGREES);
}

Vec3 RandomFloorScatter(bool far) {
    const float reach = far ? FAR_SCATTER_UNITS : NEAR_SCATTER_UNITS;
    // Each axis is drawn separately, so a near floor can lie up to about 5.7 units away, in a
    // corner of the square.
    return Vec3{Random::Shared().Between(-reach, reach), Random::Shared().Between(-reach, reach), 0};
}

float FloorTransitionSeconds(float beatSeconds) {
    // A beat of 0.6 s at pitch 1.5 gives 0.2 s; one of 2 s at pitch 1 would give 1 s and is cut to
    // 0.5.
    return std::min(beatSeconds / KRVBase::conductor().song->pitch() / 2, LONGEST_TRANSITION_SECONDS);
}

void FinishTweens(std::vector<Tween>& tweens) {
    for (const Tween& tween : tweens) tween.CompleteAndKill();
    tweens.clear();
}

// Appends without ending the tweens already listed.
void RecordTweens(scrFloor& floor, std::span<const Tween> tweens) {
    floor.moveTweens.insert(floor.moveTweens.end(), tweens.begin(), tweens.end());
}

}  // namespace twofold
