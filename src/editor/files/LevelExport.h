// The editor's export: it sees that the level is ready, and writes its package.
#pragma once

#include "foundation/KRVBase.h"

namespace twofold {

class WorkshopThumbnailMaker;

class LevelExport final : public KRVBase {
public:
    // Opens the popup for whatever is still to be done, or else the export window.
    static void ShowExportWindow();

    // Asks where the package goes.
    void ExportLevel() { StartTask(ExportLevelCo()); }
    // The level's portal as the browser shows it; returns the picture's file.
    std::filesystem::path MakeThumbnail() const;

    Handle<WorkshopThumbnailMaker> thumbnailMaker;

private:
    static Task<> ExportLevelCo();
};

}  // namespace twofold
