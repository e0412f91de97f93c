#include "platform/MemoryPolicy.h"

#include <cstdlib>  // defines __GLIBC__ with the C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void useMemoryPolicyForPictures()
{
#if defined(__GLIBC__)
    // Screen-sized pictures (layers, backdrops) are mapped on their own and
    // go back to the system when freed. A fixed threshold also stops the
    // library from raising it after each large free, which would move them
    // into the heap. Parts' pictures (4 MB at most) come from the heap, whose
    // freed blocks the next ones reuse: fresh pages cost more than reused.
    mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024);
    // Without a limit each drawing thread gets a heap of its own, and the
    // pictures it drew stay spread over all of them.
    mallopt(M_ARENA_MAX, 2);
#endif
}

void releaseFreeHeapMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace platform
