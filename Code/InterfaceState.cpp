/*
 * Holds one shared set of interface answers for the whole program and falls back to a built-in
 * empty one while none is installed.
 */
#include "Code/InterfaceState.h"

namespace Code {

namespace {

// Nothing open, no editor screen: the engine on its own.
class EmptyInterface final : public InterfaceState {
public:
    int openBottomMenus() const override { return 0; }
    int openMessageBoxes() const override { return 0; }
    bool backgroundMenuOpen() override { return false; }
    bool outsideBackgroundMenu(double, double) override { return false; }
    void closeBackgroundMenu() override {}
    std::optional<QPointF> editorToStage(QPointF) const override { return std::nullopt; }
};

std::shared_ptr<InterfaceState>& installed()
{
    // Created on first use, so it is ready even when called during static initialisation.
    static std::shared_ptr<InterfaceState> state;
    return state;
}

}  // namespace

InterfaceState& InterfaceState::current()
{
    static EmptyInterface empty;
    const auto& state = installed();
    return state ? *state : empty;
}

// The slot gives up its share of the previous answers, so a reference from current() should not be
// kept across an install.
void InterfaceState::install(std::shared_ptr<InterfaceState> state) { installed() = std::move(state); }

bool InterfaceState::isInstalled() { return installed() != nullptr; }

}  // namespace Code
