/*
 * Turns a level's events into effect components on its floors. Clear takes away what an earlier
 * pass attached, and AddAll then goes through the floors and hands each of their events to an
 * EventRepeater, which calls back with an offset for each effect it wants. The Maker behind that
 * callback chooses the effect by event type and fills it from the event's properties. Backgrounds
 * with an image are left out there and made by AddImageBackground instead. An attached effect is
 * held both by the floor's object and in plusEffects, so both have to be cleared together, and a
 * second AddAll without Clear would double the effects.
 */
#include "levels/custom/events/EventEffects.h"

#include "effects/ffxSetHitsound.h"
#include "effects/filters/ffxBloomPlus.h"
#include "effects/filters/ffxSetFilterPlus.h"
#include "effects/screen/ffxCameraPlus.h"
#include "effects/screen/ffxCustomBackgroundPlus.h"
#include "effects/screen/ffxFlashPlus.h"
#include "effects/screen/ffxHallOfMirrorsPlus.h"
#include "effects/screen/ffxShakeScreenPlus.h"
#include "effects/track/ffxChangeTrack.h"
#include "effects/track/ffxMoveDecorationsPlus.h"
#include "effects/track/ffxMoveFloorPlus.h"
#include "effects/track/ffxRecolorFloorPlus.h"
#include "gameplay/floors/scrFloor.h"
#include "levels/custom/events/EventRules.h"
#include "levels/custom/media/scrDecorationManager.h"
#include "levels/model/LevelEventInfo.h"

namespace twofold::EventEffects {
namespace {

using KORVAN::LevelEvent;

// Properties are kept in percent: 150 becomes 1.5.
float Fraction(const LevelEvent& evnt, std::string_view key) {
    return evnt.GetFloat(key) / 100;
}

// Levels give positions in tiles, while effects take them in world units, hence the tileSize
// factor.
template <typename Effect>
void AimAt(Effect& effect, Vec2 tiles) {
    effect.targetX = tiles.x * CustomLevel::tileSize;
    effect.targetY = tiles.y * CustomLevel::tileSize;
}

// Adds the component and lists it in plusEffects in one step. An effect added to the object alone
// would be missing from that list.
template <typename Effect>
Effect& Attach(scrFloor& floor) {
    Effect& effect = floor.object().Add<Effect>();
    floor.plusEffects.emplace_back(effect);
    return effect;
}

// The camera settings have the same keys as the event.
void FrameShot(ffxCameraPlus& effect, const LevelEvent& from) {
    AimAt(effect, from.GetVector2("position"));
    effect.targetRot = from.GetFloat("rotation");
    effect.targetZoom = Fraction(from, "zoom");
    effect.movementType = from.GetEnum<CamMovementType>("relativeTo");
}

// Divides the custom backgrounds between two makers: ApplyEvent passes over those for which this
// is true, and AddImageBackground those for which it is false. Both must ask this same question,
// or a background would be made twice or not at all.
bool ShowsImage(const LevelEvent& evnt) {
    return evnt.eventType == LevelEventType::CustomBackground && !evnt.GetString("bgImage").empty();
}

// Makes one effect of one event.
struct Maker {
    // The event and floor are held by reference, so a Maker must not outlive them; AddAll builds
    // one per event and drops it after the repeater is done.
    const LevelEvent& evnt;
    scrFloor& floor;
    int floorCount;
    float bpm;
    // A fraction, not the percentage the level stores: 1 is normal speed.
    float pitch;
    // Added to the event's own angleOffset. AddAll sets it anew before each effect, so one Maker
    // serves every repetition.
    float offset;

    // Returns null when there is no timed effect to hand back. That is also the answer for
    // SetHitsound, although it does add a component to the floor.
    ffxPlusBase* ApplyEvent() const {
        switch (evnt.eventType) {
            case LevelEventType::MoveCamera: return MoveCamera();
            case LevelEventType::CustomBackground: return ShowsImage(evnt) ? nullptr : BackgroundColor();
            case LevelEventType::RecolorTrack: return RecolorTrack();
            case LevelEventType::MoveTrack: return MoveTrack();
            case LevelEventType::Flash: return Flash();
            case LevelEventType::SetFilter: return SetFilter();
            case LevelEventType::HallOfMirrors: return HallOfMirrors();
            case LevelEventType::ShakeScreen: return ShakeScreen();
            case LevelEventType::MoveDecorations: return MoveDecorations();
            case LevelEventType::Bloom: return Bloom();
            case LevelEventType::SetHitsound: MarkHitsound(); return nullptr;
            default: return nullptr;
        }
    }

    // Every effect the Maker times passes through here, so the repeater's offset reaches them all.
    // Only the song's bpm goes in; pitch plays no part in the start time.
    template <typename Effect>
    Effect& Timed() const {
        Effect& effect = Attach<Effect>(floor);
        effect.SetStartTime(bpm, evnt.GetFloat("angleOffset") + offset);
        return effect;
    }

    // Start times are in song seconds, but durations in real ones.
    template <typename Effect>
    Effect& Lasting() const {
        Effect& effect = Timed<Effect>();
        // The duration is in beats at the floor's own tempo. Two beats at 120 bpm, pitch 1 and
        // floor speed 2 last 2 * 60 / 240 = 0.5 seconds. The floor must already have its final
        // speed, and none of the three factors may be zero.
        effect.duration = evnt.GetFloat("duration") * 60 / (bpm * pitch * floor.speed);
        return effect;
    }

    template <typename Effect>
    void ChooseFloors(Effect& effect) const {
        // Both ends are worked out from this floor's seqID and the number of floors, so the floors
        // must have their numbers before effects are made.
        effect.start = EventRules::IDFromTile(evnt.GetTile("startTile"), floor.seqID, floorCount);
        effect.end = EventRules::IDFromTile(evnt.GetTile("endTile"), floor.seqID, floorCount);
    }

    // The part that moving track and moving decorations share. An effect type used here needs the
    // target position, rotation, scale, ease and duration fields.
    template <typename Effect>
    Effect& Moving() const {
        Effect& effect = Lasting<Effect>();
        AimAt(effect, evnt.GetVector2("positionOffset"));
        effect.targetRot = evnt.GetFloat("rotationOffset");
        effect.targetScale = Fraction(evnt, "scale");
        effect.ease = evnt.GetEnum<Ease>("ease");
        return effect;
    }

    ffxPlusBase* MoveCamera() const {
        auto& effect = Lasting<ffxCameraPlus>();
        FrameShot(effect, evnt);
        // Set here and not in FrameShot, because AddAll also uses FrameShot for the camera
        // settings and gives that shot no ease.
        effect.ease = evnt.GetEnum<Ease>("ease");
        return &effect;
    }

    ffxPlusBase* BackgroundColor() const {
        auto& effect = Timed<ffxCustomBackgroundPlus>();
        effect.color = evnt.GetColor("color");
        return &effect;
    }

    ffxPlusBase* RecolorTrack() const {
        auto& effect = Timed<ffxRecolorFloorPlus>();
        ChooseFloors(effect);
        effect.color1 = evnt.GetColor("trackColor");
        effect.color2 = evnt.GetColor("secondaryTrackColor");
        effect.colorAnimDuration = evnt.GetFloat("trackColorAnimDuration");
        effect.colorType = evnt.GetEnum<TrackColorType>("trackColorType");
        effect.pulseType = evnt.GetEnum<TrackColorPulse>("trackColorPulse");
        effect.pulseLength = evnt.GetInt("trackPulseLength");
        effect.style = evnt.GetEnum<TrackStyle>("trackStyle");
        return &effect;
    }

    ffxPlusBase* MoveTrack() const {
        auto& effect = Moving<ffxMoveFloorPlus>();
        ChooseFloors(effect);
        effect.targetOpacity = Fraction(evnt, "opacity");
        return &effect;
    }

    ffxPlusBase* MoveDecorations() const {
        auto& effect = Moving<ffxMoveDecorationsPlus>();
        effect.decManager = KRVBase::customLevel().decHolder;
        effect.targetTags = scrDecorationManager::SplitTags(evnt.GetString("tag"));
        return &effect;
    }

    ffxPlusBase* Flash() const {
        auto& effect = Lasting<ffxFlashPlus>();
        effect.startColor = evnt.GetColor("startColor");
        // Opacity is a property of its own, so it replaces whatever alpha came with the color. It
        // must follow the assignment of the color, which would overwrite it.
        effect.startColor.a = Fraction(evnt, "startOpacity");
        effect.endColor = evnt.GetColor("endColor");
        effect.endColor.a = Fraction(evnt, "endOpacity");
        effect.FG = evnt.GetEnum<FlashPlane>("plane") == FlashPlane::Foreground;
        return &effect;
    }

    ffxPlusBase* SetFilter() const {
        auto& effect = Timed<ffxSetFilterPlus>();
        effect.filter = evnt.GetEnum<Filter>("filter");
        effect.enableFilter = evnt.GetBool("enabled");
        effect.intensity = Fraction(evnt, "intensity");
        effect.disableOthers = evnt.GetBool("disableOthers");
        return &effect;
    }

    ffxPlusBase* HallOfMirrors() const {
        auto& effect = Timed<ffxHallOfMirrorsPlus>();
        effect.enableHOM = evnt.GetBool("enabled");
        return &effect;
    }

    ffxPlusBase* ShakeScreen() const {
        auto& effect = Lasting<ffxShakeScreenPlus>();
        effect.strength = Fraction(evnt, "strength");
        effect.intensity = Fraction(evnt, "intensity");
        effect.fadeOut = evnt.GetBool("fadeOut");
        return &effect;
    }

    ffxPlusBase* Bloom() const {
        auto& effect = Timed<ffxBloomPlus>();
        effect.enableBloom = evnt.GetBool("enabled");
        effect.threshold = Fraction(evnt, "threshold");
        effect.intensity = Fraction(evnt, "intensity");
        effect.color = evnt.GetColor("color");
        return &effect;
    }

    // The marker is a plain component: it gets no start time and is not listed in plusEffects, so
    // there is nothing to return to the repeater.
    void MarkHitsound() const {
        auto& marker = floor.object().Add<ffxSetHitsound>();
        marker.hitSound = evnt.GetEnum<HitSound>("hitsound");
        marker.volume = Fraction(evnt, "hitsoundVolume");
    }
};

// The exception for ffxChangeTrack is tested first, so that it is kept even if one of the casts
// below would match. typeid compares the exact type, so a class derived from it would not be
// spared.
bool IsRemadeByEveryPass(const Component& component) {
    if (typeid(component) == typeid(ffxChangeTrack)) return false;
    return dynamic_cast<const ffxPlusBase*>(&component) || dynamic_cast<const ffxBase*>(&component);
}

}  // namespace

void Clear(scrFloor& floor) {
    // From the back, so that the others keep their places.
    const auto& components = floor.object().components();
    // The index is lowered right after the test, so three components are visited as 2, 1, 0 and an
    // empty list is never entered, though size_t cannot go below zero.
    for (size_t i = components.size(); i-- > 0;) {
        if (IsRemadeByEveryPass(*components[i])) components[i]->Remove();
    }
    // The lists refer to components removed above, so they are emptied in the same call.
    for (scrFloor::EffectList* list : {&floor.plusEffects, &floor.perfectEffects, &floor.hitEffects,
                                       &floor.barelyEffects, &floor.missEffects, &floor.lossEffects}) {
        list->clear();
    }
    floor.hasConditionalChange = false;
}

// Needs at least one floor, since the first camera shot goes on the front one. Floor speeds must
// be settled by now, as durations are worked out from them.
void AddAll(const CustomLevel::Floors& floors, const EventsByFloor& events, const KORVAN::LevelData& level) {
    const int floorCount = static_cast<int>(floors.size());
    const float bpm = level.bpm();
    const float pitch = static_cast<float>(level.pitch()) / 100;
    EventRepeater repeater;
    for (const Handle<scrFloor>& floor : floors) {
        // Has to come before floorHasConditions and Make, which depend on the floor the repeater
        // has entered.
        repeater.EnterFloor(events.On(floor->seqID));
        floor->hasConditionalChange = repeater.floorHasConditions();
        for (const LevelEvent* evnt : events.On(floor->seqID)) {
            Maker maker{*evnt, *floor, floorCount, bpm, pitch, 0};
            repeater.Make(*evnt, [&maker](float offset) {
                maker.offset = offset;
                return maker.ApplyEvent();
            });
        }
    }

    // The camera settings become a shot on the first floor. It is attached after the events, so it
    // stands behind that floor's other effects in plusEffects, and it is given no start time,
    // duration or ease, which keep their defaults.
    auto& firstShot = Attach<ffxCameraPlus>(*floors.front());
    FrameShot(firstShot, level.cameraSettings);
}

// Returns null for any event that shows no image, so a caller may pass every event. The start time
// is worked out as in Timed, with the offset given by the caller.
ffxPlusBase* AddImageBackground(const LevelEvent& evnt, scrFloor& floor, float bpm, float offset) {
    if (!ShowsImage(evnt)) return nullptr;
    auto& effect = Attach<ffxCustomBackgroundPlus>(floor);
    effect.SetStartTime(bpm, evnt.GetFloat("angleOffset") + offset);
    const auto mode = evnt.GetEnum<BgDisplayMode>("bgDisplayMode");
    effect.color = evnt.GetColor("color");
    effect.filePath = evnt.GetString("bgImage");
    effect.imageColor = evnt.GetColor("imageColor");
    effect.parallax = BackgroundParallax(evnt);
    effect.tiled = mode == BgDisplayMode::Tiled;
    // Tiled sets both flags, Unscaled sets neither, and any other mode sets only fitScreen.
    effect.fitScreen = mode != BgDisplayMode::Unscaled;
    effect.looping = evnt.GetBool("loopBG");
    effect.unscaledSize = Fraction(evnt, "unscaledSize");
    effect.lockRot = evnt.GetBool("lockRot");
    return &effect;
}

// With the property switched off, both axes get 1, the same as 100 percent. Switched on, a value
// of (50, 100) gives (0.5, 1).
Vec2 BackgroundParallax(const LevelEvent& background) {
    return background.info->propertiesInfo["parallax"].isEnabled ? background.GetVector2("parallax") / 100.0f : Vec2(1);
}

}  // namespace twofold::EventEffects
