/*
 * Holds an event's values as an ordered list of entries and converts them from and to the level
 * file. Decoding follows the metadata, filling gaps with defaults, while an event of unknown type
 * keeps its raw members so that it can be written back. Copies share one Contents, so whatever
 * changes it must first make sure that this event is the sole owner. Getters check the kind of a
 * value and throw on a mismatch; Set does so for a key that already exists.
 */
#include "levels/model/LevelEvent.h"

#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "foundation/util/JXUtils.h"
#include "foundation/util/ParseEnum.h"
#include "levels/model/EditorConstants.h"
#include "levels/model/LevelEventInfo.h"
#include "levels/model/LevelFileValues.h"
#include "platform/system/Json.h"

namespace twofold::KORVAN {
namespace {

using namespace EditorConstants;
using namespace JXEditorUtils;

// Being marked as never returning lets Get end with this call and no return value.
[[noreturn]] void FailKind(LevelEventType type, std::string_view key) {
    throw std::invalid_argument(fmt::format("\"{}\" of {} is of another kind", key, EnumName(type)));
}

bool SameKind(const PropertyValue& a, const PropertyValue& b) {
    if (a.index() != b.index()) return false;
    // All enums occupy the same slot of the variant, so their type tables are compared as well.
    // Otherwise a Filter could replace an Ease.
    return !std::holds_alternative<EnumValue>(a) || std::get<EnumValue>(a).type == std::get<EnumValue>(b).type;
}

// What the object lacks takes its default; what the metadata lacks is dropped.
std::vector<LevelEvent::Entry> DecodeEntries(const LevelEventInfo& info, const JsonObject& dict) {
    std::vector<LevelEvent::Entry> entries;
    entries.reserve(info.propertiesInfo.size());
    // Entries follow the metadata's order, and Encode later writes them in that same order.
    for (const PropertyInfo& property : info.propertiesInfo) {
        if (!property.hasValue()) continue;
        const Json* value = dict.Find(property.name);
        try {
            entries.push_back({property.name, value ? property.Decode(*value) : property.value_default});
        } catch (const JsonError& error) {
            // Thrown anew to add the property and the event, which the inner error need not name.
            throw JsonError(fmt::format("\"{}\" of {}: {}", property.name, info.name, error.what()));
        }
    }
    return entries;
}

// Used with std::visit to pick the encoder for the kind of value held. `last` tells the encoder
// whether another member follows.
struct MemberWriter {
    std::string_view key;
    bool last;

    std::string operator()(std::monostate) const { return EncodeJson(key, nullptr, last); }
    std::string operator()(bool value) const { return EncodeBool(key, value, last); }
    std::string operator()(int value) const { return EncodeInt(key, value, last); }
    std::string operator()(float value) const { return EncodeFloat(key, value, last); }
    std::string operator()(const std::string& text) const { return EncodeUnicodeString(key, text, last); }
    std::string operator()(EnumValue value) const { return EncodeString(key, value.name(), last); }
    std::string operator()(Vec2 vector) const { return EncodeVector2(key, vector, last); }
    std::string operator()(TileReference tile) const { return EncodeTile(key, tile, last); }
};

}  // namespace

// Decode fills one of the two: `entries` for a type it knows, `unknownMembers` for one it does
// not. Several events may point to the same Contents.
struct LevelEvent::Contents {
    std::vector<Entry> entries;
    JsonObject unknownMembers;
};

// Decoding an empty object gives each property its default. That step reads `info`, and members
// are initialised in the order of their declaration, so `info` must be declared before
// `contents_`.
LevelEvent::LevelEvent(int newFloor, LevelEventType type, LevelEventInfo* customInfo)
    : floor(newFloor),
      eventType(type),
      info(customInfo ? customInfo : &GCS::levelEventsInfo[EnumName(type)]),
      contents_(std::make_shared<Contents>(Contents{.entries = DecodeEntries(*info, {})})) {}

LevelEvent::LevelEvent(const JsonObject& dict) {
    Decode(dict, std::nullopt, false);
}

LevelEvent::Id LevelEvent::NextId() {
    static std::uint64_t count = 0;
    return static_cast<Id>(++count);
}

// The new id lets FindEvent tell the copy from its source, while the values stay shared until one
// of them is changed.
LevelEvent LevelEvent::Copy() const {
    LevelEvent copy = *this;
    copy.id_ = NextId();
    return copy;
}

std::span<const LevelEvent::Entry> LevelEvent::data() const {
    // An event that has no contents yet counts as one without entries.
    if (!contents_) return {};
    return contents_->entries;
}

// The pointer is good only until the event is changed, since Set may replace the contents or move
// the entries.
const PropertyValue* LevelEvent::Find(std::string_view key) const {
    for (const Entry& entry : data()) {
        if (entry.key == key) return &entry.value;
    }
    return nullptr;
}

const PropertyValue& LevelEvent::operator[](std::string_view key) const {
    if (const PropertyValue* value = Find(key)) return *value;
    throw std::out_of_range(fmt::format("{} has no \"{}\"", EnumName(eventType), key));
}

template <typename T>
const T& LevelEvent::Get(std::string_view key) const {
    if (const T* value = std::get_if<T>(&(*this)[key])) return *value;
    FailKind(eventType, key);
}

int LevelEvent::GetInt(std::string_view key) const {
    return Get<int>(key);
}

float LevelEvent::GetFloat(std::string_view key) const {
    // A missing key gives a null pointer, for which get_if also returns null, so the error comes
    // from Get below.
    const int* whole = std::get_if<int>(Find(key));
    return whole ? static_cast<float>(*whole) : Get<float>(key);
}

bool LevelEvent::GetBool(std::string_view key) const {
    const bool* flag = std::get_if<bool>(Find(key));
    return flag ? *flag : GetEnum<Toggle>(key) == Toggle::Enabled;
}

const std::string& LevelEvent::GetString(std::string_view key) const {
    return Get<std::string>(key);
}

Color LevelEvent::GetColor(std::string_view key) const {
    const std::string& text = GetString(key);
    try {
        return JXUtils::HexToColor(text);
    } catch (const std::invalid_argument&) {
        // Only unreadable text falls back to the default; a missing key has already thrown above.
        return JXUtils::HexToColor(std::get<std::string>(info->propertiesInfo[key].value_default));
    }
}

Vec2 LevelEvent::GetVector2(std::string_view key) const {
    return RoundedToOneDecimal(Get<Vec2>(key));
}

TileReference LevelEvent::GetTile(std::string_view key) const {
    return Get<TileReference>(key);
}

int LevelEvent::GetEnumNumber(std::string_view key, const EnumTable& type) const {
    const EnumValue& named = Get<EnumValue>(key);
    // Compares the address of the table, so the number is never handed out as a value of the wrong
    // enum.
    if (named.type != &type) FailKind(eventType, key);
    return named.value;
}

void LevelEvent::Set(std::string_view key, PropertyValue value) {
    if (const PropertyValue* old = Find(key)) {
        const int* whole = std::get_if<int>(&value);
        // A whole number meant for a float property is converted before the kinds are compared: 2
        // is stored as 2.0.
        if (whole && std::holds_alternative<float>(*old)) value = static_cast<float>(*whole);
        if (!SameKind(*old, value)) FailKind(eventType, key);
        // Leaving before the contents are separated keeps them shared when nothing changes.
        if (*old == value) return;
    }
    // The count is 0 without contents and 2 or more when shared. Either way this event gets its
    // own before the write, so copies do not see the change.
    if (contents_.use_count() != 1) contents_ = std::make_shared<Contents>(contents_ ? *contents_ : Contents{});

    std::vector<Entry>& entries = contents_->entries;
    // Searched again because `old` may lead into the contents that other copies still use.
    if (const auto entry = std::ranges::find(entries, key, &Entry::key); entry != entries.end()) {
        entry->value = std::move(value);
    } else {
        // A new key has no earlier kind to match, so a value of whatever kind is added at the end.
        entries.push_back({std::string(key), std::move(value)});
    }
}

void LevelEvent::Decode(const JsonObject& dict, std::optional<std::string_view> explicitEventType, bool isGlobal) {
    const std::string typeName =
        explicitEventType ? std::string(*explicitEventType) : DecodeString(dict[key_eventType]).value_or("");
    eventType = JXUtils::ParseEnum(typeName, LevelEventType::None);
    if (eventType == LevelEventType::None) {
        // The whole object is kept, type and floor included, so that saving does not lose an event
        // of unknown type.
        contents_ = std::make_shared<Contents>(Contents{.unknownMembers = dict});
        return;
    }

    // Without this member the floor stays as it was.
    if (const Json* number = dict.Find(key_floor)) floor = DecodeInt(*number);
    info = (isGlobal ? GCS::settingsInfo : GCS::levelEventsInfo).Find(typeName);
    // The type has passed ParseEnum but has no metadata under exactly this text. The message shows
    // at most 40 characters of it.
    if (!info) throw JsonError(fmt::format("\"{:.40}\" is not the exact name of an event type", typeName));
    // The entries are complete before the assignment, so an error in a property leaves the old
    // contents in place.
    contents_ = std::make_shared<Contents>(Contents{.entries = DecodeEntries(*info, dict)});
}

std::string LevelEvent::Encode(bool settings) const {
    std::string text;
    if (contents_ && !contents_->unknownMembers.empty()) {
        const JsonObject& members = contents_->unknownMembers;
        // The address test for the last member relies on the members lying next to each other in
        // memory.
        for (const auto& member : members)
            text += EncodeJson(member.first, member.second, &member + 1 == members.end());
        return text;
    }

    if (!settings) {
        if (floor != NoFloor) text += EncodeInt(key_floor, floor, false);
        // The type is itself the last member when the event has no entries.
        text += EncodeString(key_eventType, EnumName(eventType), data().empty());
    }
    for (const Entry& entry : data()) {
        text += std::visit(MemberWriter{entry.key, &entry == &data().back()}, entry.value);
        if (settings) text += '\n';
    }
    // The group's last line is ended by whoever knows whether another group follows.
    if (settings && !text.empty()) text.resize(text.size() - 2);
    return text;
}

int LevelEvent::FloorInFile() const {
    // An event of unknown type has its floor only among the raw members. A floor there that is no
    // whole number is ignored in favour of the field.
    const Json* stated = !info && contents_ ? contents_->unknownMembers.Find(key_floor) : nullptr;
    return stated && stated->isInt() ? stated->AsInt() : floor;
}

void LevelEvent::SetFloorInFile(int newFloor) {
    if (info || !contents_) {
        floor = newFloor;
    } else if (newFloor != FloorInFile()) {
        // Copied before the write because other events may share the members. The test above also
        // keeps an object that states no floor from gaining one when the number is unchanged.
        contents_ = std::make_shared<Contents>(*contents_);
        contents_->unknownMembers.Set(key_floor, newFloor);
    }
}

std::string LevelEvent::ToString() const {
    std::string text = fmt::format("type: {}\n", EnumName(eventType));
    // An event of unknown type shows its type line alone, since its raw members are not entries.
    for (const Entry& entry : data())
        text += fmt::format("key {}, value {}\n", entry.key, KORVAN::ToString(entry.value));
    return text;
}

}  // namespace twofold::KORVAN
