#include "engine/base/Memory.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace engine {

/// Once the first picture buffer is freed, glibc would serve the next from its heap and keep what they leave behind
/// resident for good.
/// Fixing the size also keeps glibc from raising what it leaves free at the top of its heap, 128 KB, before it hands
/// pages back. A software GL driver frees more than that of a crowded frame's triangles as the next frame starts, and
/// the pages would go back and be faulted in again every frame; up to this much of them stays.
void returnLargeBuffersToTheSystem() {
#ifdef M_MMAP_THRESHOLD
    constexpr int kOwnPagesFrom = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
#endif
#ifdef M_TRIM_THRESHOLD
    constexpr int kKeptFreeTop = 2 << 20;
    mallopt(M_TRIM_THRESHOLD, kKeptFreeTop);
#endif
}

void returnFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#elif defined(M_PURGE)
    mallopt(M_PURGE, 0);
#endif
}

}  // namespace engine
