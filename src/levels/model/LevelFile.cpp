// LevelData to and from the text of a level file. docs/level-format.md shows the layout.
#include <algorithm>

#include "levels/model/EditorConstants.h"
#include "levels/model/LevelData.h"
#include "levels/model/LevelEventInfo.h"
#include "levels/model/LevelFileValues.h"
#include "platform/system/Files.h"
#include "platform/system/Json.h"
#include "platform/system/Log.h"

namespace twofold::KORVAN {
namespace {

using namespace EditorConstants;
using namespace JXEditorUtils;

constexpr std::uint64_t MAX_FILE_BYTES = 64 * Files::MEBIBYTE;
// An event of a few bytes in the file takes a kilobyte once it has all its properties.
constexpr std::size_t MAX_EVENTS = 250'000;

// The count is checked before any memory is reserved or any event is built.
std::vector<LevelEvent> DecodeActions(const JsonArray& actions) {
    if (actions.size() > MAX_EVENTS) throw JsonError(fmt::format("it has more than {} events", MAX_EVENTS));
    std::vector<LevelEvent> events;
    events.reserve(actions.size());
    try {
        for (const Json& action : actions) events.emplace_back(action.AsObject());
    } catch (const JsonError& error) {
        // The event that failed was not added, so with two events read the message names action 3.
        throw JsonError(fmt::format("action {}: {}", events.size() + 1, error.what()));
    }
    return events;
}

// Each group is given the same settings object, as the file does not nest the groups, and the type
// comes from the group itself.
void DecodeSettings(LevelData& level, const JsonObject& settings) {
    for (LevelEvent* group : level.settings()) group->Decode(settings, EnumName(group->eventType), true);

    const Json* version = settings.Find(key_version);
    // A file without a version counts as version 1. The pitch is then put back after the groups
    // are decoded, as decoding them would otherwise overwrite it: a version 1 file with a pitch of
    // its own still gets the default.
    level.version = version ? DecodeInt(*version) : 1;
    // Only from the second version on does a level choose its pitch.
    if (level.version <= 1) {
        level.songSettings.Set(key_pitch, level.songSettings.info->propertiesInfo[key_pitch].value_default);
    }
}

void AppendSettings(std::string& text, const LevelData& level) {
    SetIndentationLevel(2);
    // The number written is that of the current format, not the level's own `version`.
    text += EncodeInt(key_version, korvanFileVersion, false) + '\n';
    for (const LevelEvent* group : {&level.levelSettings, &level.songSettings, &level.trackSettings,
                                    &level.backgroundSettings, &level.cameraSettings}) {
        text += group->Encode(true) + ",\n";
    }
    // The last group stands outside the loop because no comma may follow it.
    text += level.miscSettings.Encode(true) + '\n';
}

void AppendActions(std::string& text, const std::vector<LevelEvent>& events) {
    std::vector<const LevelEvent*> byFloor;
    byFloor.reserve(events.size());
    for (const LevelEvent& event : events) byFloor.push_back(&event);
    // Pointers are sorted, so the level's own list keeps its order. The sort is stable: floors 3,
    // 1, 3 come out as 1, 3, 3, with the two events on floor 3 in the order they had.
    std::ranges::stable_sort(byFloor, {}, &LevelEvent::FloorInFile);

    // An action lies on one line, so its members must start without tabs.
    SetIndentationLevel(0);
    for (const LevelEvent* event : byFloor) {
        text.append("\t\t{ ").append(event->Encode(false)).append(event == byFloor.back() ? "}\n" : "},\n");
    }
}

}  // namespace

bool LevelData::LoadLevel(const std::filesystem::path& levelPath) {
    try {
        Decode(Json::Parse(Files::ReadText(levelPath, MAX_FILE_BYTES)).AsObject());
        return true;
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
    } catch (const JsonError& error) {
        Log::Error("Cannot read {}: {}", levelPath.string(), error.what());
    }
    return false;
}

// Everything is read into a separate level, which replaces this one only at the end. If anything
// throws, this level stays as it was.
void LevelData::Decode(const JsonObject& dict) {
    LevelData read;
    read.Setup();
    read.levelEvents = DecodeActions(dict[key_actions].AsArray());
    read.pathData = DecodeString(dict[key_pathData]).value_or("");
    DecodeSettings(read, dict[key_settings].AsObject());
    *this = std::move(read);
}

std::string LevelData::Encode() const {
    std::string text = OpenDictionary();
    SetIndentationLevel(1);
    text += EncodeUnicodeString(key_pathData, pathData, false) + '\n';

    text += OpenDictionary(key_settings, false);
    AppendSettings(text, *this);
    // The closing bracket takes its tabs from the shared indentation, which AppendSettings left at
    // 2. The same holds after AppendActions, which leaves it at 0.
    SetIndentationLevel(1);
    text += CloseDictionary(false);

    text += OpenArray(key_actions, false);
    AppendActions(text, levelEvents);
    SetIndentationLevel(1);
    text += CloseArray(true);

    SetIndentationLevel(0);
    text += CloseDictionary(true);
    return text;
}

// Decodes the whole level for the sake of its caption. None means that the text could not be read
// as a level.
std::optional<std::string> GetCustomLevelName(const std::filesystem::path& path) {
    try {
        LevelData level;
        level.Decode(Json::Parse(Files::ReadText(path, MAX_FILE_BYTES)).AsObject());
        return level.fullCaption();
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace twofold::KORVAN
