// A file dialog shown by the desktop's helper program, zenity or kdialog.
#pragma once

#include <memory>

#include "platform/device/FileDialog.h"
#include "platform/device/Process.h"

namespace twofold {

class DesktopDialog final : public FileDialog {
public:
    // With neither program installed it logs an error and counts as cancelled.
    explicit DesktopDialog(const FileRequest& request);

    bool Poll() override;

    // Expires when the dialog closes.
    std::weak_ptr<const Process> helper() const { return helper_; }

private:
    std::shared_ptr<Process> helper_;
    bool several_;
};

}  // namespace twofold
