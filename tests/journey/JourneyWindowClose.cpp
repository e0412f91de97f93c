// Closing the app's window as a window manager does: the WM_DELETE_WINDOW
// message of the ICCCM, which the window takes as its close button. Kept
// apart because the X headers' macros clash with Qt's and GoogleTest's.
#include "JourneyWindowClose.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace journey {

bool askWindowToClose(unsigned long window)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
    return sent != 0;
}

}  // namespace journey
