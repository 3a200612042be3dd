/*
 * Gathers the machine's description from small system files and environment variables. Each reader
 * returns an empty text when it finds nothing, and Either then puts a fallback in its place, so a
 * missing file or variable is not an error.
 */
#include "platform/device/desktop/Machine.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <initializer_list>

namespace twofold {
namespace {

// The first line of the first file that has one. The device tree ends its texts with a zero byte.
std::string FirstLine(std::initializer_list<const char*> files) {
    for (const char* file : files) {
        std::string line;
        // A file that cannot be opened fails here too, and the next one is tried.
        if (!std::getline(std::ifstream(file), line)) continue;
        line.erase(std::ranges::find(line, '\0'), line.end());
        if (!line.empty()) return line;
    }
    return {};
}

// From a file of KEY="value" lines.
std::string Setting(const char* file, const std::string& key) {
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        // The equals sign belongs to the match, so that a longer key with the same beginning is
        // not taken.
        if (!line.starts_with(key + '=')) continue;
        std::erase(line, '"');
        return line.substr(key.size() + 1);
    }
    return {};
}

std::string FirstVariable(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as unset.
        if (value && *value) return value;
    }
    return {};
}

std::string Either(std::string text, std::string fallback) {
    return text.empty() ? std::move(fallback) : std::move(text);
}

}  // namespace

std::string UserLanguageTag() {
    std::string tag = FirstVariable({"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"});
    // Cuts off further languages, encoding and variant: "de_DE:en" leaves "de_DE", and
    // "sr_RS@latin" leaves "sr_RS". With none of these marks the whole text stays.
    tag = tag.substr(0, tag.find_first_of(":.@"));
    std::ranges::replace(tag, '_', '-');
    // The cut above has already turned "C.UTF-8" into "C", so that gives "en" as well.
    return tag.empty() || tag == "C" || tag == "POSIX" ? "en" : tag;
}

MachineInfo DescribeMachine() {
    // The chassis named in machine-info goes before the one in the device tree.
    const std::string chassis =
        Either(Setting("/etc/machine-info", "CHASSIS"), FirstLine({"/proc/device-tree/chassis-type"}));
    return {
        .operatingSystem = Either(Setting("/etc/os-release", "PRETTY_NAME"), "Linux"),
        .model = Either(FirstLine({"/sys/class/dmi/id/product_name", "/proc/device-tree/model"}), "PC"),
        .languageTag = UserLanguageTag(),
        .isPhone = chassis == "handset" || chassis == "tablet",
    };
}

}  // namespace twofold
