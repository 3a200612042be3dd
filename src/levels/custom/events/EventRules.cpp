/*
 * Works out a floor's icon, the room for angle offsets and the floor behind a tile reference, and
 * makes each event's effect as often as its floor asks. The rules keep no state, but EventRepeater
 * does: Make relies on what the latest EnterFloor found, so each floor has to be entered before
 * its events are made. The budget of copies runs through all floors that one repeater visits, so
 * earlier floors can use up what later ones ask for.
 */
#include "levels/custom/events/EventRules.h"

#include "effects/ffxPlusBase.h"
#include "foundation/util/scrMisc.h"
#include "platform/system/Log.h"

namespace twofold {
namespace {

using KORVAN::LevelEvent;

// A change of speed within this share of the previous one does not count.
constexpr float SPEED_MARGIN = 0.05f;
constexpr float DEGREES_PER_BEAT = 180;

// In the order of ffxPlusBase::conditionalInfo.
constexpr std::array CONDITION_KEYS{"perfectTag", "hitTag", "barelyTag", "missTag", "lossTag"};
constexpr std::string_view NO_CONDITION = "NONE";

// From 1, a speed of 2 is one rabbit and 2.1 is two, as the double must be passed by the margin
// too. Likewise 0.5 is one snail and 0.4 is two.
FloorIcon SpeedIcon(float speed, float previous) {
    const float margin = SPEED_MARGIN * previous;
    if (speed > previous + margin) return speed > 2 * previous + margin ? FloorIcon::DoubleRabbit : FloorIcon::Rabbit;
    if (speed >= previous - margin) return FloorIcon::SameSpeed;
    return speed < previous / 2 - margin ? FloorIcon::DoubleSnail : FloorIcon::Snail;
}

// Every copy holds the event's tags or file name, so a long text counts as several copies.
int CostOfCopy(const LevelEvent& evnt) {
    constexpr size_t BYTES_PER_COPY = 32;
    size_t bytes = 0;
    for (const char* key : {"tag", "bgImage"}) {
        if (const auto* text = std::get_if<std::string>(evnt.Find(key))) bytes += text->size();
    }
    // Texts of 31 bytes together cost 1, of 70 bytes 3.
    return 1 + static_cast<int>(bytes / BYTES_PER_COPY);
}

}  // namespace

FloorIcon EventRules::IconOf(EventsByFloor::Events events, float speed, float previousSpeed) {
    for (const LevelEvent* evnt : events) {
        if (evnt->eventType == LevelEventType::SetSpeed) return SpeedIcon(speed, previousSpeed);
        if (evnt->eventType == LevelEventType::Twirl) return FloorIcon::Swirl;
        if (evnt->eventType == LevelEventType::Checkpoint) return FloorIcon::Checkpoint;
    }
    return events.empty() ? FloorIcon::None : FloorIcon::Vfx;
}

void EventRules::ClampOffset(LevelEvent& evnt, const FloorSweep& floor) {
    const float* offset = std::get_if<float>(evnt.Find("angleOffset"));
    if (!offset || *offset == 0) return;
    // In whole degrees. With a sweep of 180, an offset of 200 becomes 180 and one of -10 becomes
    // 0.
    const int sweep = RoundToInt(scrMisc::GetAngleMoved(floor.entryangle, floor.exitangle, !floor.isCCW) * RAD_TO_DEG);
    if (sweep != 0) evnt.Set("angleOffset", std::clamp(*offset, 0.0f, static_cast<float>(sweep)));
}

int EventRules::IDFromTile(KORVAN::TileReference tile, int tileID, int floorCount) {
    // In 64 bits, so that a huge offset cannot overflow before it is clamped. Of 10 floors, End
    // with -2 gives 7, and ThisTile on floor 3 with -5 gives 0. There must be at least one floor,
    // or the bounds of the clamp would cross.
    const std::int64_t last = floorCount - 1;
    std::int64_t origin = 0;
    if (tile.relativeTo == TileRelativeTo::ThisTile) origin = tileID;
    if (tile.relativeTo == TileRelativeTo::End) origin = last;
    return static_cast<int>(std::clamp<std::int64_t>(origin + tile.offset, 0, last));
}

void EventRepeater::EnterFloor(EventsByFloor::Events events) {
    // A floor without such events must not inherit those of the floor before.
    repetition_ = conditions_ = nullptr;
    for (const LevelEvent* evnt : events) {
        if (evnt->eventType == LevelEventType::RepeatEvents) repetition_ = evnt;
        if (evnt->eventType == LevelEventType::SetConditionalEvents) conditions_ = evnt;
    }
}

void EventRepeater::Make(const LevelEvent& evnt, const MakeEffect& make) {
    const int repetitions = repetition_ ? repetition_->GetInt("repetitions") : 0;
    // A negative count suppresses even the first effect, with or without conditions.
    if (repetitions < 0) return;
    ffxPlusBase* first = make(0);
    if (!first) return;
    // Conditions win over repetition: the effect is made once.
    if (conditions_) {
        first->conditionalInfo = ConditionsMetBy(evnt);
        return;
    }
    // Without a repetition_ the count is 0, which ends the test before the null pointer is read.
    if (repetitions == 0 || evnt.GetString("eventTag") != repetition_->GetString("tag")) return;

    const int cost = CostOfCopy(evnt);
    // With 10 left and a cost of 3, five wanted copies become three, and 1 is left.
    const int copies = std::min(repetitions, copiesLeft_ / cost);
    copiesLeft_ -= copies * cost;
    if (copies < repetitions && !std::exchange(warned_, true)) {
        Log::Warning("The level repeats too many events: from floor {} on they are cut short", evnt.floor);
    }
    const float interval = repetition_->GetFloat("interval");
    // The first effect is copy 0. An interval of half a beat puts the next ones at 90, 180 and 270
    // degrees.
    for (int copy = 1; copy <= copies; ++copy) make(interval * static_cast<float>(copy) * DEGREES_PER_BEAT);
}

std::array<bool, 5> EventRepeater::ConditionsMetBy(const LevelEvent& evnt) const {
    const std::string& tag = evnt.GetString("eventTag");
    std::array<bool, 5> met{};
    for (size_t i = 0; i < met.size(); ++i) {
        // An event tagged NONE meets no condition, even where the condition's own tag is NONE.
        met[i] = tag != NO_CONDITION && tag == conditions_->GetString(CONDITION_KEYS[i]);
    }
    return met;
}

}  // namespace twofold
