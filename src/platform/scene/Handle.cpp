/*
 * Keeps the generation counters that handles are checked against. Constructing a Tracked takes a
 * slot, a vacant one if possible, and Retire raises that slot's counter, so handles made earlier
 * stop matching.
 */
#include "platform/scene/Handle.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <cxxabi.h>

namespace twofold {
namespace {

// Slot 0 holds 1 while a default handle carries generation 0, so an empty handle needs no special
// test.
constexpr std::uint32_t NEVER_MATCHES = 1;
std::uint32_t emptyTable[] = {NEVER_MATCHES};

struct Slots {
    std::vector<std::uint32_t> generations{NEVER_MATCHES};
    std::vector<std::uint32_t> vacant;
};

// Never destroyed: handles in other statics may be read until the process ends.
Slots& slots() {
    static Slots& instance = *new Slots;
    return instance;
}

}  // namespace

constinit std::uint32_t* detail::generations = emptyTable;

void detail::ThrowEmptyHandle(const std::type_info& pointerType) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : pointerType.name();
    if (name.ends_with('*')) name.pop_back();
    throw std::logic_error("Used a missing or destroyed " + name);
}

Tracked::Tracked() {
    Slots& table = slots();
    if (table.vacant.empty()) {
        slot_ = static_cast<std::uint32_t>(table.generations.size());
        table.generations.push_back(0);
        // Growing may have moved the array, and handles read through this pointer.
        detail::generations = table.generations.data();
    } else {
        slot_ = table.vacant.back();
        table.vacant.pop_back();
    }
}

void Tracked::Retire() {
    if (!alive()) return;
    // A handle made at generation 0 now meets 1 and reads as empty; the slot's next tenant hands
    // out 1.
    ++detail::generations[slot_];
    slots().vacant.push_back(slot_);
    slot_ = 0;
}

}  // namespace twofold
