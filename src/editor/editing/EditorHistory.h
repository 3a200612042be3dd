// Undo and redo, by snapshots of the level, its file, the selection and the open tabs. Whatever changes one of those
// begins so:
//
//     const auto step = editor().history.SaveState();
//
// While `step` lives, nested operations take no snapshot of their own, so one undo takes back one action of the user.
// Opening a level is such a change too: the history goes on across levels, and each step goes back to its own file.
#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <vector>

#include "editor/editing/FloorSpan.h"
#include "levels/model/LevelData.h"

namespace twofold {

class scnEditor;

class EditorHistory {
public:
    static constexpr std::size_t MaxUndoSteps = 100;

    class [[nodiscard]] Step {
    public:
        explicit Step(int& depth) : depth_(++depth) {}
        ~Step() { --depth_; }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        int& depth_;
    };

    explicit EditorHistory(scnEditor& editor) : editor_(editor) {}

    // Records the present state and empties the redo list, unless a step is under way.
    Step SaveState();
    // For what only brings the display up to date: nothing is recorded meanwhile.
    Step Unrecorded() { return Step(changingState_); }

    void Undo();
    void Redo();
    void Clear();

    int changingState() const { return changingState_; }
    std::size_t undoCount() const { return undoStates_.size(); }

private:
    // A stretch of the level's events. Snapshots share the stretches in which they are alike, so that one taken after a
    // small change costs little; a shared stretch is never changed.
    using EventRun = std::vector<KORVAN::LevelEvent>;
    using EventRuns = std::vector<std::shared_ptr<const EventRun>>;
    static constexpr std::size_t RUN_EVENTS = 256;

    struct LevelState {
        // Its events are in `events`.
        KORVAN::LevelData data;
        EventRuns events;
        // Where the level is saved, and its songs and pictures are found.
        std::filesystem::path levelPath;
        FloorSpan selectedFloors;
        LevelEventType settingsEventType = LevelEventType::None;
        LevelEventType floorEventType = LevelEventType::None;
        int floorEventNum = 0;
    };
    using States = std::deque<LevelState>;

    void Record(States& states);
    EventRuns RunsOf(const std::vector<KORVAN::LevelEvent>& events);
    void Travel(States& from, States& to);
    void Restore(LevelState state);

    scnEditor& editor_;
    States undoStates_;
    States redoStates_;
    // Those of the newest snapshot.
    EventRuns lastRuns_;
    int changingState_ = 0;
};

}  // namespace twofold
