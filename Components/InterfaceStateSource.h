#pragma once
// The engine's questions about the interface (Code/InterfaceState.h),
// answered from the bottom menus, the message boxes and the editor screen.
// Each of those installs the answers when it first has something to tell
// (a menu made or registered, a box made, an editor screen set), so the
// engine never reads a stale "nothing open".
namespace Components {

class InterfaceStateSource {
public:
    // Installs the answers unless some are installed already.
    static void ensureInstalled();
};

}  // namespace Components
