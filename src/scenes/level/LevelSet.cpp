/*
 * Looks up what a line's arguments refer to: floors from the laid track and scenery pieces from
 * the `named` map, without changing either.
 */
#include "scenes/level/LevelSet.h"

#include <fmt/format.h>

#include "gameplay/floors/scrFloor.h"
#include "levels/scrLevelMaker.h"

namespace twofold {

scrFloor& LevelSet::floor(int number) const {
    return *rig.levelMaker.listFloors.at(number);
}

std::vector<int> LevelSet::Floors(Arguments& arguments, std::string_view key) const {
    arguments.Require(key);
    return level.FloorsAt(arguments.Text(key), arguments.statement());
}

std::vector<BuiltPiece> LevelSet::Pieces(Arguments& arguments, std::string_view key) const {
    arguments.Require(key);
    std::vector<BuiltPiece> pieces;
    for (const std::string& name : arguments.Words(key)) {
        // One name can cover several pieces, and a piece with two names is returned twice if the
        // key lists both.
        const auto [first, end] = named.equal_range(name);
        if (first == end) arguments.Fail(fmt::format("no scenery so far has name={}", name));
        for (auto entry = first; entry != end; ++entry) pieces.push_back(entry->second);
    }
    return pieces;
}

}  // namespace twofold
