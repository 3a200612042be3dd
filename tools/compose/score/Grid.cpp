/*
 * Turns the words of a statement into timed steps. BarsOf splits them into bars and writes out
 * repeats, the constructor gives each step a beat and a length, and Repeated tiles the result over
 * a stretch of a passage.
 */
#include "compose/score/Grid.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace twofold::compose {
namespace {

// Anything else is far more often a miscount than a wish.
bool DividesEvenly(double steps, double meter) {
    // In a meter of 4, counts of 1, 2, 8 and 12 pass, but 6 does not.
    const auto whole = [](double value) { return std::abs(value - std::round(value)) < 1e-9; };
    return steps == 1 || whole(steps / meter) || whole(meter / steps);
}

}  // namespace

std::vector<Bar> BarsOf(const Statement& statement) {
    std::vector<Bar> bars(1);
    for (const std::string& word : statement.body) {
        if (word == "|") {
            bars.emplace_back();
        } else if (word == "%" && bars.size() > 1) {
            bars.back() = bars.rbegin()[1];
        } else if (statement.keyword == "drums") {
            for (const char stroke : word) bars.back().emplace_back(1, stroke);
        } else {
            bars.back().push_back(word);
        }
    }
    // Bars left empty by an outer or doubled "|" vanish here, so the constructor never divides by
    // a count of 0.
    std::erase(bars, Bar{});
    if (bars.empty()) statement.Fail("the notes are missing; they follow ' = '");
    return bars;
}

Grid::Grid(const Statement& statement, double meter) {
    // Kept across bars, so a "-" at the start of a bar lengthens the last step of the one before.
    // After silence a "-" only lets time pass.
    bool sounding = false;
    for (int number = 1; const Bar& bar : BarsOf(statement)) {
        const auto count = static_cast<double>(bar.size());
        if (!statement.Has("step") && !DividesEvenly(count, meter)) {
            statement.Fail(fmt::format("bar {} has {} steps, which do not fit {} beats", number, count, meter));
        }
        const double length = statement.Number("step", meter / count, 1.0 / 32, 64);
        for (const std::string& word : bar) {
            if (word != "-") sounding = word != ".";
            if (sounding && word != "-") steps.push_back({beats, 0, word});
            if (sounding) steps.back().length += length;
            beats += length;
        }
        ++number;
    }
}

std::vector<Grid::Step> Grid::Repeated(double from, double to) const {
    std::vector<Step> result;
    for (double start = from; start < to; start += beats) {
        for (const Step& step : steps) {
            const double beat = start + step.beat;
            // Leaves out a step that would start within the tolerance of the end.
            if (beat < to - BEAT_TOLERANCE) result.push_back({beat, std::min(step.length, to - beat), step.word});
        }
    }
    return result;
}

}  // namespace twofold::compose
