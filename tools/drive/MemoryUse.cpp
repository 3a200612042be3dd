#include "drive/MemoryUse.h"

#include <cstddef>
#include <fstream>

#include <unistd.h>

#include "platform/render/Texture.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own interface; its header does not come with every compiler.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace twofold {
namespace {

std::int64_t ResidentBytes() {
    std::int64_t pages = 0;
    std::int64_t resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// The sanitizer's allocator replaces the ordinary one, and keeps its own count.
std::int64_t HeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
#endif
}

}  // namespace

MemoryUse MemoryUse::Now() {
    return {.residentBytes = ResidentBytes(), .heapBytes = HeapBytes(), .pictureBytes = Texture::liveBytes()};
}

}  // namespace twofold
