/*
 * Checks that returnFreeMemory gives freed heap pages back to the system, by comparing the
 * process's resident memory before and after. It is skipped where a sanitizer or another C library
 * supplies the allocator.
 */
#include <cstring>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Memory.h"
#include "support/Resident.h"

namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define VALTORRE_SANITIZED_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VALTORRE_SANITIZED_HEAP 1
#endif

TEST(MemoryTest, TheHeapsFreePagesGoBackToTheSystemWhenAsked) {
#if defined(VALTORRE_SANITIZED_HEAP) || !defined(__GLIBC__)
    GTEST_SKIP() << "the heap is not the system allocator's here";
#endif
    // Blocks small enough to stay in the heap once freed, and one after them that keeps its top from shrinking.
    constexpr std::size_t kBlock = 64 * 1024;
    constexpr std::size_t kBlocks = 512;
    std::vector<std::unique_ptr<char[]>> blocks;
    for (std::size_t i = 0; i < kBlocks; ++i) {
        blocks.push_back(std::make_unique_for_overwrite<char[]>(kBlock));
        // Writing to each block makes its pages resident; untouched ones might not count in the
        // measurement.
        std::memset(blocks.back().get(), 1, kBlock);
    }
    const auto keepsTheTop = std::make_unique_for_overwrite<char[]>(kBlock);
    std::memset(keepsTheTop.get(), 1, kBlock);
    const double held = residentMegabytes();

    blocks.clear();
    engine::returnFreeMemory();
    // 512 blocks of 64 KB make 32 MB; the 8 MB of slack allows for pages that stay or come into
    // use meanwhile.
    EXPECT_LT(residentMegabytes(), held - 24) << "32 MB were freed";
}

}  // namespace
