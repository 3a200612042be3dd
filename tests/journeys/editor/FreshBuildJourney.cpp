// Random levels edited at random, by keys, the mouse, the clipboard and both inspectors. After every step the floors
// and the decorations must hold what a fresh build of the same level holds. The session keeps its own history
// throughout: the fresh builds are made only once its steps are done, from the level text that each step left.
//
// TWOFOLD_FRESH_SEEDS (such as "1-200", or one seed) and TWOFOLD_FRESH_STEPS (steps of each seed) run it further.
#include "editor/editing/PathEdits.h"
#include "editor/files/EditorFiles.h"
#include "editor/inspector/InspectorPanel.h"
#include "editor/inspector/controls/ChoiceControls.h"
#include "editor/view/EditorPanels.h"
#include "editor/view/EditorView.h"
#include "editor/view/EventMarkers.h"
#include "journeys/editor/EditorTest.h"
#include "journeys/editor/FloorRecord.h"
#include "levels/custom/CustomLevel.h"
#include "levels/model/EditorConstants.h"
#include "levels/model/LevelEventInfo.h"
#include "levels/scrLevelMaker.h"
#include "platform/ui/Interface.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/ScrollArea.h"
#include "support/Dice.h"

namespace twofold::test {
namespace {

using KORVAN::LevelEvent;
using KORVAN::PropertyInfo;
using KORVAN::PropertyType;
namespace EditorConstants = KORVAN::EditorConstants;

constexpr unsigned FIRST_SEED = 1;
constexpr unsigned LAST_SEED = 6;
constexpr int STEPS = 40;
constexpr int MIN_FLOORS = 20;
constexpr int MAX_FLOORS = 160;
// Of the floors, on average.
constexpr int EVENTS_PER_TEN_FLOORS = 12;
// Undo snapshots share their events in runs of this many.
constexpr int SNAPSHOT_RUN = 256;
// Speeds and twirls written into the path, after a floor.
constexpr std::string_view MODIFIERS = "/><*_%-";
// In world units: how far from its place a floor may be found after a drag. A shift that is wrong moves it by a tenth
// of a tile, 0.15, and a floor far from the start is only placed to a few thousandths in single precision.
constexpr float MOVED_AMISS = 0.01f;
constexpr std::string_view FLOOR_CHARACTERS = "UDLRQEZCthTFGByjHJMN!56789[";

// The keys of floor and clipboard commands; selections and inspector changes come between them.
constexpr std::string_view KEYS[] = {
    "D",  "W",   "A",    "S",     "E",         "Q",      "Z",    "C",   "Space",      "Tab",
    "F5", "+F5", "F7",   "+F7",   "Backspace", "Delete", "^L",   "^+L", "^,",         "^.",
    "^/", "^C",  "^C",   "^X",    "^V",        "^V",     "^+V",  "^Z",  "^Z",         "^Z",
    "^Y", "^Y",  "1",    "2",     "3",         "4",      "5",    "6",   "7",          "[",
    "]",  "]",   "Left", "Right", "+Left",     "+Right", "Home", "End", "^Backspace", "^Delete"};

constexpr std::string_view TYPED[] = {"0", "1", "2", "-3", "0.5", "45", "180", "400", "25", "ff8800"};
constexpr std::string_view COUNTDOWNS[] = {"0", "1", "2", "3", "5", "8", "12"};

// The editor lays the floors' times out with the tempo of the last play-test, and a fresh build made after the steps
// would take the tempo that they left, so the test keeps to the one a new session starts with.
constexpr std::string_view TEMPO[] = {"bpm", "pitch"};

// Pressed while the mouse button is held in a gesture, which each may end or leave running.
constexpr std::string_view KEYS_WHILE_HELD[] = {"^Z", "^Z",     "^Z",   "^Y",  "^Y",    "^+V",    "^+V", "^V", "^X",
                                                "^C", "^S",     "D",    "W",   "Q",     "Space",  "1",   "F5", "^L",
                                                "^,", "Delete", "Home", "End", "Right", "+Right", "^F"};

// A range of seeds, as "4" or "1-200".
std::pair<unsigned, unsigned> Seeds() {
    const char* text = std::getenv("TWOFOLD_FRESH_SEEDS");
    if (!text || !*text) return {FIRST_SEED, LAST_SEED};
    const std::string range = text;
    const std::size_t dash = range.find('-');
    try {
        const auto first = static_cast<unsigned>(std::stoul(range.substr(0, dash)));
        const auto last = dash == std::string::npos ? first : static_cast<unsigned>(std::stoul(range.substr(dash + 1)));
        if (first <= last) return {first, last};
    } catch (const std::logic_error&) {
    }
    throw std::invalid_argument("TWOFOLD_FRESH_SEEDS is a seed or a range such as 1-200, not " + range);
}

int Steps() {
    const char* text = std::getenv("TWOFOLD_FRESH_STEPS");
    if (!text || !*text) return STEPS;
    try {
        if (const int steps = std::stoi(text); steps > 0) return steps;
    } catch (const std::logic_error&) {
    }
    throw std::invalid_argument(fmt::format("TWOFOLD_FRESH_STEPS is a number of steps, not {}", text));
}

struct Step {
    std::string action;
    std::string level;
    FloorSpan selected;
    std::vector<FloorRecord> floors;
    // Only when the step saved the level and opened it again: what was shown before.
    std::vector<FloorRecord> beforeSaving;
    // Only when the step was a drag that no key ended: how it moved a floor that it should not have moved.
    std::optional<std::string> movedAmiss;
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
        Select(step.selected);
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
        int events = floors * EVENTS_PER_TEN_FLOORS / 10;
        // Now and then more than an undo snapshot keeps in one run, so that undo and redo cross the edge of a run.
        if (dice_.OneIn(3)) {
            events = SNAPSHOT_RUN + static_cast<int>(dice_.Below(SNAPSHOT_RUN));
        }
        for (int added = 0; added < events; ++added) AddRandomEvent(made, static_cast<int>(dice_.Below(floors)));
        AddDecorations(made, floors);
        return made.Encode();
    }

    void AddRandomEvent(KORVAN::LevelData& level, int floor) {
        const KORVAN::LevelEventInfo& info =
            *std::next(GCS::levelEventsInfo.begin(), dice_.Below(GCS::levelEventsInfo.size()));
        if (LevelEvent* added = AddEvent(level, floor, info.type)) Randomise(*added);
    }

    // Null when the floor has the one event of that type that it may have.
    static LevelEvent* AddEvent(KORVAN::LevelData& level, int floor, LevelEventType type) {
        const bool taken = std::ranges::any_of(
            level.levelEvents, [&](const LevelEvent& evnt) { return evnt.floor == floor && evnt.eventType == type; });
        if (taken && EditorConstants::IsSoloType(type)) return nullptr;
        return &level.levelEvents.emplace_back(floor, type);
    }

    // Most hang on a floor, and the track is shifted on or before some of those floors, so that they move with it.
    // Shifts by tenths leave the floors after them where a sum of tenths puts them, a hair off in single precision.
    void AddDecorations(KORVAN::LevelData& level, int floors) {
        constexpr float PLACES[] = {-3, -1, -0.5f, 0.5f, 1, 2, 3};
        constexpr float SHIFTS[] = {-1, -0.7f, -0.5f, -0.3f, 0.2f, 0.4f, 1, 1.3f};
        const auto somewhere = [&] { return Vec2{dice_.OneOf(PLACES), dice_.OneOf(PLACES)}; };
        const int count = 2 + static_cast<int>(dice_.Below(6));
        for (int added = 0; added < count; ++added) {
            const int floor = static_cast<int>(dice_.Below(floors));
            LevelEvent& decoration = *AddEvent(level, floor, LevelEventType::AddDecoration);
            Randomise(decoration);
            decoration.Set("relativeTo", dice_.OneIn(4) ? DecPlacementType::Global : DecPlacementType::Tile);
            decoration.Set("position", somewhere());
            if (floor > 0 && !dice_.OneIn(3)) {
                PathEdits::SetTrackOffset(level, 1 + static_cast<int>(dice_.Below(floor)),
                                          {dice_.OneOf(SHIFTS), dice_.OneOf(SHIFTS)});
            }
        }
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
    std::string Act(Step& step) {
        const int last = scnEditor::floorCount() - 1;
        const std::size_t kind = dice_.Below(100);
        if (kind < 11) {
            const int floor = static_cast<int>(dice_.Below(last + 1));
            editor().selection.SelectFloor(floor);
            return fmt::format("select {}", floor);
        }
        if (kind < 16) {
            const int first = static_cast<int>(dice_.Below(last + 1));
            const int end = std::min(last, first + static_cast<int>(dice_.Below(12)));
            editor().selection.MultiSelectFloors(first, end, true);
            return fmt::format("select {} to {}", first, end);
        }
        if (kind < 23) return ChangeInInspector();
        if (kind < 26) return RemoveShownEvent();
        if (kind < 28) return PlayAndReturn();
        if (kind < 42) return AltDrag(step);
        if (kind < 45) return HoldWhilePressing();
        if (kind < 51) return ChangeInSettings();
        if (kind < 58) return ClipboardOnShiftedFloor();
        if (kind < 60) return SaveAndOpenAgain(step);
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
        const std::string_view typed = dice_.OneOf(TYPED);
        if (!TypeInto(area, field, typed)) return fmt::format("{} of {} is switched off", property, EnumName(type));
        return fmt::format("type {} into {} of {} on {}", typed, property, EnumName(type), selected().first);
    }

    // False when the field takes no keys.
    bool TypeInto(ui::ScrollArea& area, ui::InputField& field, std::string_view typed) {
        area.Reveal(field.box());
        ClickBox(field.box());
        if (!ui::KeyboardIsTaken()) return false;
        Press("^A");
        game.Type(std::string(typed));
        game.Step();
        Press("Return");
        return true;
    }

    static KORVAN::InspectorPanel& settings() { return *editor().settingsPanel; }

    // Through the fields and buttons of the settings inspector. The countdown, which sets every floor's time, comes up
    // often; the tempo, names of files and lists of choices are left alone.
    std::string ChangeInSettings() {
        if (!settings().showInspector) return "the settings are hidden";
        const bool countdown = dice_.OneIn(3);
        KORVAN::LevelEventInfo& group =
            countdown ? GCS::settingsInfo[EnumName(LevelEventType::SongSettings)]
                      : *std::next(GCS::settingsInfo.begin(), dice_.Below(GCS::settingsInfo.size()));
        const std::string_view name = EnumName(group.type);
        if (group.type != settings().selectedEventType) {
            ClickBox(Handle(settings().tabs->object().FindChild(name))->Require<ui::Box>());
        }
        auto& area = Handle(settings().panels->object().FindChild(fmt::format("{}/ScrollArea", name)))
                         ->Require<ui::ScrollArea>();
        std::vector<ui::InputField*> fields;
        for (ui::InputField* field : area.content->object().GetAllBelow<ui::InputField>()) {
            const KORVAN::PropertyInfo* property = group.propertiesInfo.Find(RowOf(*field, *area.content).name);
            if (!property || (countdown && property->name != EditorConstants::key_countdownTicks)) continue;
            if (std::ranges::count(TEMPO, property->name) > 0) continue;
            if (property->type == PropertyType::Int || property->type == PropertyType::Float ||
                property->type == PropertyType::Color || property->type == PropertyType::Vector2) {
                fields.push_back(field);
            }
        }
        std::vector<ui::Button*> choices;
        for (const auto* toggle : area.content->object().GetAllBelow<KORVAN::PropertyControl_Toggle>()) {
            if (countdown || toggle->object().GetBelow<ui::Dropdown>()) continue;
            for (ui::Button* button : toggle->object().GetAllBelow<ui::Button>()) choices.push_back(button);
        }
        if (!choices.empty() && (fields.empty() || dice_.OneIn(4))) {
            ui::Button& button = *dice_.OneOf(choices);
            const std::string property = RowOf(button, *area.content).name;
            area.Reveal(button.box());
            ClickBox(button.box());
            return fmt::format("click a choice of {} in {}", property, name);
        }
        if (fields.empty()) return fmt::format("no field of {}", name);
        ui::InputField& field = *dice_.OneOf(fields);
        const std::string property = RowOf(field, *area.content).name;
        const std::string_view typed = countdown ? dice_.OneOf(COUNTDOWNS) : dice_.OneOf(TYPED);
        if (!TypeInto(area, field, typed)) return fmt::format("{} of {} is switched off", property, name);
        return fmt::format("type {} into {} of {}", typed, property, name);
    }

    // Pressed on a floor of the selection, which may be a single floor or a range with floor 0 or the last floor.
    // Where another floor lies on top, the press pans the view instead.
    std::string AltDrag(Step& step) {
        const int last = scnEditor::floorCount() - 1;
        const std::size_t start = dice_.Below(6);
        const int first = start == 0 ? 0 : start == 1 ? last : static_cast<int>(dice_.Below(last + 1));
        const std::size_t reach = dice_.Below(6);
        const int end = reach < 3    ? first
                        : reach == 3 ? last
                                     : std::min(last, first + static_cast<int>(dice_.Below(8)));
        if (first == end) {
            editor().selection.SelectFloor(first);
        } else {
            editor().selection.MultiSelectFloors(first, end, true);
        }
        const int grabbed = first + static_cast<int>(dice_.Below(end - first + 1));
        EditorView::PlaceCamera(PlaceOf(grabbed));
        Settle();
        const std::vector<Vec2> before = Places();
        const Vec2 from = OnScreen(PlaceOf(grabbed));
        game.KeyDown(Key::LeftAlt);
        game.MovePointer(from);
        game.KeyDown(Key::MouseLeft);
        game.Step();
        std::string action = fmt::format("alt-drag {} to {} by {}", first, end, grabbed);
        action += MoveHeld(from);
        const Ending ending = LetGoSomehow(from);
        action += ending.action;
        game.KeyUp(Key::LeftAlt);
        game.Step();
        if (!ending.byKeys) step.movedAmiss = MovedAmiss(before, {first, end});
        return action;
    }

    static std::vector<Vec2> Places() {
        std::vector<Vec2> places;
        places.reserve(scnEditor::floorCount());
        for (int floor = 0; floor < scnEditor::floorCount(); ++floor) places.push_back(PlaceOf(floor));
        return places;
    }

    // A drag moves every floor that it holds by one move, and leaves the others where they were.
    static std::optional<std::string> MovedAmiss(const std::vector<Vec2>& before, FloorSpan dragged) {
        if (std::cmp_not_equal(scnEditor::floorCount(), before.size())) {
            return fmt::format("{} floors became {}", before.size(), scnEditor::floorCount());
        }
        const Vec2 moved = PlaceOf(dragged.first) - before[dragged.first];
        for (int floor = 0; floor < scnEditor::floorCount(); ++floor) {
            const Vec2 wanted = before[floor] + (dragged.Contains(floor) ? moved : Vec2(0));
            if (glm::distance(PlaceOf(floor), wanted) > MOVED_AMISS) {
                return fmt::format("floor {} lies at {}, {} where it should lie at {}, {}", floor, PlaceOf(floor).x,
                                   PlaceOf(floor).y, wanted.x, wanted.y);
            }
        }
        return std::nullopt;
    }

    // In pixels: so little that the stored shift rounds to what it was, further, onto a half of a tenth of a tile, or
    // away and back to the start.
    std::string MoveHeld(Vec2 from) {
        Vec2 moved{0};
        std::string away;
        switch (dice_.Below(5)) {
            case 0: {
                const float size = (dice_.OneIn(2) ? 1.0f : -1.0f) * (4 + static_cast<float>(dice_.Below(3)));
                const float across = Within(1);
                moved = dice_.OneIn(2) ? Vec2(size, across) : Vec2(across, size);
                break;
            }
            case 1: {
                const Vec2 far{Within(200), Within(200)};
                game.MovePointer(from + far);
                game.Step();
                moved = {Within(2), Within(2)};
                away = fmt::format(" away by {} {} and back", far.x, far.y);
                break;
            }
            case 2: moved = OnAHalf(); break;
            default: moved = {Within(220), Within(220)};
        }
        game.MovePointer(from + moved);
        game.Step();
        return fmt::format("{} to {} {} px", away, moved.x, moved.y);
    }

    // A level plays its shifts to a tenth of a tile, and a quarter of a tile lies on a half of a tenth, where a shift
    // a hair short of it would round one way in the editor and the other once written to the file.
    Vec2 OnAHalf() {
        const float worldPerPixel = 2 * scnEditor::camera().orthographicSize / static_cast<float>(Screen::height());
        const float quarter = CustomLevel::GetTileSize() / 4 / worldPerPixel;
        return Vec2{Within(4), Within(4)} * quarter;
    }

    struct Ending {
        std::string action;
        // A key was pressed before the release or with it, and may have changed the path.
        bool byKeys = false;
    };

    Ending LetGoSomehow(Vec2 from) {
        const std::size_t how = dice_.Below(9);
        if (how == 0) {
            game.KeyDown(Key::LeftShift);
            game.Step();
            LetGo();
            game.KeyUp(Key::LeftShift);
            game.Step();
            return {", let go with Shift"};
        }
        if (how < 4) return {", " + PressWhileHeld(from) + ", let go", true};
        if (how == 4) {
            // A hand that lets go on the way: the last move and the release come in one frame.
            const Vec2 moved = dice_.OneIn(2) ? OnAHalf() : Vec2{Within(220), Within(220)};
            game.MovePointer(from + moved);
            LetGo();
            return {fmt::format(", let go while moving to {} {} px", moved.x, moved.y)};
        }
        if (how == 5) {
            const std::string_view keys = dice_.OneOf(KEYS_WHILE_HELD);
            LetGoPressing(keys);
            return {fmt::format(", let go pressing {}", keys), true};
        }
        LetGo();
        return {", let go"};
    }

    // One key, with '^' for Ctrl and '+' for Shift before it, that goes down in the frame of the release.
    void LetGoPressing(std::string_view keys) {
        const std::size_t nameStart = keys.find_first_not_of("^+");
        const std::string_view held = keys.substr(0, nameStart);
        const Key key = KeyNamed(keys.substr(nameStart)).value();
        if (held.find('^') != std::string_view::npos) game.KeyDown(Key::LeftCtrl);
        if (held.find('+') != std::string_view::npos) game.KeyDown(Key::LeftShift);
        game.KeyDown(key);
        game.KeyUp(Key::MouseLeft);
        game.Step();
        game.KeyUp(key);
        game.KeyUp(Key::LeftCtrl);
        game.KeyUp(Key::LeftShift);
        game.Step();
    }

    // A key while the button is down, and sometimes a move after it, before the button is let go.
    std::string PressWhileHeld(Vec2 from) {
        const std::string_view keys = dice_.OneOf(KEYS_WHILE_HELD);
        if (dice_.OneIn(3)) game.KeyUp(Key::LeftAlt);
        Press(keys);
        std::string action = fmt::format("{} while held", keys);
        if (dice_.OneIn(2)) {
            const Vec2 moved{Within(30), Within(30)};
            game.MovePointer(from + moved);
            game.Step();
            action += fmt::format(", moved to {} {} px", moved.x, moved.y);
        }
        LetGo();
        return action;
    }

    // A whole number of pixels from -most to most.
    float Within(int most) { return static_cast<float>(dice_.Below(2 * most + 1)) - static_cast<float>(most); }

    // A pan of the view, or a turn of an event's marker around the selected floor.
    std::string HoldWhilePressing() {
        Vec2 from = Vec2(Screen::size()) / 2.0f + Vec2{Within(80), Within(80)};
        std::string gesture = "pan";
        if (dice_.OneIn(2) && SelectSomeEvents()) {
            EditorView::PlaceCamera(PlaceOf(*editor().selection.single()));
            Settle();
            const std::vector<EventIndicator*> markers = editor().object().GetAllBelow<EventIndicator>();
            if (!markers.empty()) {
                const EventIndicator& marker = *dice_.OneOf(markers);
                from = OnScreen(marker.circlePosition());
                gesture = fmt::format("turn the marker of a {} of {}", EnumName(marker.evnt().eventType),
                                      marker.evnt().floor);
            }
        } else {
            Settle();
        }
        game.MovePointer(from);
        game.KeyDown(Key::MouseLeft);
        game.Step();
        const Vec2 moved{Within(120), Within(120)};
        game.MovePointer(from + moved);
        game.Step();
        return fmt::format("{} by {} {} px, ", gesture, moved.x, moved.y) + PressWhileHeld(from + moved);
    }

    // A cut or a paste of a floor whose events shift the track, and with it the floors after it.
    std::string ClipboardOnShiftedFloor() {
        std::vector<int> shifted;
        for (const LevelEvent& evnt : scnEditor::events()) {
            if (evnt.eventType == LevelEventType::PositionTrack && evnt.floor > 0) shifted.push_back(evnt.floor);
        }
        if (shifted.empty()) return "no shifted floor";
        const int floor = dice_.OneOf(shifted);
        editor().selection.SelectFloor(floor);
        if (dice_.OneIn(2)) {
            Press("^X");
            return fmt::format("cut the shifted floor {}", floor);
        }
        Press("^C");
        const int onto = 1 + static_cast<int>(dice_.Below(scnEditor::floorCount() - 1));
        editor().selection.SelectFloor(onto);
        const std::string_view paste = dice_.OneIn(3) ? "^+V" : "^V";
        Press(paste);
        return fmt::format("copy the shifted floor {}, {} onto {}", floor, paste, onto);
    }

    // By the keys or the file menu's command, and opened again as the author would open a recent level. What is shown
    // afterwards must be what was shown before.
    std::string SaveAndOpenAgain(Step& step) {
        const FloorSpan kept = selected();
        step.beforeSaving = RecordFloors(kept);
        const bool byKeys = dice_.OneIn(2);
        if (byKeys) {
            Press("^S");
        } else {
            editor().files->SaveLevel();
        }
        game.Step();
        const bool recent = dice_.OneIn(2);
        if (recent) {
            Press("^+O");
        } else {
            EXPECT_TRUE(editor().files->OpenLevelAt(KRVBase::customLevel().levelPath));
        }
        game.Step();
        Select(kept);
        return fmt::format("save by {} and open {}", byKeys ? "^S" : "the command", recent ? "by ^+O" : "the file");
    }

    static void Select(FloorSpan floors) {
        editor().selection.MultiSelectFloors(floors.first, floors.last, true);
        if (floors.empty()) editor().selection.DeselectFloors();
    }

    static const SceneObject& RowOf(const Component& control, const ui::Box& rows) {
        const SceneObject* row = &control.object();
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
    for (int step = 0; step < Steps(); ++step) {
        Step& done = steps.emplace_back();
        done.action = Act(done);
        ui::ClearFocus();
        // Pasted and copied tiles flash for a moment.
        Settle();
        done.level = level().Encode();
        done.selected = selected();
        done.floors = RecordFloors(selected());
    }

    for (std::size_t step = 0; step < steps.size(); ++step) {
        const Step& done = steps[step];
        const std::string where = fmt::format("Seed {}, step {} ({}): ", GetParam(), step, done.action);
        if (done.movedAmiss) ADD_FAILURE() << where << *done.movedAmiss;
        if (!done.beforeSaving.empty()) {
            const std::optional<std::string> difference = FirstDifference(done.beforeSaving, done.floors);
            EXPECT_FALSE(difference) << where << "shown before saving, against after opening again: " << *difference;
        }
        const std::optional<std::string> difference = FirstDifference(done.floors, BuildAfresh(done));
        ASSERT_FALSE(difference) << where << *difference;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, FreshBuildTest, ::testing::Range(Seeds().first, Seeds().second + 1));

}  // namespace
}  // namespace twofold::test
