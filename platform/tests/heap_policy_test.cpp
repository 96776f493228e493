#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/threads/heap_policy.h"

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#include <malloc.h>

namespace {

class HeapPolicy : public testing::Test {
protected:
    void SetUp() override { platform::keepFreedMemoryCompact(); }
};

// Small blocks freed beyond the per-thread cache are merged at once, so none
// of them wait in fast bins.
TEST_F(HeapPolicy, FreedSmallBlocksDoNotWaitInFastBins)
{
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int i = 0; i < 4000; ++i)
        blocks.push_back(std::make_unique<char[]>(24 + (i % 4) * 16));
    for (std::size_t i = 0; i < blocks.size(); i += 2)
        blocks[i].reset();
    EXPECT_EQ(mallinfo2().fsmblks, 0u);
}

// A rebuild's worth of freed blocks stays with the process for the next one.
TEST_F(HeapPolicy, FreedTopOfTheHeapIsKept)
{
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int i = 0; i < 16 * 1024; ++i)
        blocks.push_back(std::make_unique<char[]>(1000));
    blocks.clear();
    EXPECT_GE(mallinfo2().keepcost, 4u << 20);
}

// A large buffer (a frame's vertex array, a sheet's table) comes from the
// heap, not from a mapping of its own made and dropped every time.
TEST_F(HeapPolicy, LargeBuffersComeFromTheHeap)
{
    const std::size_t mappedBefore = mallinfo2().hblkhd;
    auto buffer = std::make_unique<char[]>(4u << 20);
    EXPECT_EQ(mallinfo2().hblkhd, mappedBefore);
}

}  // namespace
#endif
