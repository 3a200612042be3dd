/*
 * Runs zenity or kdialog as a separate process and reads the chosen paths from what it prints. The
 * constructor turns the request into a command line for each program and starts the one that suits
 * the desktop, or else the other. Poll then asks whether the process has ended; only a status of 0
 * fills paths_, so cancelling and failing both leave it empty.
 */
#include "platform/device/desktop/DesktopDialog.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

#include "platform/system/Log.h"

namespace twofold {
namespace {

using Arguments = std::vector<std::string>;

// Absolute, so that it cannot be taken for a switch.
std::string StartPath(const FileRequest& request) {
    // Given an error code, absolute() does not throw when the path cannot be worked out.
    std::error_code error;
    const std::filesystem::path folder =
        std::filesystem::absolute(request.folder.empty() ? "." : request.folder, error);
    // filename() drops folders from the suggested name: "a/b.ogg" becomes "b.ogg". An empty name
    // leaves a path that ends in a slash, which names just the folder.
    return (folder / std::filesystem::path(request.suggestedName).filename()).string();
}

// "ogg" gives "*.[oO][gG][gG]".
std::string PatternInAnyCase(const std::string& extension) {
    std::string pattern = "*.";
    // The bytes are taken as unsigned because tolower and toupper are undefined for negative
    // values. A digit is merely doubled: "mp3" gives "*.[mM][pP][33]".
    for (const unsigned char c : extension) {
        pattern += {'[', static_cast<char>(std::tolower(c)), static_cast<char>(std::toupper(c)), ']'};
    }
    return pattern;
}

Arguments ZenityArguments(const FileRequest& request) {
    Arguments arguments{"zenity", "--file-selection", "--title=" + request.title, "--filename=" + StartPath(request)};
    if (request.mode == FileRequest::Mode::Save) arguments.insert(arguments.end(), {"--save", "--confirm-overwrite"});
    if (request.mode == FileRequest::Mode::OpenSeveral) {
        // One path to a line, as kdialog gives with --separate-output, so ChosenPaths can read
        // either program's answer.
        arguments.insert(arguments.end(), {"--multiple", "--separator=\n"});
    }
    for (const FileFilter& filter : request.filters) {
        std::string text = "--file-filter=" + filter.description + " |";
        for (const std::string& extension : filter.extensions) text += ' ' + PatternInAnyCase(extension);
        arguments.push_back(text);
    }
    return arguments;
}

Arguments KdialogArguments(const FileRequest& request) {
    std::string filters;
    for (const FileFilter& filter : request.filters) {
        if (!filters.empty()) filters += '\n';
        // "Audio" with "ogg" and "mp3" gives "Audio (*.ogg *.mp3)".
        filters += fmt::format("{} (*.{})", filter.description, fmt::join(filter.extensions, " *."));
    }
    Arguments arguments{"kdialog", "--title=" + request.title};
    if (request.mode == FileRequest::Mode::OpenSeveral) {
        arguments.insert(arguments.end(), {"--multiple", "--separate-output"});
    }
    const bool saving = request.mode == FileRequest::Mode::Save;
    arguments.insert(arguments.end(),
                     {saving ? "--getsavefilename" : "--getopenfilename", StartPath(request), filters});
    return arguments;
}

bool DesktopIsKde() {
    const char* desktop = std::getenv("XDG_CURRENT_DESKTOP");
    // The variable may hold several names with colons between them, so KDE is searched for rather
    // than compared.
    return desktop && std::string_view(desktop).find("KDE") != std::string_view::npos;
}

std::vector<std::filesystem::path> ChosenPaths(std::string output, bool several) {
    if (output.ends_with('\n')) output.pop_back();
    std::vector<std::filesystem::path> paths;
    std::istringstream lines(output);
    // For a single file the text is split at zero bytes, which a path cannot contain, so a file
    // name with a line break in it stays whole.
    for (std::string line; std::getline(lines, line, several ? '\n' : '\0');) {
        // Both programs were given an absolute start path and answer with absolute paths; anything
        // else they print is passed over.
        if (line.starts_with('/')) paths.emplace_back(line);
    }
    return paths;
}

}  // namespace

DesktopDialog::DesktopDialog(const FileRequest& request) : several_(request.mode == FileRequest::Mode::OpenSeveral) {
    Arguments preferred = ZenityArguments(request);
    Arguments other = KdialogArguments(request);
    if (DesktopIsKde()) std::swap(preferred, other);

    helper_ = Process::Start(preferred);
    if (!helper_) helper_ = Process::Start(other);
    if (!helper_) Log::Error("Cannot show a file dialog: install zenity or kdialog");
}

bool DesktopDialog::Poll() {
    // Covers a helper that never started as well as a dialog that has already closed, so polling
    // again is harmless and keeps paths_.
    if (!helper_) return true;
    const std::optional<int> status = helper_->Poll();
    if (!status) return false;
    if (*status == 0) paths_ = ChosenPaths(helper_->output(), several_);
    // Letting go of the process makes the weak pointer from helper() expire, which is how its
    // holder learns that the dialog has closed. The output has to be read before this.
    helper_.reset();
    return true;
}

}  // namespace twofold
