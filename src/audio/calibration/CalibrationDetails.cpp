/*
 * Shows the figures of a finished calibration run in a sliding panel and uploads them on request.
 * SetResult turns the measurements into strings once, and both Describe and Form draw on those
 * strings, so the player reads the same figures that are sent. The panel's position follows from
 * ShowDetailsTab and DetailsTabClick, which both move it through SlideTo. UploadData starts a task
 * that waits for the transfer frame by frame and reports its state on the send button.
 */
#include "audio/calibration/CalibrationDetails.h"

#include "foundation/JXConstants.h"
#include "foundation/strings/JXString.h"
#include "foundation/util/JXUtils.h"
#include "foundation/util/scrMisc.h"
#include "platform/device/Application.h"
#include "platform/system/Log.h"
#include "platform/ui/Box.h"
#include "platform/ui/InterfaceTweens.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"

namespace twofold {
namespace {

constexpr float SLIDE_SECONDS = 0.3f;
// Keeps the open panel's left corners off the screen.
constexpr float TUCKED_WIDTH = 10;
constexpr std::string_view SUBMIT_PATH = "/api/submit-calibration";

// These headphones go by their owner's name, which is nobody else's business.
std::string WithoutOwner(const std::string& outputName) {
    // The first match wins, so a longer model name must stand before a shorter one that it
    // contains; otherwise the longer model would be reported as the shorter.
    for (const char* model : {"AirPods Pro", "AirPods", "Powerbeats Pro"}) {
        if (outputName.find(model) != std::string::npos) return model;
    }
    return outputName;
}

// Values such as the device model and output name come from outside the game, so their rich text
// tags are stripped before they reach a text that would interpret them.
std::string Line(std::string_view key, std::string_view value) {
    return fmt::format("{}{}{}\n", JXString::Get(key), JXString::GetColonGap(),
                       JXUtils::RemoveRichTags(std::string(value)));
}

}  // namespace

void CalibrationDetails::OnWake() {
    // Starts one tab width to the left of the resting position 0, so that the tab is off the
    // screen too.
    detailsPanel->SetAnchoredX(-detailsTab->size().x);
}

// Must run before the panel is shown or uploaded, since the texts are empty until then.
void CalibrationDetails::SetResult(const CalibrationPreset& preset, double standardDeviation,
                                   CalibrationInputType inputType) {
    inputType_ = inputType;
    outputType_ = preset.outputType;
    exportOutputName_ = WithoutOwner(preset.outputName);
    exportInputOffset_ = std::to_string(preset.inputOffset);
    // Converts seconds to milliseconds with three decimals: 0.0123456 becomes "12.346".
    exportStandardDeviation_ = fmt::format("{:.3f}", standardDeviation * 1000);
    calibrationInfo->text = Describe();
}

std::string CalibrationDetails::Describe() const {
    return Line("calibration.inputOffset", exportInputOffset_ + "ms") +
           Line("calibration.standardDeviation", exportStandardDeviation_ + "ms") +
           Line("calibration.operatingSystem", Application::machine().operatingSystem) +
           Line("calibration.deviceModel", Application::machine().model) +
           Line("calibration.inputType", JXString::GetEnumValue(inputType_)) +
           Line("calibration.outputType", JXString::GetEnumValue(outputType_)) +
           Line("calibration.outputName", exportOutputName_);
}

void CalibrationDetails::ShowDetailsTab(bool show) {
    // The panel has to be active before it slides in. When hiding it is only moved away and stays
    // active.
    if (show) detailsPanel->object().SetActive(true);
    SlideTo(show ? 0 : -detailsPanel->size().x);
    detailsTabButton->interactable = show;
}

void CalibrationDetails::DetailsTabClick() {
    showingInformationPanel_ = !showingInformationPanel_;
    // The panel hangs from its right edge, so x is where that edge lands. A panel 300 wide opens
    // to x = 290, which leaves its left 10 units outside the screen.
    SlideTo(showingInformationPanel_ ? detailsPanel->size().x - TUCKED_WIDTH : 0);
}

void CalibrationDetails::SlideTo(float x) {
    // A slide still under way is ended first, or two tweens would pull the panel to different
    // places. The new one starts from wherever the panel is and ignores the time scale.
    Tweens::KillOwnedBy(*detailsPanel);
    Tweens::MoveAnchored(*detailsPanel, Tweens::Axis::X, x, SLIDE_SECONDS).Eased(Ease::OutExpo).Unscaled();
}

void CalibrationDetails::OpenPrivacyPolicy() {
    Application::OpenAddress(gc().addresses.privacyPage);
}

void CalibrationDetails::UploadData() {
    StartTask(UploadDataCo());
}

// Enum values go out under their code names rather than the translated ones that Describe shows,
// so the receiver gets the same words in every language.
std::vector<FormField> CalibrationDetails::Form() const {
    return {
        {"platform", std::string(EnumName(scrMisc::platform))},
        {"operating_system", Application::machine().operatingSystem},
        {"device_model", Application::machine().model},
        {"input_type", std::string(EnumName(inputType_))},
        {"output_type", std::string(EnumName(outputType_))},
        {"output_name", exportOutputName_},
        {"input_offset", exportInputOffset_},
        {"priority", "1"},
        {"confident", "true"},
        {"standard_deviation", exportStandardDeviation_},
    };
}

Task<> CalibrationDetails::UploadDataCo() {
    // Switched off before the first wait, so a second click cannot start a parallel upload. It
    // comes back on only after a failure, to allow another try.
    sendButton->interactable = false;
    ShowSendState(loadingColor, JXString::Get("calibration.uploadingProcess"), Colors::Black);
    const auto upload = HttpTransfer::Upload(gc().addresses.calibrationService + std::string(SUBMIT_PATH), Form());
    while (!upload.done()) co_await NextFrame{};

    if (upload.succeeded()) {
        ShowSendState(successColor, JXString::Get("calibration.uploadingSuccess"), Colors::Black);
        Log::Info("Form upload complete!");
    } else {
        // The error text can hold markup, so the button gets a stripped copy while the log keeps
        // the full text.
        const std::string error = JXUtils::RemoveRichTags(upload.error());
        ShowSendState(errorColor, JXString::Get("calibration.uploadingError", {{"[error]", error}}), Colors::White);
        sendButton->interactable = true;
        Log::Info("{}", upload.error());
    }
}

void CalibrationDetails::ShowSendState(Color face, std::string label, Color labelColor) {
    sendImage->color = face;
    sendButtonLabel->text = std::move(label);
    sendButtonLabel->color = labelColor;
}

}  // namespace twofold
