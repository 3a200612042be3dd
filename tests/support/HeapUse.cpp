/*
 * Keeps one running count per thread of heap allocations and frees, fed either by the sanitizer's
 * hooks or by the replaced global operators new and delete. Callers compare two readings.
 */
#include "support/HeapUse.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t heapCalls = 0;

}  // namespace

std::int64_t twofold::test::HeapCalls() {
    return heapCalls;
}

#ifdef TWOFOLD_SANITIZE

// The sanitizer has its own operators, and calls these.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++heapCalls;
}

extern "C" void __sanitizer_free_hook(const volatile void*) {
    ++heapCalls;
}

#else

void* operator new(std::size_t size) {
    ++heapCalls;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    ++heapCalls;
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    // Goes through the unsized form, which counts, so one free adds one.
    operator delete(memory);
}

#endif
