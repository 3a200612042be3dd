// Runs the calibration screen. It orbits half a turn per beat while the player taps along, and at the end of the song
// takes the average lateness of the taps as the input offset of the current audio output.
#pragma once

#include <vector>

#include "audio/calibration/CalibrationDetails.h"
#include "audio/calibration/TapStatistics.h"
#include "foundation/KRVBase.h"
#include "platform/scene/Signal.h"
#include "platform/sound/AudioClip.h"

namespace twofold {

class Camera;
class ParticleSystem;

class scrCalibrationPlanet final : public KRVBase {
public:
    using InputType = CalibrationInputType;
    // The numbers are part of the texts' keys.
    enum class Message { Welcome, Tapping, Result, Inconsistent, Sparse, GivenUp };

    static constexpr std::string_view MARKER_TAG = "X";

    static void Quit();

    Message currentMessage() const { return currentMessage_; }
    // The mean error of this run's taps, in radians of the orbit.
    double averageAngleOffset() const { return averageAngleOffset_; }

    Signal<> tapped;

    float radius = 1;
    Handle<SceneObject> otherplanet;
    Handle<SceneObject> ring;
    Handle<ParticleSystem> planetTrail;
    Handle<Camera> camera;
    Template calibrax;

    Handle<ui::Text> txtLastOffset;
    Handle<ui::Text> txtMessage;
    Handle<ui::Text> txtResults;
    // Holds txtResults, and is shown with it.
    Handle<SceneObject> resultsCard;
    Handle<CalibrationDetails> details;

    AudioClipPtr applause;
    AudioClipPtr desktopCalibrationMusic;

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void Orbit();
    void OnPress(InputType type);
    void SetMessageNumber(Message message);

    void BeginRun();
    void CleanSlate();
    void NoteInputType(InputType type);
    void PutDataPoint();
    void PostSong();
    void AcceptResult(const TapStatistics::Verdict& verdict);

    Message currentMessage_ = Message::Welcome;
    InputType inputType_ = InputType::None;
    std::vector<double> listOffsets_;
    double angleRadians_ = 0;
    double averageAngleOffset_ = 0;
    float keyCooldown_ = 0;
    int attempts_ = 0;
};

}  // namespace twofold
