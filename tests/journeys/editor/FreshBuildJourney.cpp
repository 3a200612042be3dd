// Random levels edited at random, by keys, the clipboard and the inspector. After every step the floors must hold
// what a fresh build of the same level holds. The session keeps its own history throughout: the fresh builds are made
// only once its steps are done, from the level text that each step left.
#include "editor/files/EditorFiles.h"
#include "editor/inspector/InspectorPanel.h"
#include "editor/view/EditorPanels.h"
#include "journeys/editor/EditorTest.h"
#include "journeys/editor/FloorRecord.h"
#include "levels/custom/CustomLevel.h"
#include "levels/model/EditorConstants.h"
#include "levels/model/LevelEventInfo.h"
#include "levels/scrLevelMaker.h"
#include "platform/ui/Interface.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/ScrollArea.h"
#include "support/Dice.h"

namespace twofold::test {
namespace {

using KORVAN::LevelEvent;
using KORVAN::PropertyInfo;
using KORVAN::PropertyType;
namespace EditorConstants = KORVAN::EditorConstants;

constexpr int STEPS = 40;
constexpr int MIN_FLOORS = 20;
constexpr int MAX_FLOORS = 160;
// Of the floors, on average.
constexpr int EVENTS_PER_TEN_FLOORS = 12;
// Speeds and twirls written into the path, after a floor.
constexpr std::string_view MODIFIERS = "/><*_%-";
constexpr std::string_view FLOOR_CHARACTERS = "UDLRQEZCthTFGByjHJMN!56789[";

// The keys of floor and clipboard commands; selections and inspector changes come between them.
constexpr std::string_view KEYS[] = {
    "D",  "W",   "A",    "S",     "E",         "Q",      "Z",    "C",   "Space",      "Tab",
    "F5", "+F5", "F7",   "+F7",   "Backspace", "Delete", "^L",   "^+L", "^,",         "^.",
    "^/", "^C",  "^C",   "^X",    "^V",        "^V",     "^+V",  "^Z",  "^Z",         "^Z",
    "^Y", "^Y",  "1",    "2",     "3",         "4",      "5",    "6",   "7",          "[",
    "]",  "]",   "Left", "Right", "+Left",     "+Right", "Home", "End", "^Backspace", "^Delete"};

constexpr std::string_view TYPED[] = {"0", "1", "2", "-3", "0.5", "45", "180", "400", "25", "ff8800"};

struct Step {
    std::string action;
    std::string level;
    FloorSpan selected;
    std::vector<FloorRecord> floors;
};

class FreshBuildTest : public EditorTest, public ::testing::WithParamInterface<unsigned> {
protected:
    void Open(const std::string& text) {
        ASSERT_TRUE(editor().files->OpenLevelAt(WriteFile("fresh.korvan", text)));
        game.Step();
    }

    // No floor of the level before is left to be used again, so this is a build from nothing, as opening a level at
    // the start of a session is.
    std::vector<FloorRecord> BuildAfresh(const Step& step) {
        KRVBase::lm().MakeLevel(std::span<const PathFloor>());
        game.Step();
        Open(step.level);
        editor().selection.MultiSelectFloors(step.selected.first, step.selected.last, true);
        if (step.selected.empty()) editor().selection.DeselectFloors();
        return RecordFloors(step.selected);
    }

    std::string RandomLevel() {
        KORVAN::LevelData made;
        made.Setup();
        const int floors = MIN_FLOORS + static_cast<int>(dice_.Below(MAX_FLOORS - MIN_FLOORS));
        made.pathData.clear();
        for (int floor = 1; floor < floors; ++floor) {
            made.pathData += dice_.OneOf(FLOOR_CHARACTERS);
            if (dice_.OneIn(8)) made.pathData += dice_.OneOf(MODIFIERS);
        }
        Randomise(made.trackSettings);
        const int events = floors * EVENTS_PER_TEN_FLOORS / 10;
        for (int added = 0; added < events; ++added) AddRandomEvent(made, static_cast<int>(dice_.Below(floors)));
        return made.Encode();
    }

    void AddRandomEvent(KORVAN::LevelData& level, int floor) {
        const KORVAN::LevelEventInfo& info =
            *std::next(GCS::levelEventsInfo.begin(), dice_.Below(GCS::levelEventsInfo.size()));
        const bool taken = std::ranges::any_of(level.levelEvents, [&](const LevelEvent& evnt) {
            return evnt.floor == floor && evnt.eventType == info.type;
        });
        if (taken && EditorConstants::IsSoloType(info.type)) return;
        LevelEvent& added = level.levelEvents.emplace_back(floor, info.type);
        Randomise(added);
    }

    // Some of its properties, each to a value of its kind within its limits. Names of files stay empty.
    void Randomise(LevelEvent& evnt) {
        if (!evnt.info) return;
        for (const PropertyInfo& property : evnt.info->propertiesInfo) {
            if (property.hasValue() && dice_.OneIn(3)) {
                if (const std::optional<KORVAN::PropertyValue> value = RandomValue(property))
                    evnt.Set(property.name, *value);
            }
        }
    }

    std::optional<KORVAN::PropertyValue> RandomValue(const PropertyInfo& property) {
        constexpr float FLOATS[] = {-2, -0.5f, 0, 0.25f, 1, 2, 45, 180, 400};
        constexpr int INTS[] = {-1, 0, 1, 2, 3, 10};
        switch (property.type) {
            case PropertyType::Bool: return dice_.OneIn(2);
            case PropertyType::Int: return property.Validate(dice_.OneOf(INTS));
            case PropertyType::Float: return property.Validate(dice_.OneOf(FLOATS));
            case PropertyType::Vector2: return property.Validate(Vec2(dice_.OneOf(FLOATS), dice_.OneOf(FLOATS)));
            case PropertyType::Color: return fmt::format("{:06x}", dice_.Bits() & 0xFFFFFF);
            case PropertyType::Enum: {
                const auto& entries = property.enumType->entries();
                return KORVAN::EnumValue(*property.enumType, entries[dice_.Below(entries.size())].value);
            }
            case PropertyType::Tile: {
                const auto& entries = property.enumType->entries();
                return KORVAN::TileReference{static_cast<int>(dice_.Below(6)) - 2,
                                             static_cast<TileRelativeTo>(entries[dice_.Below(entries.size())].value)};
            }
            default: return std::nullopt;
        }
    }

    // Returns what it did.
    std::string Act() {
        const int last = scnEditor::floorCount() - 1;
        const std::size_t kind = dice_.Below(100);
        if (kind < 15) {
            const int floor = static_cast<int>(dice_.Below(last + 1));
            editor().selection.SelectFloor(floor);
            return fmt::format("select {}", floor);
        }
        if (kind < 22) {
            const int first = static_cast<int>(dice_.Below(last + 1));
            const int end = std::min(last, first + static_cast<int>(dice_.Below(12)));
            editor().selection.MultiSelectFloors(first, end, true);
            return fmt::format("select {} to {}", first, end);
        }
        if (kind < 32) return ChangeInInspector();
        if (kind < 35) return RemoveShownEvent();
        if (kind < 37) return PlayAndReturn();
        // An author who has cut away nearly everything takes it back.
        if (scnEditor::floorCount() < MIN_FLOORS / 2 && dice_.OneIn(2)) {
            Press("^Z");
            return "^Z";
        }
        const std::string_view keys = dice_.OneOf(KEYS);
        Press(keys);
        return std::string(keys);
    }

    static KORVAN::InspectorPanel& inspector() { return *editor().inspectorPanel; }

    // Those of the selected floor, in the level's order; none unless a single floor is selected.
    static std::vector<LevelEventType> SelectedEventTypes() {
        std::vector<LevelEventType> types;
        for (const LevelEvent& evnt : scnEditor::events()) {
            if (editor().selection.single() == evnt.floor) types.push_back(evnt.eventType);
        }
        return types;
    }

    // A floor with events, when the level has any.
    bool SelectSomeEvents() {
        if (!SelectedEventTypes().empty() || scnEditor::events().empty()) return !SelectedEventTypes().empty();
        editor().selection.SelectFloor(dice_.OneOf(scnEditor::events()).floor);
        return !SelectedEventTypes().empty();
    }

    std::string ChangeInInspector() {
        if (!SelectSomeEvents()) return "no event to change";
        const LevelEventType type = dice_.OneOf(SelectedEventTypes());
        if (type != inspector().selectedEventType) {
            ClickBox(Handle(inspector().tabs->object().FindChild(EnumName(type)))->Require<ui::Box>());
        }
        auto& area = Handle(inspector().panels->object().FindChild(fmt::format("{}/ScrollArea", EnumName(type))))
                         ->Require<ui::ScrollArea>();
        const std::vector<ui::InputField*> fields = area.content->object().GetAllBelow<ui::InputField>();
        if (fields.empty()) return fmt::format("no field of {}", EnumName(type));
        ui::InputField& field = *dice_.OneOf(fields);
        const std::string property = RowOf(field, *area.content).name;
        area.Reveal(field.box());
        ClickBox(field.box());
        if (!ui::KeyboardIsTaken()) return fmt::format("{} of {} is switched off", property, EnumName(type));
        const std::string_view typed = dice_.OneOf(TYPED);
        Press("^A");
        game.Type(std::string(typed));
        game.Step();
        Press("Return");
        return fmt::format("type {} into {} of {} on {}", typed, property, EnumName(type), selected().first);
    }

    static const SceneObject& RowOf(const ui::InputField& field, const ui::Box& rows) {
        const SceneObject* row = &field.object();
        while (row->parent() && row->parent() != &rows.object()) row = row->parent();
        return *row;
    }

    std::string RemoveShownEvent() {
        if (!SelectSomeEvents()) return "no event to remove";
        const std::string removed(EnumName(inspector().selectedEventType));
        ClickBox(inspector().titleCanvas->GetBelow<ui::Button>()->box());
        return fmt::format("remove the {} of {}", removed, selected().first);
    }

    std::string PlayAndReturn() {
        Press("P");
        game.StepSeconds(1);
        Press("Escape");
        Settle();
        return "play and return";
    }

    void ClickBox(const ui::Box& box) {
        Settle();
        game.Click(FromTop(box.ScreenRect().centre()));
    }

    Dice dice_{GetParam()};
};

TEST_P(FreshBuildTest, EveryEditLeavesTheFloorsOfAFreshBuild) {
    Open(RandomLevel());
    editor().history.Clear();
    std::vector<Step> steps;
    for (int step = 0; step < STEPS; ++step) {
        std::string action = Act();
        ui::ClearFocus();
        // Pasted and copied tiles flash for a moment.
        Settle();
        steps.push_back({std::move(action), level().Encode(), selected(), RecordFloors(selected())});
    }

    for (std::size_t step = 0; step < steps.size(); ++step) {
        const std::optional<std::string> difference = FirstDifference(steps[step].floors, BuildAfresh(steps[step]));
        ASSERT_FALSE(difference) << "Seed " << GetParam() << ", step " << step << " (" << steps[step].action
                                 << "): " << *difference;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, FreshBuildTest, ::testing::Range(1u, 7u));

}  // namespace
}  // namespace twofold::test
