// The running program and the machine around it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/math/Math.h"

namespace twofold {

enum class AudioOutputKind { Speaker, Wired, Bluetooth, Other };

struct AudioOutputInfo {
    AudioOutputKind kind = AudioOutputKind::Speaker;
    std::string name;

    bool operator==(const AudioOutputInfo&) const = default;
};

struct MachineInfo {
    std::string operatingSystem;  // "Debian GNU/Linux 12 (bookworm)"
    std::string model;
    std::string languageTag;  // "en", "pt-BR", "zh-TW"
    bool isPhone = false;     // really a phone or a tablet, whichever build this is
};

namespace Application {

// Ends the program before the next frame, as closing the window does.
void Quit();

bool hasFocus();

const MachineInfo& machine();

// Where sound goes now. Cheap: it follows the sound server in the background.
AudioOutputInfo audioOutput();

// Shows a page in the browser. Anything but an http or https address is refused with a warning.
bool OpenAddress(std::string_view address);

// Opens a folder, or the folder that holds a file, in the file manager. False when there is no such folder.
bool Reveal(const std::filesystem::path& path);

// Rumbles the connected pads.
void Vibrate(int milliseconds);

std::string clipboardText();
void SetClipboardText(const std::string& text);

// While a field has the keyboard the input method may compose, beside `caret` (screen pixels from the bottom left).
// Call it again when the caret moves. At other times keys go straight to the game.
void BeginTextEntry(Rect caret);
void EndTextEntry();

}  // namespace Application
}  // namespace twofold
