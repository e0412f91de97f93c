#pragma once
// The yardsticks' copies: one screen's pixels copied with memcpy, which a
// frame must at least match. The optimiser would drop a copy whose result it
// can prove unread (the first of two copies into one buffer, a buffer never
// read after): both pointers escape before each copy and memory counts as
// read after it, so every copy asked for is made.
#include <benchmark/benchmark.h>
#include <cstddef>
#include <cstring>

namespace bench {

inline void keptCopy(void* to, const void* from, std::size_t bytes)
{
    benchmark::DoNotOptimize(to);
    benchmark::DoNotOptimize(from);
    std::memcpy(to, from, bytes);
    benchmark::ClobberMemory();
}

}  // namespace bench
