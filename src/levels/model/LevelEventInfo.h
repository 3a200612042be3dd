// Which properties each event type and each group of settings has. That is data, read once from
// assets/data/LevelEditorProperties.json; the model, the file and the editor's inspector all follow it.
#pragma once

#include <list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "levels/model/PropertyInfo.h"

namespace twofold {
class LevelMetadataService;
}

namespace twofold::KORVAN {

// Items by their `name`, in the order added. They never move, so pointers to them stay good.
template <typename Info>
class InfoTable {
public:
    InfoTable() = default;
    InfoTable(InfoTable&&) noexcept = default;
    InfoTable& operator=(InfoTable&&) noexcept = default;

    // Throws when the name is taken.
    Info& Add(Info info) {
        if (Find(info.name)) throw std::invalid_argument("\"" + info.name + "\" is described twice");
        return items_.emplace_back(std::move(info));
    }

    // Null when absent.
    Info* Find(std::string_view name) {
        for (Info& info : items_) {
            if (info.name == name) return &info;
        }
        return nullptr;
    }

    // Throws when absent.
    Info& operator[](std::string_view name) {
        if (Info* info = Find(name)) return *info;
        throw std::out_of_range("\"" + std::string(name) + "\" is not described");
    }

    std::size_t size() const { return items_.size(); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::list<Info> items_;
};

TWOFOLD_NAMED_ENUM(LevelEventExecutionTime, OnPrebar, OnBar, Special);

struct LevelEventInfo {
    std::string name;
    LevelEventType type = LevelEventType::None;
    LevelEventExecutionTime executionTime = LevelEventExecutionTime::OnBar;
    InfoTable<PropertyInfo> propertiesInfo;
};

// Throws when an entry is malformed.
InfoTable<LevelEventInfo> DecodeLevelEventInfoList(const std::vector<Json>& list);

// Fills the two tables below. Events point into them, so later calls change nothing.
void SetupLevelEventsInfo();
// How start-up, a floor below, reaches it.
std::unique_ptr<LevelMetadataService> MakeMetadataService();

}  // namespace twofold::KORVAN

namespace twofold::GCS {

// In the order of the editor's event buttons, and of its settings tabs.
inline KORVAN::InfoTable<KORVAN::LevelEventInfo> levelEventsInfo;
inline KORVAN::InfoTable<KORVAN::LevelEventInfo> settingsInfo;

}  // namespace twofold::GCS
