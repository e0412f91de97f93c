#pragma once
// The benchmark binary's peak-memory mode (see MemoryMode.cpp).
#include <optional>

namespace bench {

// The exit code when the arguments ask for the peak-memory mode; nothing otherwise.
std::optional<int> runMemoryMode(int argc, char** argv);

}  // namespace bench
