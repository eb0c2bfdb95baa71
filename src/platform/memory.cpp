#include "platform/memory.h"

#include <cstdlib>  // tells which C library this is

#if defined(__GLIBC__)
#include <malloc.h>

void returnLargeBlocksToTheSystem() {
    // Setting the thresholds also stops the allocator from raising them each
    // time such a block is freed, which would keep later ones in the heap
    // (and it may have raised them already while the driver started).
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
}

#else

void returnLargeBlocksToTheSystem() {}

#endif
