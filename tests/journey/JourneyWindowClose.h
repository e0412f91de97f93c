#pragma once
// Asks an X window to close, as a window manager's close button does
// (WM_DELETE_WINDOW). False when the display cannot be reached.
namespace journey {

bool askWindowToClose(unsigned long window);

}  // namespace journey
