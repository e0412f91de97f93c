/*
 * Puts static state of the app's classes back to its start by forwarding each free function to an
 * Access specialisation or straight to the class. Class-wide resets and the commit step go through
 * Access; grid caches, scroll positions, the MainView instance and the menus are cleared directly.
 * The specialisations stand ahead of the functions because a template must be specialised before
 * its first use.
 */
#include "harness/GlobalStateReset.h"

#include "Code/Core.h"
#include "Code/ScenaFileWriter.h"
#include "Components/MenuWindow.h"
#include "Components/grid/IconCells.h"
#include "QN/NativeQuenterra.h"
#include "QN/Util/MultiLang/ML.h"
#include "QN/Util/QNLog.h"
#include "views/MainView.h"
#include "views/grids/BackgroundSelectorView.h"
#include "views/grids/ObjectSelectorView.h"
#include "views/grids/PuppetSelectorView.h"
#include "views/grids/SceneManagerView.h"
#include "views/help/HelpView.h"

namespace harness {

template <>
struct Access<QN::ML> {
    static void reset() { QN::ML::resetState(); }
};
template <>
struct Access<QN::QNLog> {
    static void clear() { QN::QNLog::clearCallbacks(); }
};
template <>
struct Access<QN::NativeQuenterra> {
    static void reset() { QN::NativeQuenterra::resetClassState(); }
};
template <>
struct Access<Code::Core> {
    static void reset() { Code::Core::resetRunState(); }
};
// The assignment goes into the std::function that commitStep() hands out, so a replaced step stays
// in force for later saves until it is set again; an empty one is how resetFileCommitStep ends the
// replacement.
template <>
struct Access<Code::ScenaFileWriter> {
    static void set(std::function<bool(QSaveFile&)> step) { Code::ScenaFileWriter::commitStep() = std::move(step); }
};

template <>
struct Access<views::MainView> {
    static void reset() { views::MainView::resetRunState(); }
};
template <>
struct Access<views::HelpView> {
    static void reset() { views::HelpView::resetRunState(); }
};

void resetMessageCatalogue() { Access<QN::ML>::reset(); }
void clearLogCallbacks() { Access<QN::QNLog>::clear(); }
void resetNativeBridgeState() { Access<QN::NativeQuenterra>::reset(); }
void resetCoreRunState() { Access<Code::Core>::reset(); }
void resetScreensRunState()
{
    Access<views::MainView>::reset();
    Access<views::HelpView>::reset();
    views::MainView::setInstance(nullptr);
    Components::MenuWindow::releaseMenus();
}
void setFileCommitStep(std::function<bool(QSaveFile&)> step) { Access<Code::ScenaFileWriter>::set(std::move(step)); }
void resetFileCommitStep() { Access<Code::ScenaFileWriter>::set({}); }

void forgetCachedGridCells()
{
    Components::IconPuppet::cacheIcone().clear();
    Components::IconScena::cacheIcone().clear();
    Components::IconObject::cacheIcone().clear();
    Components::IconBackground::cacheIcone().clear();
}

// Includes the cell caches, so forgetCachedGridCells need not be called as well. Each view keeps
// its own scroll position, hence one line for each.
void forgetGridRunState()
{
    forgetCachedGridCells();
    views::PuppetSelectorView::oldScrollPosition = 0;
    views::BackgroundSelectorView::oldScrollPosition = 0;
    views::ObjectSelectorView::oldScrollPosition = 0;
    views::SceneManagerView::oldScrollPosition = 0;
}

}  // namespace harness
