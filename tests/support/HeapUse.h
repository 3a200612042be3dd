// Counts heap traffic, for code that promises to have none.
#pragma once

#include <cstdint>

namespace twofold::test {

// How often this thread has allocated or freed so far.
std::int64_t HeapCalls();

}  // namespace twofold::test
