// Fetches the translators' sheet.
#include "foundation/JXConstants.h"
#include "foundation/save/JXFile.h"
#include "foundation/strings/JXString.h"
#include "foundation/strings/StringTable.h"
#include "platform/scene/Task.h"
#include "platform/system/Folders.h"
#include "platform/system/HttpTransfer.h"
#include "platform/system/Log.h"

namespace twofold {
namespace {

// A limit on what the download may write to the disk and what is then read into memory as one
// text.
constexpr HttpLimits SHEET_LIMITS{.maxBytes = 16 * Files::MEBIBYTE};

}  // namespace

// Runs across frames, waiting for the transfer without holding up the game. The tables are touched
// only after the whole sheet has arrived, so a failed download leaves them as they were.
Task<bool> JXString::DownloadStringsFromWeb() {
    Log::Info("download strings from web");
    const std::string address = JXConstants::data().addresses.stringSheet;
    if (address.empty()) {
        Log::Warning("The constants asset names no string sheet");
        co_return false;
    }

    // The sheet passes through a file in the data folder.
    const std::filesystem::path file = Folders::Data() / "Translations.csv";
    const HttpTransfer transfer = HttpTransfer::Download(address, file, SHEET_LIMITS);
    while (!transfer.done()) co_await NextFrame();
    if (!transfer.succeeded()) {
        Log::Warning("Cannot fetch the string sheet: {}", transfer.error());
        co_return false;
    }
    StringTable::ImportSheet(JXFile::ReadAllText(file));
    // The text has been read and imported by now, so the file is no longer needed.
    JXFile::Delete(file);
    co_return true;
}

}  // namespace twofold
