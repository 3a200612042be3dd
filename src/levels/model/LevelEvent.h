// One event on a floor, or one group of a level's settings: a type and its properties by key.
// It is a value. Copies share their properties until one of them is changed. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "levels/model/PropertyValue.h"
#include "platform/math/Color.h"

namespace twofold {
class JsonObject;
}

namespace twofold::KORVAN {

struct LevelEventInfo;

class LevelEvent {
public:
    struct Entry {
        std::string key;
        PropertyValue value;
    };

    // Events move about in their level's list, so what must remember one keeps its id (see LevelData::FindEvent).
    enum class Id : std::uint64_t { None };

    static constexpr int NoFloor = -1;

    int floor = NoFloor;
    LevelEventType eventType = LevelEventType::None;
    LevelEventInfo* info = nullptr;  // null for an unknown type

    LevelEvent() = default;
    // With every property at its default. Without `customInfo` the type is looked up among the events.
    LevelEvent(int newFloor, LevelEventType type, LevelEventInfo* customInfo = nullptr);
    // From one of a file's actions. Throws JsonError.
    explicit LevelEvent(const JsonObject& dict);

    Id id() const { return id_; }
    // Another event just like this one, with an id of its own. Plain assignment keeps the id.
    LevelEvent Copy() const;
    // Cheap, and true only of copies made by assignment whose properties neither has changed since.
    bool SameAs(const LevelEvent& other) const { return id_ == other.id_ && contents_ == other.contents_; }

    // In the order of the metadata.
    std::span<const Entry> data() const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const PropertyValue* Find(std::string_view key) const;

    // These throw when the key is absent or holds another kind.
    const PropertyValue& operator[](std::string_view key) const;
    int GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;  // of an int too
    bool GetBool(std::string_view key) const;    // of a Toggle too
    const std::string& GetString(std::string_view key) const;
    Color GetColor(std::string_view key) const;   // a malformed colour gives the property's default
    Vec2 GetVector2(std::string_view key) const;  // to one decimal place, as levels are played
    TileReference GetTile(std::string_view key) const;
    template <typename Enum>
    Enum GetEnum(std::string_view key) const {
        return static_cast<Enum>(GetEnumNumber(key, TableOf(Enum{})));
    }

    // A property keeps its kind: another throws, except that an int serves for a float. A new key goes last.
    void Set(std::string_view key, PropertyValue value);

    // Throws JsonError. An event of unknown type stays on no floor, and keeps its members only to write them back.
    void Decode(const JsonObject& dict, std::optional<std::string_view> explicitEventType, bool isGlobal);
    // The members of an action, or the lines of a group of settings.
    std::string Encode(bool settings) const;
    // The floor by which it is sorted in the file.
    int FloorInFile() const;
    // Changes that floor: an event of unknown type still lies on no floor of the path.
    void SetFloorInFile(int newFloor);

    std::string ToString() const;

private:
    struct Contents;

    static Id NextId();
    template <typename T>
    const T& Get(std::string_view key) const;
    int GetEnumNumber(std::string_view key, const EnumTable& type) const;

    Id id_ = NextId();
    std::shared_ptr<Contents> contents_;
};

}  // namespace twofold::KORVAN

namespace twofold::JXUtils {

// Plain reads: no property has a random range.
inline float GetRandomFloat(const KORVAN::LevelEvent& evnt, std::string_view key) {
    return evnt.GetFloat(key);
}

inline int GetRandomInt(const KORVAN::LevelEvent& evnt, std::string_view key) {
    return evnt.GetInt(key);
}

inline Vec2 GetRandomVector2(const KORVAN::LevelEvent& evnt, std::string_view key) {
    return evnt.GetVector2(key);
}

}  // namespace twofold::JXUtils
