#include "platform/memory.h"

#include <cstdlib>  // tells which C library this is

#if defined(__GLIBC__)
#include <malloc.h>

void returnLargeBlocksToTheSystem() {
    // Setting the threshold also stops the allocator from raising it each
    // time such a block is freed, which would keep later ones in the heap.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}

#else

void returnLargeBlocksToTheSystem() {}

#endif
