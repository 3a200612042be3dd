/*
 * Turns the metadata resource into the two tables that events point into. DecodeLevelEventInfoList
 * builds one table from a JSON list, SetupLevelEventsInfo does so for events and then for
 * settings, and MakeMetadataService wraps that call in an object for start-up.
 */
#include "levels/model/LevelEventInfo.h"

#include "foundation/Services.h"
#include "foundation/util/ParseEnum.h"
#include "levels/model/LevelFileValues.h"
#include "platform/system/Json.h"
#include "platform/system/Resources.h"

namespace twofold::KORVAN {

InfoTable<LevelEventInfo> DecodeLevelEventInfoList(const JsonArray& list) {
    InfoTable<LevelEventInfo> table;
    for (const Json& entry : list) {
        // The entry goes into the table before its properties are read, because each of them keeps
        // `&info`. That address stays good when the table is moved out, since a list's nodes do
        // not move.
        LevelEventInfo& info = table.Add({.name = JXEditorUtils::DecodeString(entry["name"]).value_or("")});
        info.type = JXUtils::ParseEnum(info.name, LevelEventType::None);
        info.executionTime = JXUtils::ParseEnum(JXEditorUtils::DecodeString(entry["executionTime"]).value_or(""),
                                                LevelEventExecutionTime::OnBar);
        for (const Json& property : entry["properties"].AsArray()) {
            const Json* enabled = property.Find("enabled");
            // A property without "enabled" counts as enabled.
            if (!enabled || enabled->AsBool()) info.propertiesInfo.Add(PropertyInfo(property.AsObject(), &info));
        }
    }
    return table;
}

void SetupLevelEventsInfo() {
    // The settings are assigned last, so a filled settingsInfo means that both tables are done. If
    // decoding throws, the next call starts again.
    if (GCS::settingsInfo.size() > 0) return;
    const Json resource = Json::Parse(Resources::Text("data/LevelEditorProperties.json"));
    GCS::levelEventsInfo = DecodeLevelEventInfoList(resource["levelEvents"].AsArray());
    GCS::settingsInfo = DecodeLevelEventInfoList(resource["settings"].AsArray());
}

std::unique_ptr<LevelMetadataService> MakeMetadataService() {
    struct MetadataService final : LevelMetadataService {
        void SetupLevelEventsInfo() override { KORVAN::SetupLevelEventsInfo(); }
    };
    return std::make_unique<MetadataService>();
}

}  // namespace twofold::KORVAN
