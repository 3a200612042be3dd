// Compares a finished run with the saved records and stores what it improved.
#pragma once

#include <span>
#include <string_view>

#include "foundation/SharedEnums.h"

namespace twofold {

struct RunResult {
    bool won = false;
    float multiplier = 1;
    float accuracy = 0;
    float completion = 0;
    bool allPurePerfect = false;
    int checkpointsUsed = 0;
};

namespace RunRecords {

float Accuracy(std::span<const HitMargin> judgements);

// Both write the save file.
EndLevelType StoreForWorld(int world, const RunResult& run);
EndLevelType StoreForCustomLevel(std::string_view hash, const RunResult& run);

}  // namespace RunRecords
}  // namespace twofold
