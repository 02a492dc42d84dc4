#include "app/simulator/SizeClassHeap.h"

#include <cstdlib>

namespace {

// Each block is preceded by a header of one alignment unit that names its size class, so a block can be
// given back without its size.
struct Header {
    std::uint32_t classIndex;
};

static_assert(sizeof(Header) <= SizeClassHeap::kAlignment);

Header& HeaderOf(void* block) {
    return *reinterpret_cast<Header*>(static_cast<char*>(block) - SizeClassHeap::kAlignment);
}

}  // namespace

void* SizeClassHeap::Allocate(std::size_t size) {
    if (size > kLargest) {
        if (size > static_cast<std::size_t>(-1) - kAlignment) {
            return nullptr;
        }
        // malloc's blocks are aligned to 16 on the platforms the game builds for.
        char* base = static_cast<char*>(std::malloc(size + kAlignment));
        if (base == nullptr) {
            return nullptr;
        }
        reinterpret_cast<Header*>(base)->classIndex = kLargeClass;
        return base + kAlignment;
    }
    const std::size_t classIndex = size == 0 ? 1 : (size + kAlignment - 1) / kAlignment;
    if (FreeBlock* block = _free[classIndex]; block != nullptr) {
        _free[classIndex] = block->next;
        return block;
    }
    return Carve(classIndex);
}

void* SizeClassHeap::Carve(std::size_t classIndex) {
    const std::size_t bytes = (classIndex + 1) * kAlignment;
    if (static_cast<std::size_t>(_slabEnd - _slabAt) < bytes) {
        // The rest of the old slab is left unused: at most kLargest bytes of a slab.
        char* slab = static_cast<char*>(std::malloc(kSlabBytes));
        if (slab == nullptr) {
            return nullptr;
        }
        ++_slabCount;
        _slabAt = slab;
        _slabEnd = slab + kSlabBytes;
    }
    char* base = _slabAt;
    _slabAt += bytes;
    reinterpret_cast<Header*>(base)->classIndex = static_cast<std::uint32_t>(classIndex);
    return base + kAlignment;
}

void SizeClassHeap::Release(void* block) {
    if (block == nullptr) {
        return;
    }
    const std::uint32_t classIndex = HeaderOf(block).classIndex;
    if (classIndex == kLargeClass) {
        std::free(static_cast<char*>(block) - kAlignment);
        return;
    }
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = _free[classIndex];
    _free[classIndex] = freed;
}
