// The desktop's own dialog for choosing files. The game keeps running, but hears no input, while one is open:
//
//     const auto dialog = FileDialog::Show({.title = title, .folder = folder, .filters = {{"Levels", {"korvan"}}}});
//     while (!dialog->Poll()) co_await NextFrame();
//     if (dialog->paths().empty()) co_return;
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace twofold {

struct FileFilter {
    std::string description;
    std::vector<std::string> extensions;  // without the point
};

struct FileRequest {
    enum class Mode { Open, OpenSeveral, Save };

    Mode mode = Mode::Open;
    std::string title;
    std::filesystem::path folder;
    std::string suggestedName;  // for saving
    std::vector<FileFilter> filters;
};

// Destroying it closes the dialog.
class FileDialog {
public:
    static std::unique_ptr<FileDialog> Show(const FileRequest& request);

    virtual ~FileDialog() = default;

    // True once the dialog has closed. Never waits.
    virtual bool Poll() = 0;

    // What was chosen, as plain paths; empty when the dialog was cancelled.
    const std::vector<std::filesystem::path>& paths() const { return paths_; }

protected:
    std::vector<std::filesystem::path> paths_;
};

}  // namespace twofold
