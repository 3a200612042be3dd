// The editor's popup window and the help bubble of a property.
#pragma once

#include "foundation/KRVBase.h"

namespace twofold {

enum class PopupType {
    SaveBeforeSongImport,
    SaveBeforeImageImport,
    SaveBeforeVideoImport,
    SaveBeforeLevelExport,
    ExportLevel,
    MissingExportParams,
    OpenURL,
    CopyrightWarning,
    OggEncode,
    ConversionSuccesful,
    ConversionError,
};

class EditorPopups final : public KRVBase {
public:
    void ShowPopup(bool /*show*/, PopupType /*popupType*/, bool /*skipAnim*/) {}
    void HidePropertyHelp() {}

    bool showingPopup() const { return false; }
};

}  // namespace twofold
