/*
 * Three independent behaviours act on global state: two poll every frame, while the third sets its
 * value once, at the start.
 */
#include "gameplay/hud/SceneSwitches.h"

#include "foundation/GCNS.h"
#include "foundation/GCS.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/scene/Stage.h"

namespace twofold {

void scrTempEscToQuit::OnLateUpdate() {
    if (GCS::webVersion && (Input::WentDown(Key::Q) || Input::WentDown(Key::Escape)))
        Stage::Get().LoadScene(std::string(GCNS::sceneIntro));
}

void TimeScale::OnUpdate() {
    constexpr float FASTEST = 100;
    // Written every frame, so a scale set elsewhere does not last; 250 becomes 100 and -1 becomes
    // 0.
    Time::SetScale(std::clamp(m_timeScale, 0.0f, FASTEST));
}

void FrameRate::OnStart() {
    constexpr int FRAMES_PER_SECOND = 60;
    Screen::SetTargetFrameRate(FRAMES_PER_SECOND);
}

}  // namespace twofold
