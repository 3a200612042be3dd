// The panel at the edge of the calibration screen that shows what a run measured, and sends it to the game's maker
// when the player asks.
#pragma once

#include <string>
#include <vector>

#include "audio/calibration/CalibrationPreset.h"
#include "foundation/KRVBase.h"
#include "platform/math/Color.h"
#include "platform/system/HttpTransfer.h"

namespace twofold {

namespace ui {
class Box;
class Button;
class Graphic;
class Text;
}  // namespace ui

TWOFOLD_NAMED_ENUM(CalibrationInputType, None, Keyboard, Mouse, Joystick, Touch, Mixed);

class CalibrationDetails final : public KRVBase {
public:
    // `preset` holds the measured offset; the spread is in seconds.
    void SetResult(const CalibrationPreset& preset, double standardDeviation, CalibrationInputType inputType);

    void ShowDetailsTab(bool show);
    void DetailsTabClick();
    void UploadData();
    static void OpenPrivacyPolicy();

    // Its pivot is on its right edge and its anchor on the screen's left: at x = 0 only the tab shows.
    Handle<ui::Box> detailsPanel;
    Handle<ui::Box> detailsTab;
    Handle<ui::Button> detailsTabButton;
    Handle<ui::Text> calibrationInfo;

    // Empty in a build that names no service.
    Handle<ui::Button> sendButton;
    Handle<ui::Graphic> sendImage;
    Handle<ui::Text> sendButtonLabel;
    Color loadingColor;
    Color successColor;
    Color errorColor;

private:
    void OnWake() override;

    void SlideTo(float x);
    std::string Describe() const;
    std::vector<FormField> Form() const;
    Task<> UploadDataCo();
    void ShowSendState(Color face, std::string label, Color labelColor);

    bool showingInformationPanel_ = false;
    CalibrationInputType inputType_ = CalibrationInputType::None;
    AudioOutputType outputType_ = AudioOutputType::NotSet;
    std::string exportInputOffset_;
    std::string exportStandardDeviation_;
    std::string exportOutputName_;
};

}  // namespace twofold
