/*
 * Asks the X server about windows and sends one a close request. Each call opens its own
 * connection and closes it before returning, so calls depend on no earlier one. Property reads
 * share one template that checks type and length; a window's place comes from its attributes and a
 * coordinate translation. A display that cannot be opened gives false or an empty optional, just
 * as an absent property does.
 */
#include "JourneyX11.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace journey {

namespace {

// A CARDINAL or WINDOW property of `window`, its first `count` values.
template <std::size_t N>
std::optional<std::array<long, N>> longs(Display* display, Window window, const char* name, Atom type)
{
    Atom actualType = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    // True looks the name up without creating it: a name nobody has interned cannot be set on a
    // window.
    const Atom property = XInternAtom(display, name, True);
    if (property == None) return std::nullopt;
    const int status =
        XGetWindowProperty(display, window, property, 0, N, False, type, &actualType, &format, &items, &after, &data);
    std::optional<std::array<long, N>> out;
    // Success alone is not enough: an absent property or one of another type also returns it, with
    // no items.
    if (status == Success && actualType == type && format == 32 && items >= N) {
        std::array<long, N> values{};
        const auto* got = reinterpret_cast<const long*>(data);  // Xlib hands format 32 back as longs
        for (std::size_t i = 0; i < N; ++i) values[i] = got[i];
        out = values;
    }
    if (data) XFree(data);
    return out;
}

}  // namespace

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
    // Nonzero means the event was encoded for sending, not that the window has closed.
    return sent != 0;
}

std::optional<std::array<long, 4>> frameExtents(unsigned long window)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) return std::nullopt;
    const auto extents = longs<4>(display, window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    XCloseDisplay(display);
    return extents;
}

std::optional<std::array<int, 4>> windowPlace(unsigned long window)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) return std::nullopt;
    // A window that is gone is an X error; no handler of ours ends the process.
    auto* previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    XWindowAttributes attributes{};
    int x = 0, y = 0;
    Window child = 0;
    std::optional<std::array<int, 4>> out;
    // Translating the window's own (0, 0) to the root sees through a frame: inside at (5, 30) of a
    // frame at (100, 100) gives (105, 130).
    if (XGetWindowAttributes(display, window, &attributes) &&
        XTranslateCoordinates(display, window, attributes.root, 0, 0, &x, &y, &child))
        out = std::array<int, 4>{x, y, attributes.width, attributes.height};
    // The handler is process-wide, so pending errors are drained before the previous one returns.
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    return out;
}

bool windowManagerRuns()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    const auto check = longs<1>(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    XCloseDisplay(display);
    return check.has_value();
}

}  // namespace journey
