/*
 * Gives each test a LevelData set up after the event info, with shortcuts that append an event or
 * load a level from JSON text through a file on disk.
 */
#pragma once

#include <gmock/gmock.h>

#include "levels/model/LevelData.h"
#include "levels/model/LevelEventInfo.h"
#include "platform/system/Json.h"
#include "support/EngineTest.h"
#include "support/TestSupport.h"

namespace twofold::KORVAN {

// A new level under the game's own metadata.
class LevelModelTest : public test::EngineTest {
protected:
    LevelModelTest() {
        SetupLevelEventsInfo();
        level.Setup();
    }

    LevelEvent& Add(int floor, LevelEventType type) { return level.levelEvents.emplace_back(floor, type); }

    // Doubled braces print as single ones; callers pass only what goes inside settings and
    // actions.
    static std::string FileText(std::string_view settings, std::string_view actions) {
        return fmt::format(R"({{"pathData": "RU", "settings": {{{}}}, "actions": [{}]}})", settings, actions);
    }

    bool Load(std::string_view text) { return level.LoadLevel(test::WriteFile("level.korvan", text)); }

    LevelData level;
};

}  // namespace twofold::KORVAN
