/*
 * Keeps the worlds in one constant table and looks them up by key or by index. The key list is
 * derived from that table, so the order of its rows is the menu order. FindWorld reports an
 * unknown key with null, and worldData turns that into an exception.
 */
#include "foundation/GCNS.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace twofold::GCNS {
namespace {

struct World {
    std::string_view key;
    WorldData data;
};

// A world's index is not its row: "B" stands in row 12, counted from 0, but has index 6. The array
// size is fixed, so a missing row would leave an entry with an empty key.
constexpr std::array<World, numOfWorlds> WORLDS{{
    {"1", {0, 7, 1.5f, {13, -2}, {14, -2}}},
    {"2", {1, 4, 1.5f, {20, -2}, {21, -2}}},
    {"3", {2, 7, 1.5f, {27, -2}, {28, -2}}},
    {"4", {3, 6, 1.5f, {34, -2}, {35, -2}}},
    {"5", {4, 5, 1.5f, {41, -2}, {42, -2}}},
    {"6", {5, 5, 1.1f, {48, -2}, {49, -2}}},
    {"7", {7, 6, 1.3f, {13, -6}, {14, -6}}},
    {"8", {8, 9, 1.3f, {20, -6}, {21, -6}}},
    {"9", {9, 6, 1.3f, {27, -6}, {28, -6}}},
    {"10", {10, 9, 1.2f, {34, -6}, {35, -6}}},
    {"11", {11, 7, 1.2f, {41, -6}, {42, -6}}},
    {"12", {12, 7, 1.2f, {48, -6}, {49, -6}}},
    {BONUS_WORLD, {6, 2, 0.0f, {55, -2}, {56, -2}}},
    {"XF", {50, 4, 1.3f, {0, 11}, {0, 11}}},
    {"XO", {51, 3, 1.0f, {0, 11}, {0, 11}}},
    {"XC", {52, 6, 1.2f, {0, 11}, {0, 11}}},
    {"XH", {53, 4, 1.2f, {0, 11}, {0, 11}}},
    {SOLSTICE_WORLD, {54, 2, 1.3f, {0, 11}, {0, 11}}},
}};

constexpr std::array<std::string_view, numOfWorlds> WorldKeys() {
    std::array<std::string_view, numOfWorlds> keys;
    std::ranges::transform(WORLDS, keys.begin(), &World::key);
    return keys;
}

}  // namespace

// Built at compile time, so it can be read even while other globals are being initialised.
constinit const std::array<std::string_view, numOfWorlds> allWorlds = WorldKeys();

const WorldData* FindWorld(std::string_view key) {
    const auto world = std::ranges::find(WORLDS, key, &World::key);
    // The pointer leads into the constant table and stays valid for the whole process.
    return world == WORLDS.end() ? nullptr : &world->data;
}

const WorldData& worldData(std::string_view key) {
    if (const WorldData* data = FindWorld(key)) return *data;
    throw std::out_of_range(fmt::format("No world has the key \"{}\"", key));
}

int worldIndex(std::string_view key) {
    return worldData(key).index;
}

std::string_view WorldKeyOfIndex(int index) {
    // Compares the stored index, not the row: 6 gives "B" and 7 gives "7".
    for (const World& world : WORLDS) {
        if (world.data.index == index) return world.key;
    }
    throw std::out_of_range(fmt::format("No world has the index {}", index));
}

}  // namespace twofold::GCNS
