// Opens a level package from a web address: it is downloaded and unpacked in the working folder.
#pragma once

#include "foundation/KRVBase.h"

namespace twofold {

namespace ui {
class Button;
class InputField;
}  // namespace ui

class LevelDownload final : public KRVBase {
public:
    void StartLevelDownload();
    // Ends the download or, when there is none, closes the popup.
    void CancelDownload();
    bool downloadingLevel() const { return static_cast<bool>(downloadCo_); }

    Handle<ui::InputField> levelLinkInput;
    Handle<ui::Button> popupURLDownload;

private:
    Task<> OpenLevelFromURL(std::string address);
    void ShowBusy(bool busy) const;

    Handle<RunningTask> downloadCo_;
};

}  // namespace twofold
