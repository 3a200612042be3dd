// Writes the fuzzers' first inputs and dictionaries from the game's own metadata, worlds and writers, so that they
// stay true as the formats grow: twofold-fuzz-seeds FOLDER makes FOLDER/level, FOLDER/save, FOLDER/package and a
// dictionary beside each.
#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include <fmt/format.h>

#include "FuzzSupport.h"
#include "audio/calibration/Calibration.h"
#include "foundation/GCNS.h"
#include "foundation/PlanetLooks.h"
#include "foundation/Services.h"
#include "foundation/save/Persistence.h"
#include "foundation/save/PrefsJson.h"
#include "levels/model/EditorConstants.h"
#include "levels/model/LevelData.h"
#include "levels/model/LevelEventInfo.h"
#include "levels/worlds/World.h"
#include "platform/Engine.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/system/Files.h"
#include "platform/system/Zip.h"

namespace twofold {
namespace {

namespace fs = std::filesystem;
using namespace KORVAN;

// Enough floors for the event and package seeds, whose interest lies elsewhere than in the path.
constexpr std::string_view SHORT_PATH = "RRRRRRRR";

// libFuzzer's dictionary format: one quoted token a line.
void WriteDictionary(const fs::path& file, const std::set<std::string>& tokens) {
    std::ofstream out(file);
    for (const std::string& token : tokens) {
        out << '"';
        for (const char letter : token) {
            // Tokens that stand for JSON strings carry their own quotes, which must not end the
            // dictionary's quoted entry: "Enabled" with its quotes is written as "\"Enabled\"".
            if (letter == '"' || letter == '\\') out << '\\';
            out << letter;
        }
        out << "\"\n";
    }
}

// Adds each name with JSON quotes around it, as a level file spells it. The set drops names that
// several tables share.
void AddEnumNames(std::set<std::string>& tokens, const EnumTable& table) {
    for (const EnumTable::Entry& entry : table.entries()) tokens.insert(fmt::format("\"{}\"", entry.name));
}

// One level for each level of the worlds, with its path and tempo, and one for each event type at its defaults.
void WriteLevels(const fs::path& folder) {
    for (const std::string_view key : GCNS::allWorlds) {
        // A key in the list may have no world to load; it gives no seeds.
        if (!World::Exists(key)) continue;
        for (const WorldLevel& world : World::Load(key).levels) {
            // A new level each time, so that no setting of the previous one leaks into this seed.
            LevelData level;
            level.Setup();
            level.pathData = world.path;
            level.songSettings.Set(EditorConstants::key_bpm, world.bpm);
            level.songSettings.Set(EditorConstants::key_countdownTicks, world.countdownTicks);
            // The level's name is the file's name, so two levels of one name would leave a single
            // seed, the later one.
            Files::Write(folder / fmt::format("world-{}.korvan", world.name), level.Encode());
        }
    }
    for (const LevelEventInfo& info : GCS::levelEventsInfo) {
        LevelData level;
        level.Setup();
        level.pathData = SHORT_PATH;
        // The event gets its type and nothing more, which leaves its properties as the constructor
        // sets them.
        level.levelEvents.emplace_back(1, info.type);
        Files::Write(folder / fmt::format("event-{}.korvan", info.name), level.Encode());
    }
}

// Joins fixed JSON pieces with the names found in the event and settings tables. An event or
// property added to those tables gets into the dictionary without a change here; a new top-level
// key must be added to the list by hand.
void WriteLevelDictionary(const fs::path& file) {
    std::set<std::string> tokens{"true", "false", "null", "\"Enabled\"", "\"Disabled\"", "1e38", "-1", "[", "]", "{",
                                 "}",    ",",     ":"};
    for (const std::string_view key :
         {EditorConstants::key_pathData, EditorConstants::key_settings, EditorConstants::key_actions,
          EditorConstants::key_floor, EditorConstants::key_eventType, EditorConstants::key_version}) {
        tokens.insert(fmt::format("\"{}\"", key));
    }
    for (const auto* table : {&GCS::levelEventsInfo, &GCS::settingsInfo}) {
        for (const LevelEventInfo& info : *table) {
            tokens.insert(fmt::format("\"{}\"", info.name));
            for (const PropertyInfo& property : info.propertiesInfo) {
                tokens.insert(fmt::format("\"{}\"", property.name));
                // Properties without an enum add only their own name.
                if (property.enumType) AddEnumNames(tokens, *property.enumType);
            }
        }
    }
    WriteDictionary(file, tokens);
}

// A save after some play, as the game writes it.
void WriteSave(const fs::path& folder, const fs::path& dictionary) {
    using namespace Persistence;
    // Set before Load, in the same order as the save fuzzer does it.
    Services::calibration = Calibration::MakeService();
    Load();
    // These values go into the store in memory; the file holds them only after Save, so the copy
    // has to come last. Another setter called here enriches both the seed and the dictionary.
    SetPercentCompletion(1, 1);
    SetBestPercentAccuracy(1, 0.97f);
    SetCustomWorldAccuracy("0123abcd", 0.5f);
    SetCustomWorldMinDeaths("0123abcd", 3);
    SetPlayerColor(PlanetLooks::goldColor, true);
    SetSamuraiMode(true, false);
    SetSavedCurrentLevel("2-3");
    Save();
    Files::Copy(PrefsJson::GetSavefilePath(), folder / "data.sav");

    std::set<std::string> tokens{"true", "false", "\"True\"", "\"False\"", "[", "]", "{", "}"};
    // The keys are read from the store after the setters have run, so they are the ones this save
    // uses, not a list kept by hand.
    for (const auto& [key, value] : PrefsJson::dict) tokens.insert(fmt::format("\"{}\"", key));
    WriteDictionary(dictionary, tokens);
}

// Packages made by the game's own packer: a level alone, and one with a part and a picture.
void WritePackages(const fs::path& folder) {
    // The parts are laid out in the fuzzers' home, not in the seed folder, where the loose files
    // would count as inputs themselves.
    const fs::path source = fuzz::Home() / "package";
    LevelData level;
    level.Setup();
    level.pathData = SHORT_PATH;
    Files::CreateFolder(source / "art");
    Files::Write(source / "main.korvan", level.Encode());
    Files::Write(source / "sub1.korvan", level.Encode());
    Files::Write(source / "art" / "dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2"/>)");
    // Each pair gives the name inside the package and then the file on disk that fills it.
    Zip::Pack(folder / "alone.korvanzip", {{"main.korvan", source / "main.korvan"}});
    Zip::Pack(folder / "parts.korvanzip", {{"main.korvan", source / "main.korvan"},
                                           {"sub1.korvan", source / "sub1.korvan"},
                                           {"art/dot.svg", source / "art" / "dot.svg"}});
}

}  // namespace
}  // namespace twofold

int main(int argc, char** argv) {
    using namespace twofold;
    if (argc != 2) {
        std::fprintf(stderr, "Usage: twofold-fuzz-seeds FOLDER\n");
        return 2;
    }
    const fs::path out = argv[1];
    fuzz::IsolateFromUser();
    // Lives until main returns, so the engine is there for all the writers. It comes after the
    // isolation, so that it starts in the private home.
    const Engine engine(std::make_unique<SimulatedDevice>(SimulatedDevice::Options{}));
    // Both the level seeds and their dictionary walk the event tables, so this precedes them.
    SetupLevelEventsInfo();
    // Made up front, since the writers put their files straight into these folders.
    for (const char* name : {"level", "save", "package"}) Files::CreateFolder(out / name);

    WriteLevels(out / "level");
    WriteLevelDictionary(out / "level.dict");
    WriteSave(out / "save", out / "save.dict");
    WritePackages(out / "package");
    return 0;
}
