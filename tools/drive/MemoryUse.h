// How much memory this process holds: for watching a long run for growth.
#pragma once

#include <cstdint>

namespace twofold {

struct MemoryUse {
    std::int64_t residentBytes = 0;
    // What the program has allocated and not yet freed, as the allocator counts it.
    std::int64_t heapBytes = 0;
    // The pixels of the textures alive. The software rasteriser's own caches, which the heap holds too, come and go
    // with the machine's load; these do not.
    std::int64_t pictureBytes = 0;

    static MemoryUse Now();
};

}  // namespace twofold
