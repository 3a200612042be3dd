/*
 * Animates a range of floors towards a target pose and opacity, and can rebuild the result for any
 * moment when play is scrubbed. StartEffect calls Move for each floor in the range. ScrubToTime
 * takes all due moves at once, lets FloorHistories pick at most two of them for each floor, sets
 * the older one's end state with Place, then starts the newer one with Move and seeks into it.
 */
#include "effects/track/ffxMoveFloorPlus.h"

#include <algorithm>

#include "effects/scrVfxPlus.h"
#include "effects/track/FloorMotion.h"
#include "effects/track/FloorRange.h"
#include "effects/track/ffxFloorDisappearPlus.h"
#include "gameplay/floors/scrFloor.h"
#include "levels/scrLevelMaker.h"
#include "platform/tween/Tweens.h"

namespace twofold {
namespace {

// Counted from the floor's laid-out state.
struct Pose {
    Vec3 offset{0};
    float turn = 0;
    Vec2 scale{1};
};

Pose PoseOf(const scrFloor& floor) {
    const SceneObject& object = floor.object();
    return {object.position() - floor.startPos, floor.tweenRot.z - floor.startRot.z, Vec2(object.localScale())};
}

Pose TargetOf(const ffxMoveFloorPlus& move) {
    // The depth offset is 0, so a finished move leaves the floor at the depth of its startPos.
    return {{move.targetX, move.targetY, 0}, move.targetRot, Vec2(move.targetScale)};
}

Pose Blended(const Pose& from, const Pose& to, float progress) {
    // Exact at the end, also when a faulty earlier move has left the floor nowhere.
    if (progress == 1) return to;
    // Unclamped, so that an easing that overshoots carries the floor past its target: from 0 to 4,
    // a progress of 1.1 gives 4.4.
    return {LerpUnclamped(from.offset, to.offset, progress), LerpUnclamped(from.turn, to.turn, progress),
            LerpUnclamped(from.scale, to.scale, progress)};
}

void Strike(scrFloor& floor, const Pose& pose) {
    floor.object().SetPosition(floor.startPos + pose.offset);
    floor.SetRotationOffset(pose.turn);
    floor.object().SetLocalScale(pose.scale);
}

// The moves that decide where a floor is at some moment: the one under way, and the one whose end it started from.
struct History {
    const ffxMoveFloorPlus* settled = nullptr;
    const ffxMoveFloorPlus* running = nullptr;
};

std::vector<History> FloorHistories(std::vector<ffxMoveFloorPlus*> moves, float t) {
    // Puts the running moves last, each group keeping its order. The walk from the back then meets
    // running moves first, latest to earliest, and ended ones after them. This relies on the moves
    // arriving in order of start.
    std::ranges::stable_partition(moves, [t](const ffxMoveFloorPlus* move) { return !move->IsRunningAt(t); });
    std::vector<History> histories(KRVBase::lm().listFloors.size());
    UnsettledFloors unsettled;
    for (auto latest = moves.rbegin(); latest != moves.rend(); ++latest) {
        const ffxMoveFloorPlus* move = *latest;
        unsettled.ForEachIn(FloorRange::Between(move->start, move->end), [&](int number) {
            // The first running move met becomes running; anything after it becomes settled, even
            // if it is still running itself. With A over 0 to 10 and B over 5 to 15 on one floor,
            // t = 6 gives running B and settled A, because starting B cuts A short. Once settled
            // is known, older moves no longer matter.
            History& history = histories[number];
            (move->IsRunningAt(t) && !history.running ? history.running : history.settled) = move;
            return history.settled != nullptr;
        });
    }
    return histories;
}

}  // namespace

size_t ffxMoveFloorPlus::workload() const {
    return FloorRange::Between(start, end).size();
}

void ffxMoveFloorPlus::StartEffect() {
    AdjustDurationForHardbake();
    // Start 5 and end 3 cover floors 3, 4 and 5; range.end is one past the last.
    const FloorRange range = FloorRange::Between(start, end);
    for (int number = range.first; number < range.end; ++number) Move(*lm().listFloors[number]);
}

void ffxMoveFloorPlus::Move(scrFloor& target) const {
    FinishTweens(target.moveTweens);
    const auto read = [&target] { return PoseOf(target); };
    // The target pose is captured by value, so the tween does not read this effect's fields again.
    const auto show = [&target, to = TargetOf(*this)](const Pose& from, float progress) {
        Strike(target, Blended(from, to, progress));
    };
    target.moveTweens.push_back(Tweens::Animate(target, duration, read, show).Eased(ease));
    RecordTweens(target, target.TweenOpacity(targetOpacity, duration, ease));
}

void ffxMoveFloorPlus::Place(scrFloor& target) const {
    Strike(target, TargetOf(*this));
    target.SetOpacity(targetOpacity);
}

// A rebuilt move must not bring back a floor that has disappeared since.
bool ffxMoveFloorPlus::WasOverriddenByExitOf(const scrFloor& target) const {
    const auto* exit = target.object().Get<ffxFloorDisappearPlus>();
    // An exit counts only once FinishFloor has run. One that is scrubbed after this move ends the
    // move's tweens itself. At equal start times the move wins.
    return exit && exit->finished() && exit->startTime > startTime;
}

void ffxMoveFloorPlus::ScrubToTime(float t) {
    if (!IsDueAt(t)) return;
    std::vector<ffxMoveFloorPlus*> moves = vfx->TakeAllDue<ffxMoveFloorPlus>(t);
    const std::vector<History> histories = FloorHistories(std::move(moves), t);
    for (size_t number = 0; number < histories.size(); ++number) {
        const auto [settled, running] = histories[number];
        scrFloor& target = *lm().listFloors[number];
        // The settled pose goes in first because the running move starts from it.
        if (settled && !settled->WasOverriddenByExitOf(target)) settled->Place(target);
        if (!running || running->WasOverriddenByExitOf(target)) continue;
        running->Move(target);
        // In the example of A and B above, B is sought to 6 - 5 = 1 s.
        for (const Tween& tween : target.moveTweens) tween.Seek(t - running->startTime);
    }
}

}  // namespace twofold
