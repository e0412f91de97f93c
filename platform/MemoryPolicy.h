#pragma once
// How the process allocates: pictures of the screen's size come and go (the
// layers, backdrops and parts' pictures), and the C library would keep the
// memory of freed large blocks inside its heaps, one heap per drawing thread,
// instead of giving it back. The app calls this once at start-up.
namespace platform {

// Blocks of 4 MB and up are mapped and unmapped on their own, and the
// worker threads share two heaps.
void useMemoryPolicyForPictures();

// Gives the free memory inside the heaps back to the system (after a pass
// that dropped many pictures).
void releaseFreeHeapMemory();

}  // namespace platform
