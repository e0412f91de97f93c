#pragma once
// The harness library resets the run-wide state of a few classes between
// tests through this one friend template; the app itself never names it.
namespace harness {
template <typename T>
struct Access;
}
