/*
 * Keeps the auto-play switch's picture and caption in step with the editor. ToggleAuto, Blink and
 * Fail merely record state; face() turns that state into one drawing by priority, and OnLateUpdate
 * compares it with the one last shown. The blink and petting clocks advance in OnLateUpdate too,
 * on unscaled time.
 */
#include "editor/view/Mascot.h"

#include "audio/scrConductor.h"
#include "editor/scnEditor.h"
#include "foundation/JXC.h"
#include "foundation/look/Widgets.h"
#include "foundation/strings/JXString.h"
#include "gameplay/control/scrController.h"
#include "levels/custom/CustomLevel.h"
#include "platform/input/Input.h"
#include "platform/render/Art.h"
#include "platform/sound/AudioSource.h"

namespace twofold {
namespace {

constexpr float PET_SECONDS = 1.5f;
constexpr float BLINK_BEATS = 0.5f;
constexpr Color DIMMED = Color::Rgb(0x6C6C6C);

}  // namespace

void Mascot::ToggleAuto() {
    JXC::setAutoPlay(!JXC::autoPlay());
    autoFailed = false;
}

void Mascot::Blink() {
    using enum MascotFace;
    const bool red = controller().chosenplanet == controller().redPlanet;
    blinkFace_ = JXC::autoPlay() ? (red ? AutoRight : AutoLeft) : (red ? AutoOffRight : AutoOffLeft);
    const double bpm = conductor().bpm * conductor().song->pitch() * controller().speed;
    // Half a beat at the tempo actually heard: 120 bpm at pitch 1 and speed 1 gives 60 / 120 * 0.5
    // = 0.25 seconds.
    blinkSecondsLeft_ = static_cast<float>(60 / bpm) * BLINK_BEATS;
}

void Mascot::Fail() {
    autoFailed = true;
    // A running blink outranks the miss in face(), so it is cut short here.
    blinkSecondsLeft_ = 0;
}

MascotFace Mascot::face() const {
    using enum MascotFace;
    if (blinkSecondsLeft_ > 0) return blinkFace_;
    const bool nervous = customLevel().highBPM && scnEditor::paused();
    if (!JXC::autoPlay()) return nervous ? AutoNervousOff : AutoOff;
    if (autoFailed) return AutoMiss;
    if (autoPetTime_ >= PET_SECONDS) return AutoPet;
    return nervous ? AutoNervousOn : AutoOn;
}

void Mascot::UpdatePetting() {
    const bool moved = std::exchange(lastMousePosition_, Input::mousePosition()) != Input::mousePosition();
    if (!JXC::autoPlay() || !buttonAuto->hovered()) {
        autoPetTime_ = 0;
    } else if (moved) {
        // Holding still keeps the time gathered so far; leaving the button or switching auto-play
        // off clears it.
        autoPetTime_ += Time::unscaledDelta();
    }
}

void Mascot::OnLateUpdate() {
    UpdatePetting();
    // shownFace_ starts empty, so the first pass always fills in picture and caption.
    if (std::exchange(shownFace_, face()) != face()) {
        autoImage->sprite = Art::Get("editor/mascot/" + std::string(EnumName(face())));
        caption->text = JXString::Get(JXC::autoPlay() ? "editor.autoOn" : "editor.autoOff");
        caption->color = JXC::autoPlay() ? look::ACCENT : look::TEXT_DIM;
    }
    const Color tint = customLevel().highBPM ? Colors::Red : Colors::White;
    autoImage->color = JXC::autoPlay() ? tint : tint * DIMMED;
    blinkSecondsLeft_ = scnEditor::paused() ? 0 : blinkSecondsLeft_ - Time::unscaledDelta();
}

}  // namespace twofold
