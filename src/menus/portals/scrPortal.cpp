/*
 * Keeps one world's portal in step with the player's progress and with whether its world is
 * selected. Waking records the picture's scale and the kind of world, and starting picks a
 * behaviour from these: phone menu, ordinary portal of the menu world, or extra world's portal
 * there. ShowStats is the way into the fades. It stops the running tweens and passes on to one of
 * two fades that treat the picture in opposite ways. On the phone, whatever surrounds the picture
 * follows a single alpha, trimAlpha_, which SetTrimAlpha hands out.
 */
#include "menus/portals/scrPortal.h"

#include "foundation/GCNS.h"
#include "foundation/save/Persistence.h"
#include "foundation/strings/JXString.h"
#include "foundation/util/JXUtils.h"
#include "menus/main/scnMobileMenu.h"
#include "menus/portals/WorldStats.h"
#include "platform/device/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/particles/ParticleSystem.h"
#include "platform/ui/InterfaceTweens.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"

namespace twofold {
namespace {

constexpr float FADE_SECONDS = 0.4f;
constexpr float SCALE_SECONDS = 0.3f;
constexpr float DIM_ALPHA = 0.2f;
constexpr float SMALL_SCALE = 0.8f;
constexpr float NARROW_ASPECT = 1.5f;
constexpr float NARROW_STATS_SCALE = 0.75f;

constexpr float EXPAND_SECONDS = 0.5f;
constexpr Color EXPANDED_COLOR = Colors::Grey.WithAlpha(0.8f);
constexpr float EXPANDED_SCALE = 0.9f;

// By the number of lanterns, less one.
constexpr Vec2 LANTERN_PLACES[3][3] = {{{-0.06042726f, 0.01435363f}},
                                       {{-1.175f, 0.034f}, {1.14f, 0.03399968f}},
                                       {{-2.090776f, 0.4f}, {-0.06042726f, 0.01435363f}, {2.078689f, 0.4f}}};

}  // namespace

void scrPortal::OnWake() {
    // Read before any tween touches the picture, since later scales are multiples of it. Read from
    // a picture already shrunk to 0.8, it would make the next shrink 0.64.
    if (sprPortal) originalPortalScale = sprPortal->transform().localScale().x;
    xtraWorld = JXUtils::IsXtra(world);
}

void scrPortal::OnStart() {
    isXtraDesktopPortal = xtraWorld && !isMobileMenu();
    // Comes before ShowStats below: ShowPadlock applies the starting trim alpha at once, and the
    // fade then leads from there down to DIM_ALPHA.
    if (isMobileMenu()) JoinPhoneMenu();
    // An extra world's portal starts hidden without a fade, and fadetoggle stays false to match.
    // It waits for a chooser floor to call ShowStats.
    if (isXtraDesktopPortal) {
        worldName->SetAlpha(0);
        stats->alpha = 0;
        if (xtraDecoration) xtraDecoration->object().SetActive(false);
    } else {
        ShowStats(false, false);
    }
    JXString::SetLocalizedFont(*worldName);
    UpdateLanterns();
    UpdateWorldName();
}

void scrPortal::JoinPhoneMenu() {
    // A 4:3 screen, at about 1.33, gets the smaller statistics; a 3:2 screen, at exactly 1.5, does
    // not.
    if (Screen::aspect() < NARROW_ASPECT) stats->transform().SetLocalScale(NARROW_STATS_SCALE);
    button->clicked.Connect(*this, [this] { mobileMenu().TapPortal(*this); });
    ShowPadlock(mobileMenu().IsPadlocked(world));
}

void scrPortal::OnUpdate() {
    if (isMobileMenu() || xtraWorld) return;
    const bool visited = GCNS::worldData(world).jumpPortalPosition == WorldStats::PivotTile();
    // Acts on a change only. Calling ShowStats each frame would kill and restart the fades before
    // they got anywhere.
    if (visited != fadetoggle) ShowStats(visited, false);
}

void scrPortal::ShowStats(bool on, bool fadeAllTheWay) {
    fadetoggle = on;
    // The fades belong to four owners: the trim alpha to this portal, the others to the
    // statistics, the picture's renderer and the picture's object. One left running would pull
    // against its successor. The last two also own the tweens of Expand, so a call here cuts those
    // short.
    Tweens::KillOwnedBy(*this);
    Tweens::KillOwnedBy(*stats);
    Tweens::KillOwnedBy(*sprPortal);
    Tweens::KillOwnedBy(sprPortal->object());
    if (!isMobileMenu()) return FadeInMenuWorld(on);
    // Selected gives 1, unselected 0.2, and unselected with fadeAllTheWay 0. The menu world
    // ignores fadeAllTheWay.
    FadeOnPhoneMenu(on, on ? 1 : fadeAllTheWay ? 0 : DIM_ALPHA);
}

void scrPortal::FadeOnPhoneMenu(bool on, float alpha) {
    Tweens::Fade(*stats, on ? 1 : 0, FADE_SECONDS);
    Tweens::To(*sprPortal, sprPortal->color.a, alpha, FADE_SECONDS);
    Tweens::Scale(sprPortal->object(), (on ? 1 : SMALL_SCALE) * originalPortalScale, SCALE_SECONDS);
    Tweens::To(
        *this, [this] { return trimAlpha_; }, [this](float value) { SetTrimAlpha(value); }, alpha, FADE_SECONDS);
}

void scrPortal::SetTrimAlpha(float alpha) {
    trimAlpha_ = sign->color.a = padlock1->color.a = padlock2->color.a = alpha;
    worldName->SetAlpha(alpha);
    for (const Handle<ParticleSystem>& particles : borderParticles) particles->material.alpha = alpha;
    for (size_t i = 0; i < lanterns.size(); ++i) {
        lanterns[i].body->color.a = alpha;
        // Each light keeps its own strength relative to its lantern: at a trim alpha of 0.2 the
        // first one gets 0.8 * 0.2 = 0.16.
        lanterns[i].light->color.a = alpha * lanternLightAlphas[i];
    }
    // The group stays invisible for as long as the padlock shows, whatever the alpha, so a change
    // of padlock has to come through here again.
    if (canvasGroup) canvasGroup->alpha = padlockContainer->active() ? 0 : alpha;
}

void scrPortal::FadeInMenuWorld(bool on) {
    const float seconds = isXtraDesktopPortal ? 0 : FADE_SECONDS;
    // The reverse of the phone menu: here the picture dims to 0.2 and shrinks when its statistics
    // appear, and returns to full when they go.
    const float alpha = on ? DIM_ALPHA : 1;
    Tweens::Fade(*stats, on ? 1 : 0, seconds);
    Tweens::To(*sprPortal, sprPortal->color.a, alpha, seconds);
    for (const Handle<ParticleSystem>& particles : borderParticles) {
        Tweens::To(*particles, particles->material.alpha, alpha, FADE_SECONDS);
    }
    Tweens::Scale(sprPortal->object(), (on ? SMALL_SCALE : 1) * originalPortalScale,
                  isXtraDesktopPortal ? 0 : SCALE_SECONDS);
    if (isXtraDesktopPortal) worldName->SetAlpha(on ? 1 : 0);
    if (xtraDecoration) xtraDecoration->object().SetActive(on);
}

void scrPortal::Expand(bool expanded) {
    Tweens::To(*sprPortal, sprPortal->color, expanded ? EXPANDED_COLOR : Colors::White, EXPAND_SECONDS);
    Tweens::Scale(sprPortal->object(), (expanded ? EXPANDED_SCALE : 1) * originalPortalScale, 0.75f * EXPAND_SECONDS);

    SceneObject& back = backText->object();
    back.SetActive(true);
    // Opening grows the text from nothing. Closing shrinks it from whatever scale it has reached,
    // so a quick reversal does not jump.
    if (expanded) back.SetLocalScale(0.0f);
    Tweens::Scale(back, expanded ? 1.0f : 0.0f, EXPAND_SECONDS / 2).Eased(expanded ? Ease::OutBack : Ease::InBack);

    Tweens::MovePivot(statsText->box(), Tweens::Axis::Y, expanded ? 1.5f : 0.5f, EXPAND_SECONDS).Eased(Ease::OutSine);
    button->box().SetSize({expanded ? 60 : 30, 30});
}

void scrPortal::ShowPadlock(bool locked) {
    padlockContainer->SetActive(locked);
    sprPortal->material = locked ? grayscale : defaultMaterial;
    // Applies the unchanged alpha again, because the group's alpha depends on the container
    // switched above.
    SetTrimAlpha(trimAlpha_);
}

void scrPortal::UpdateLanterns() {
    const int index = GCNS::worldIndex(world);
    UpdateLanternStates(Persistence::IsWorldComplete(index), Persistence::IsWorldPerfect(index),
                        Persistence::IsSpeedTrialComplete(index), !isXtraDesktopPortal);
}

void scrPortal::UpdateLanternStates(bool isWorldComplete, bool isWorldPerfect, bool isWorldSpeedTrial,
                                    bool updatePositions) {
    // A speed trial lights its lantern only if the world is complete too.
    const std::array lit{isWorldComplete, isWorldPerfect, isWorldComplete && isWorldSpeedTrial};
    const int count = isWorldComplete + isWorldPerfect + isWorldSpeedTrial;
    int placed = 0;
    for (size_t i = 0; i < lanterns.size(); ++i) {
        SceneObject& lantern = lanterns[i].body->object();
        lantern.SetActive(lit[i]);
        // A lit lantern means that at least one flag is set, so count - 1 is never negative here.
        // With complete and perfect, count is 2 and the two lanterns take x -1.175 and 1.14 in
        // turn.
        if (lit[i] && updatePositions) lantern.SetLocalPosition(LANTERN_PLACES[count - 1][placed++]);
    }
}

void scrPortal::UpdateWorldName() {
    // Assigned afresh, so that repeated calls do not pile up the second line added below. That
    // line is two thirds of the name's size: 20 under a name of 30.
    worldName->text = JXString::Get("levelSelect.world", {{"[number]", world}});
    if (!isMobileMenu() || !scnMobileMenu::speedTrialsMode) return;
    worldName->text += fmt::format("\n<size={}>{}</size>", RoundToInt(worldName->fontSize * 2 / 3.0),
                                   JXString::Get("levelSelect.SpeedTrial"));
}

}  // namespace twofold
