/*
 * Gives the game plain functions over the current device, so a call that reaches it throws when
 * there is none. Addresses and paths are checked here before they are handed to the desktop, and
 * quitting is only posted as an event.
 */
#include "platform/device/Application.h"

#include <algorithm>
#include <cctype>

#include "platform/device/Device.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"

namespace twofold::Application {
namespace {

bool IsWebAddress(std::string_view address) {
    const std::string scheme = Strings::Lower(address.substr(0, address.find("://")));
    const std::size_t hostStart = scheme.size() + std::string_view("://").size();
    return (scheme == "http" || scheme == "https") && address.size() > hostStart &&
           std::ranges::none_of(address, [](unsigned char c) { return std::iscntrl(c); });
}

}  // namespace

void Quit() {
    // The engine acts on this when it next reads the device, so the current frame runs to its end.
    Device::Get().Post(QuitEvent{});
}

bool hasFocus() {
    return Device::Get().displayState().focused;
}

const MachineInfo& machine() {
    return Device::Get().machine();
}

AudioOutputInfo audioOutput() {
    return Device::Get().audioOutput();
}

bool OpenAddress(std::string_view address) {
    if (!IsWebAddress(address)) {
        // The debug format escapes control characters, so a refused address cannot break up the
        // log.
        Log::Warning("Only http and https addresses are opened, not {:?}", address);
        return false;
    }
    return Device::Get().OpenExternally(std::string(address));
}

// The desktop is only ever given a folder: given a file, it might run it.
bool Reveal(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::absolute(path, error);
    // A file, or a name that does not exist, gives way to its parent, just one level up. If that
    // is no folder either, the answer is false.
    if (!std::filesystem::is_directory(folder, error)) folder = folder.parent_path();
    return std::filesystem::is_directory(folder, error) && Device::Get().OpenExternally(folder);
}

void Vibrate(int milliseconds) {
    if (milliseconds > 0) Device::Get().Vibrate(milliseconds);
}

std::string clipboardText() {
    return Device::Get().clipboardText();
}

void SetClipboardText(const std::string& text) {
    Device::Get().SetClipboardText(text);
}

void BeginTextEntry(Rect caret) {
    Device::Get().SetTextCaret(caret);
}

void EndTextEntry() {
    Device::Get().SetTextCaret(std::nullopt);
}

}  // namespace twofold::Application
