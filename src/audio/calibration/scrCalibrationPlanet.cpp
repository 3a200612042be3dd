/*
 * Runs the calibration screen: a planet circles in time with a song, the player taps on the beat,
 * and the average delay becomes the new input offset. currentMessage_ is the state of the screen,
 * and OnPress decides from it what a press does. BeginRun starts the song, PutDataPoint collects
 * one delay for each tap, and PostSong judges them. A good run goes to AcceptResult, while a poor
 * one may be repeated through CleanSlate until the attempts run out.
 */
#include "audio/calibration/scrCalibrationPlanet.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/calibration/Calibration.h"
#include "audio/scrConductor.h"
#include "foundation/GCNS.h"
#include "foundation/GCS.h"
#include "foundation/save/Persistence.h"
#include "foundation/strings/JXString.h"
#include "foundation/util/JXUtils.h"
#include "foundation/util/scrMisc.h"
#include "foundation/util/scrMiscScene.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/particles/ParticleSystem.h"
#include "platform/scene/Stage.h"
#include "platform/sound/AudioSource.h"
#include "platform/system/Preferences.h"
#include "platform/ui/Interface.h"
#include "platform/ui/graphics/Text.h"

namespace twofold {
namespace {

using InputType = scrCalibrationPlanet::InputType;
using TapStatistics::Feedback;

constexpr double HALF_TURN = std::numbers::pi_v<float>;
constexpr float DESKTOP_BPM = 130;
constexpr float RING_DEGREES_PER_SECOND = 30;
constexpr float FADE_SECONDS = 0.5f;
constexpr float FADE_IN_START_ALPHA = 0.5f;
constexpr int TAP_VIBRATION_MS = 50;
// Equal to the limit below which RankOf gives an A, so the applause goes to ranks S and A.
constexpr double APPLAUDED_SPREAD_SECONDS = 0.015;
constexpr int MOST_ATTEMPTS = 3;
// A player who taps on after the last beat must not dismiss the result unread.
constexpr float COOLDOWN_SECONDS = 1;

const TapStatistics::Demands& BuildsDemands() {
    return scrMisc::IsMobile() ? TapStatistics::PHONE_DEMANDS : TapStatistics::DESKTOP_DEMANDS;
}

int Milliseconds(double seconds) {
    // Rounds to the nearest whole number instead of cutting off: 0.1158 seconds gives 116, not
    // 115.
    return static_cast<int>(std::lrint(seconds * 1000));
}

std::string WithUnit(int milliseconds) {
    return std::to_string(milliseconds) + JXString::Get("editor.unit.ms");
}

InputType GetInputTypeForDown() {
    // While any finger is down, only touches are considered, so one tap cannot also be read as a
    // mouse click. A finger that merely rests gives None.
    if (!Input::touches().empty()) {
        const bool began = std::ranges::count(Input::touches(), TouchPhase::Began, &Touch::phase) > 0;
        return began ? InputType::Touch : InputType::None;
    }
    if (Input::WentDown(Key::Space)) return InputType::Keyboard;
    if (Input::WentDown(Key::MouseLeft)) return InputType::Mouse;
    if (Input::PressCount(KeyKind::Keyboard) > 0) return InputType::Keyboard;
    if (Input::PressCount(KeyKind::Mouse) > 0) return InputType::Mouse;
    return Input::PressCount(KeyKind::Pad) > 0 ? InputType::Joystick : InputType::None;
}

// None is refused here, so OnPress is called only for an actual press.
bool CountsAsPress(InputType type) {
    if (type == InputType::Keyboard) return true;
    // A click anywhere on the details panel, not only on its buttons, must not leave the screen.
    return (type == InputType::Mouse || type == InputType::Touch) && !ui::Focused() && !ui::PointerIsOverInterface();
}

}  // namespace

void scrCalibrationPlanet::OnWake() {
    Startup();
    planetTrail->emissionEnabled = false;
    resultsCard->SetActive(false);
    // The message names the current preset's output, so that preset has to be chosen before this
    // screen wakes.
    SetMessageNumber(Message::Welcome);
    // A stored volume of 10 becomes full listener volume, 1.
    Mixer::Get().SetListenerVolume(static_cast<float>(Persistence::GetGlobalVolume()) * 0.1f);
}

void scrCalibrationPlanet::OnStart() {
    scrMisc::Disappear(object());
    GCS::hasVisitedCalibration = true;
    // A mobile build keeps the clip and tempo that the scene came with.
    if (scrMisc::IsMobile()) return;
    conductor().song->SetClip(desktopCalibrationMusic);
    conductor().bpm = DESKTOP_BPM;
}

void scrCalibrationPlanet::OnUpdate() {
    // Moves the planet before input is read, so a tap is measured and marked at this frame's
    // angle, not the last one's.
    Orbit();
    if (keyCooldown_ <= 0) {
        if (const InputType type = GetInputTypeForDown(); CountsAsPress(type)) OnPress(type);
    }
    // Counted down after the check, so a press in the frame where the cooldown runs out is still
    // ignored. Unscaled time keeps the wait the same at any game speed.
    if (keyCooldown_ > 0) keyCooldown_ -= Time::unscaledDelta();
}

void scrCalibrationPlanet::OnLateUpdate() {
    // Works in every state and during the cooldown.
    if (Input::WentDown(Key::Q) || Input::WentDown(Key::Escape)) Quit();
}

void scrCalibrationPlanet::Orbit() {
    // The old offset is added back: the planet follows the song itself.
    const double position =
        conductor().songposition_minusi() + scrConductor::calibration_i() * conductor().song->pitch();
    // Position 0 gives pi/2, and each crotchet adds half a turn: after half a crotchet the angle
    // is pi. This matches the beats that GetOffset assumes, so both must change together.
    angleRadians_ = HALF_TURN / 2 + position / conductor().crotchet * HALF_TURN;

    const auto angle = static_cast<float>(angleRadians_);
    transform().SetPosition(Vec2(otherplanet->position()) + Vec2(std::sin(angle), std::cos(angle)) * radius);
    ring->SetLocalRotation(ring->localRotation() - RING_DEGREES_PER_SECOND * Time::unscaledDelta());
}

void scrCalibrationPlanet::OnPress(InputType type) {
    switch (currentMessage_) {
        case Message::Welcome: return BeginRun();
        // The input type is noted before the tap is recorded, and taps count only in this state.
        case Message::Tapping: NoteInputType(type); return PutDataPoint();
        case Message::Result: return Quit();
        case Message::Inconsistent:
        case Message::Sparse: return CleanSlate();
        // Without an accepted run there is no new offset, so the preset is chosen afresh for the
        // output in use before leaving.
        case Message::GivenUp: Calibration::UpdateCurrentAudioOutput(); return Quit();
    }
}

// The number of the state is part of the text key, so renumbering the Message values would show
// the wrong texts.
void scrCalibrationPlanet::SetMessageNumber(Message message) {
    currentMessage_ = message;
    const bool hasDesktopText = message == Message::Welcome || message == Message::Result;
    const std::string key = fmt::format("calibration.{}{}", static_cast<int>(message),
                                        hasDesktopText && !scrMisc::IsMobile() ? ".legacy" : "");
    const std::string output = JXUtils::RemoveRichTags(Calibration::currentPreset.ReadableOutputName());
    txtMessage->text = JXString::Get(key, {{"[output]", "<b>" + output + "</b>"}});
}

void scrCalibrationPlanet::BeginRun() {
    // The callback ends the run by calling PostSong, which moves the screen out of the Tapping
    // state.
    conductor().StartMusic([this] { PostSong(); }, {});
    scrMisc::FadeIn(object(), 0, FADE_SECONDS, FADE_IN_START_ALPHA, true);
    planetTrail->emissionEnabled = true;
    SetMessageNumber(Message::Tapping);
}

// Removes the traces of the failed run, both data and markers, or its taps would count in the next
// average. attempts_ is kept on purpose of the limit, which spans all runs of the visit.
void scrCalibrationPlanet::CleanSlate() {
    listOffsets_.clear();
    inputType_ = InputType::None;
    txtLastOffset->text.clear();
    for (SceneObject* marker : Stage::Get().FindAllTagged(MARKER_TAG)) marker->Destroy();
    details->ShowDetailsTab(false);
    BeginRun();
}

void scrCalibrationPlanet::NoteInputType(InputType type) {
    if (inputType_ == InputType::None) {
        inputType_ = type;
        printe("input type is: {}", EnumName(type));
    } else if (inputType_ != type) {
        // Once Mixed, the value stays so until CleanSlate, because no single press reports Mixed
        // as its own type.
        inputType_ = InputType::Mixed;
        printe("calibration got dirty!");
    }
}

void scrCalibrationPlanet::PutDataPoint() {
    scrMisc::Vibrate(TAP_VIBRATION_MS);
    calibrax.Instantiate(transform().position());

    // The angle is the one Orbit set earlier in this frame, and the tempo must be the one the
    // planet moves by.
    const double offset = TapStatistics::GetOffset(angleRadians_, conductor().bpm, Application::machine().isPhone);
    listOffsets_.push_back(offset);
    txtLastOffset->text = WithUnit(Milliseconds(offset));
    // Converts the average delay back to an angle: with a crotchet of 0.46 seconds, a delay of
    // 0.115 is a quarter beat, or pi/4. Outliers still count here, unlike in the final verdict.
    averageAngleOffset_ = TapStatistics::Mean(listOffsets_) / conductor().crotchet * HALF_TURN;
    // Emitted last, so that listeners find the list and the average already updated.
    tapped.Emit();
}

void scrCalibrationPlanet::PostSong() {
    camera->backgroundColor = Colors::White;
    scrMisc::FadeOut(object(), 0, FADE_SECONDS, false);
    planetTrail->emissionEnabled = false;
    keyCooldown_ = COOLDOWN_SECONDS;

    const TapStatistics::Verdict verdict = TapStatistics::CheckConsistency(listOffsets_, BuildsDemands());
    if (verdict.feedback == Feedback::OK) return AcceptResult(verdict);
    // Only failed runs are counted. The first two offer another try, and the third ends in
    // GivenUp.
    if (++attempts_ >= MOST_ATTEMPTS) return SetMessageNumber(Message::GivenUp);
    SetMessageNumber(verdict.feedback == Feedback::Sparse ? Message::Sparse : Message::Inconsistent);
}

void scrCalibrationPlanet::AcceptResult(const TapStatistics::Verdict& verdict) {
    // The offset must be set before the save, which copies it into the user presets under the
    // output that currentPreset names.
    Calibration::currentPreset.inputOffset = Milliseconds(verdict.averageTimeOffset);
    Calibration::SaveCurrentPreset();

    const TapStatistics::Rank rank = TapStatistics::RankOf(verdict.standardDeviation, BuildsDemands());
    Preferences::SetInt("maxcalibrationrank", static_cast<int>(rank));
    Preferences::Flush();
    if (verdict.standardDeviation < APPLAUDED_SPREAD_SECONDS) conductor().song->PlayOnce(applause);

    txtLastOffset->text.clear();
    SetMessageNumber(Message::Result);
    txtResults->text = fmt::format("{} <b>{}</b>\n{} <b>{}</b>\n{}", JXString::Get("calibration.offset"),
                                   WithUnit(Calibration::currentPreset.inputOffset), JXString::Get("calibration.skill"),
                                   EnumName(rank), JXString::Get(fmt::format("calibration.rank{}", EnumName(rank))));
    resultsCard->SetActive(true);
    // Filled in before the tab is shown, so the panel never slides in with empty figures.
    details->SetResult(Calibration::currentPreset, verdict.standardDeviation, inputType_);
    if (scrMisc::IsMobile()) details->ShowDetailsTab(true);
}

void scrCalibrationPlanet::Quit() {
    GCS::webVersion ? GoToScene(GCNS::sceneIntro) : GoToLevelSelect();
}

}  // namespace twofold
