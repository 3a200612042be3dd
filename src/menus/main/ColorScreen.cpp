/*
 * Lets the player drag one of two circling planets over a ring of clouds, and runs the hunt for
 * the glitch. Waking lays out the clouds and decides whether the glitch shows. A frame first
 * settles which planet is held, then moves the free ones along their orbit, and with a planet in
 * hand tests it against the clouds and the glitch. That order matters, since the later steps read
 * selectedPlanet_ as Drag leaves it.
 */
#include "menus/main/ColorScreen.h"

#include "effects/scenery/Painters.h"
#include "effects/screen/scrFlash.h"
#include "foundation/save/Persistence.h"
#include "foundation/util/JXUtils.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/control/scrController.h"
#include "gameplay/planets/scrPlanet.h"
#include "menus/main/scnMobileMenu.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/particles/ParticleSystem.h"
#include "platform/scene/Collider.h"
#include "platform/tween/Tweens.h"

namespace twofold {
namespace {

constexpr float ORBIT_RADIANS_PER_SECOND = 3;
constexpr float CLOUD_REACH = 0.3f;
constexpr float GLITCH_REACH = 0.4f;
constexpr float GLITCH_FLIGHT_SECONDS = 0.5f;
constexpr float GLITCH_PANIC_INTERVAL = 0.05f;
constexpr float GLITCH_UNLOCK_SECONDS = 2;
// It must be caught in each of them.
constexpr std::array<Vec2, 4> GLITCH_PLACES{{{-3.9f, -1.9f}, {3.9f, 2.1f}, {-3.9f, 2.1f}, {2.3f, -2.2f}}};

Vec2 OnCircle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace

void ColorScreen::OnWake() {
    availableColors = MenuRules::AvailableColors();
    for (const PlanetColor color : availableColors) AddCloud(color);
    xcGlitch->transform().SetLocalPosition(GLITCH_PLACES.front());
    // The glitch appears once XF is complete, and stays away after XC has been unlocked.
    xcGlitch->object().SetActive(MenuRules::IsComplete("XF") && !Persistence::GetUnlockedXC());
}

void ColorScreen::AddCloud(PlanetColor color) {
    // The clouds made so far give the place of this one: of four colours the second lies a quarter
    // turn round, at (0, 1.9).
    const float turn = static_cast<float>(clouds.size()) / static_cast<float>(availableColors.size());
    SceneObject& cloud = cloudTemplate.Instantiate(&object());
    cloud.SetLocalPosition(radius * OnCircle(2 * PI * turn));
    cloud.Require<ParticleSystem>().startColor = JXUtils::GetColor(color);
    auto& look = cloud.Require<ColorCloud>();
    look.SetSortingOrder(static_cast<int>(clouds.size()));
    look.goldSparks->SetActive(color == PlanetColor::Gold);
    // Goes in step with availableColors, because TakeColorOfCloud uses one index for both.
    clouds.emplace_back(cloud);
}

void ColorScreen::OnUpdate() {
    // A pause also stops seconds_, so the orbits resume where they stood.
    if (controller().paused) return;
    Drag();
    seconds_ += Time::delta();
    Orbit(*colorsRedPlanet, ORBIT_RADIANS_PER_SECOND * seconds_);
    Orbit(*colorsBluePlanet, ORBIT_RADIANS_PER_SECOND * seconds_ + PI);
    if (!selectedPlanet_) return;
    TakeColorOfCloud();
    ChaseGlitch();
}

// A press over a planet picks it up, blue first where both lie under the pointer. It then stays in
// hand until the button is released, even if the pointer outruns its collider.
void ColorScreen::Drag() {
    if (!Input::Held(Key::MouseLeft)) {
        selectedPlanet_ = nullptr;
        return;
    }
    const Vec2 pointer = scrCamera::instance->camobj->ScreenToWorld(Input::mousePosition());
    for (const Handle<scrPlanet>& planet : {colorsBluePlanet, colorsRedPlanet}) {
        if (!selectedPlanet_ && planet->object().Require<Collider>().Contains(pointer)) selectedPlanet_ = planet;
    }
    // The mouse of a desktop build is no touch.
    if (selectedPlanet_ && Input::touches().size() <= 1) selectedPlanet_->transform().SetPosition(pointer);
}

void ColorScreen::Orbit(scrPlanet& planet, float angle) const {
    if (selectedPlanet_ == &planet) return;
    // Makes the return independent of the frame rate: with 0.15 a frame at 60 a second covers 0.15
    // of the way, one at 30 covers 1 - 0.85 * 0.85 = 0.2775.
    const float share = 1 - std::pow(1 - planetsPositionLerpT, Time::delta() * 60);
    planet.transform().SetLocalPosition(Lerp(Vec2(planet.transform().localPosition()), OnCircle(angle), share));
}

void ColorScreen::TakeColorOfCloud() const {
    const Vec2 held = selectedPlanet_->transform().localPosition();
    // The first cloud within reach wins, so overlapping clouds resolve in the order of
    // availableColors.
    for (size_t i = 0; i < clouds.size(); ++i) {
        if (glm::distance(Vec2(clouds[i]->localPosition()), held) >= CLOUD_REACH) continue;
        selectedPlanet_->SetColor(availableColors[i]);
        if (Singletons::logo) Singletons::logo->UpdateColors();
        return;
    }
}

// Counts the catches and sends the glitch on to its next place. It starts at the first of four, so
// three catches make it fly and the fourth ends the hunt.
void ColorScreen::ChaseGlitch() {
    SceneObject& glitch = xcGlitch->object();
    // In flight it would be caught again in the very next frame.
    if (!glitch.active() || glitchFlight_.active()) return;
    if (glm::distance(Vec2(glitch.position()), Vec2(selectedPlanet_->transform().position())) > GLITCH_REACH) return;

    printe("glitch selected");
    scrFlash::Flash(Colors::White.WithAlpha(0.3f));
    if (++xcGlitchPosition_ < GLITCH_PLACES.size()) {
        glitchFlight_ = Tweens::MoveLocal(glitch, GLITCH_PLACES[xcGlitchPosition_], GLITCH_FLIGHT_SECONDS).Unscaled();
        return;
    }
    xcGlitch->shortInterval = xcGlitch->longInterval = GLITCH_PANIC_INTERVAL;
    mobileMenu().SetArrowsInteractable(false);
    // Stored as a flight too, so that the check above ignores further touches during the two
    // seconds before the unlock. The arrows stay off for the same time.
    glitchFlight_ = Tweens::After(glitch, GLITCH_UNLOCK_SECONDS, [&glitch] {
        mobileMenu().UnlockXC();
        mobileMenu().SetArrowsInteractable(true);
        glitch.SetActive(false);
    });
}

}  // namespace twofold
