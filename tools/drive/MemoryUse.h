// How much memory this process holds: for watching a long run for growth.
#pragma once

#include <cstdint>

namespace twofold {

struct MemoryUse {
    std::int64_t residentBytes = 0;
    // What the program has allocated and not yet freed, as the allocator counts it.
    std::int64_t heapBytes = 0;

    static MemoryUse Now();
};

}  // namespace twofold
