// The simulator's global operator new and delete: every block of the process comes from a per-thread
// SizeClassHeap. A battle makes and drops tens of thousands of small objects and the balance's documents
// hundreds of thousands of nodes; the general-purpose allocator took a seventh of a short battle's run.
// Left out of sanitised builds, whose own allocator checks every block.

#include <new>

#include "app/simulator/SizeClassHeap.h"

#if defined(__SANITIZE_ADDRESS__)
#define RUNECLASH_SANITISED_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RUNECLASH_SANITISED_HEAP 1
#endif
#endif

#if !defined(RUNECLASH_SANITISED_HEAP)

namespace {

constinit thread_local SizeClassHeap heap;

void* Take(std::size_t size) {
    void* block = heap.Allocate(size);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    return block;
}

}  // namespace

void* operator new(std::size_t size) {
    return Take(size);
}

void* operator new[](std::size_t size) {
    return Take(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return heap.Allocate(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return heap.Allocate(size);
}

void operator delete(void* block) noexcept {
    heap.Release(block);
}

void operator delete[](void* block) noexcept {
    heap.Release(block);
}

void operator delete(void* block, std::size_t) noexcept {
    heap.Release(block);
}

void operator delete[](void* block, std::size_t) noexcept {
    heap.Release(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept {
    heap.Release(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept {
    heap.Release(block);
}

#endif
