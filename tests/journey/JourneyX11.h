#pragma once
// What the journey asks of the X server itself, as a window manager or a
// desktop would. Kept apart because the X headers' macros clash with Qt's
// and GoogleTest's.
#include <array>
#include <optional>

namespace journey {

// Asks an X window to close, as a window manager's close button does
// (WM_DELETE_WINDOW). False when the display cannot be reached.
bool askWindowToClose(unsigned long window);

// The frame a window manager has drawn around a window (left, right, top,
// bottom: _NET_FRAME_EXTENTS); none without a window manager.
std::optional<std::array<long, 4>> frameExtents(unsigned long window);

// A window's inside on the screen: its top-left corner in screen pixels and
// its size (left, top, width, height). Read from the X server itself, so a
// window manager's frame around it counts once.
std::optional<std::array<int, 4>> windowPlace(unsigned long window);

// A window manager runs on the display (one that says so: _NET_SUPPORTING_WM_CHECK).
bool windowManagerRuns();

}  // namespace journey
