#pragma once

#include <cstddef>
#include <cstdint>

// A heap of small blocks for a short-lived, allocation-heavy process: blocks up to kLargest bytes come from
// one free list per 16-byte size class, carved from large slabs that are never given back; bigger blocks go
// to the C library. A block costs a few instructions to take and to give back, against a hundred or more in
// the general-purpose allocator, and a freed block is reused by the next request of its class, so a process
// that plays battle after battle stays at its peak and does not grow.
//
// Not thread-safe: one heap per thread. A block may be released to another heap than the one that gave it
// (it joins that heap's list). The heap has a constant initialiser and no destructor, so it can serve
// allocations made before main and after the end of static lifetimes.
class SizeClassHeap {
public:
    static constexpr std::size_t kAlignment = 16;
    static constexpr std::size_t kLargest = 1024;
    static constexpr std::size_t kSlabBytes = 256 * 1024;

    constexpr SizeClassHeap() = default;

    // A block of at least `size` bytes aligned to kAlignment; nullptr when the system has no memory left.
    void* Allocate(std::size_t size);
    // Gives back a block from Allocate of any heap; nullptr is ignored.
    void Release(void* block);

    // Bytes taken from the system for slabs so far (large blocks not counted).
    std::size_t slabBytes() const { return _slabCount * kSlabBytes; }

private:
    static constexpr std::size_t kClasses = kLargest / kAlignment;
    static constexpr std::uint32_t kLargeClass = 0xFFFFFFFFu;

    struct FreeBlock {
        FreeBlock* next;
    };

    void* Carve(std::size_t classIndex);

    FreeBlock* _free[kClasses + 1] = {};
    char* _slabAt = nullptr;
    char* _slabEnd = nullptr;
    std::size_t _slabCount = 0;
};
