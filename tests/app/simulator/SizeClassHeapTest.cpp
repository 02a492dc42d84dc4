/*
 * Exercises the size-class heap from outside: alignment, reuse within a class, no overlap between
 * live blocks, slab memory that stops growing, and release through a different heap. Blocks are
 * filled with byte patterns or compared by address, so the tests depend on a released block being
 * handed out again for the next request of its class.
 */
#include "app/simulator/SizeClassHeap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

bool Aligned(const void* block) {
    return reinterpret_cast<std::uintptr_t>(block) % SizeClassHeap::kAlignment == 0;
}

TEST(SizeClassHeapTest, BlocksAreAlignedAndHoldTheirSize) {
    SizeClassHeap heap;
    // Sizes sit on both sides of the 16-byte step and of kLargest; a request for 0 bytes must also
    // give a block.
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{15}, std::size_t{16},
                             std::size_t{17}, std::size_t{100}, SizeClassHeap::kLargest - 1,
                             SizeClassHeap::kLargest, SizeClassHeap::kLargest + 1, std::size_t{100000}}) {
        auto* block = static_cast<unsigned char*>(heap.Allocate(size));
        ASSERT_NE(block, nullptr) << size;
        EXPECT_TRUE(Aligned(block)) << size;
        std::memset(block, 0xAB, size);
        heap.Release(block);
    }
}

TEST(SizeClassHeapTest, AReleasedBlockServesTheNextRequestOfItsClassOnly) {
    SizeClassHeap heap;
    void* a = heap.Allocate(40);
    heap.Release(a);
    // 33..48 bytes share a class; 64 is another.
    void* other = heap.Allocate(64);
    EXPECT_NE(other, a);
    // 33 and 40 both round up to 48, so the released block comes back.
    EXPECT_EQ(heap.Allocate(33), a);
    heap.Release(other);
}

TEST(SizeClassHeapTest, LiveBlocksNeverOverlapUnderChurn) {
    SizeClassHeap heap;
    // A fixed seed repeats the same sequence on every run, so a failing step can be reproduced.
    std::mt19937 random(7);
    struct Live {
        unsigned char* block;
        std::size_t size;
        unsigned char mark;
    };
    std::vector<Live> live;
    for (int step = 0; step < 20000; ++step) {
        if (!live.empty() && random() % 3 == 0) {
            const std::size_t at = random() % live.size();
            const Live gone = live[at];
            // Every byte still holds its own mark: no other block was carved over it.
            ASSERT_TRUE(std::all_of(gone.block, gone.block + gone.size,
                                    [&](unsigned char c) { return c == gone.mark; }))
                << "step " << step;
            heap.Release(gone.block);
            // Order does not matter here, so the last entry fills the gap instead of shifting the
            // rest.
            live[at] = live.back();
            live.pop_back();
            continue;
        }
        const std::size_t size = random() % 3 == 0 ? random() % 3000 : random() % 200;
        auto* block = static_cast<unsigned char*>(heap.Allocate(size));
        ASSERT_NE(block, nullptr);
        // The cast keeps the step modulo 256: step 300 writes 44.
        const auto mark = static_cast<unsigned char>(step);
        std::memset(block, mark, size);
        live.push_back({block, size, mark});
    }
    for (const Live& block : live) {
        EXPECT_TRUE(std::all_of(block.block, block.block + block.size,
                                [&](unsigned char c) { return c == block.mark; }));
        heap.Release(block.block);
    }
}

TEST(SizeClassHeapTest, RepeatedRoundsReuseTheirBlocksInsteadOfGrowing) {
    SizeClassHeap heap;
    auto round = [&] {
        std::vector<void*> blocks;
        for (int i = 0; i < 5000; ++i) {
            blocks.push_back(heap.Allocate(static_cast<std::size_t>(16 + i % 300)));
        }
        // Released only after all 5000 are held, so a round needs its full peak of memory at once.
        for (void* block : blocks) {
            heap.Release(block);
        }
    };
    round();
    const std::size_t afterFirst = heap.slabBytes();
    EXPECT_GT(afterFirst, 0u);
    for (int i = 0; i < 10; ++i) {
        round();
    }
    EXPECT_EQ(heap.slabBytes(), afterFirst);
}

TEST(SizeClassHeapTest, ABlockMayBeReleasedToAnotherHeap) {
    SizeClassHeap maker;
    SizeClassHeap taker;
    void* small = maker.Allocate(24);
    void* large = maker.Allocate(SizeClassHeap::kLargest * 4);
    taker.Release(small);
    taker.Release(large);
    // 24 and 20 both round up to 32: the block now belongs to the heap that released it, not to
    // its maker.
    EXPECT_EQ(taker.Allocate(20), small);
    taker.Release(nullptr);
}

}  // namespace
