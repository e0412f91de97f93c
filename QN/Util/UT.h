#pragma once
// General utilities of the shared library; all members are static.
//
// What the app relies on: `Application()` (its deferred call runs work on the
// next frame) and `toInt`. The rest is a general toolbox: number and text
// conversions, date arithmetic, listener and callback handling, a
// frame-counted deferred call, and helpers for scrollers, lists, trees,
// check boxes and drags (QN/Util/UTControls.cpp).
#include "platform/Diagnostics.h"
#include "platform/EventDispatcher.h"
#include "platform/display/DisplayContainer.h"
#include "platform/widgets/DragEvent.h"
#include "platform/widgets/ListControl.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class Scroller;
class TreeControl;
}  // namespace platform

namespace QN {

// The running application as the utilities see it: its deferred call runs a
// function once, with the given arguments, on the next frame.
class RunningApplication {
public:
    using Function = std::function<void(const QVariantList& args)>;
    // `guard` makes the call weak: it is skipped once the guard has expired.
    void callLater(Function fn, QVariantList args = {}, std::weak_ptr<const void> guard = {}) const;
};

class UT {
public:
    static const RunningApplication* Application();

    // Any value to a whole number. Null, empty or blank text gives the
    // default; otherwise the value's text is read: blanks, a sign, "0x" for
    // hexadecimal (a leading 0 is not octal), digits up to the first that
    // cannot continue ("12px" is 12, "3.9" is 3); no number gives 0. The value
    // wraps modulo 2^32 into a signed int.
    static int toInt(const QVariant& value, int defaultValue = 0);
    // The decimal number at the start of the value's text, else the default.
    static double toFloat(const QVariant& value, double defaultValue = 0);
    // Rounded to 5 decimal places, halves upwards.
    static double correggiNumber(double n);
    static QString ZeroPad(const QString& text, int width);
    // Without trailing blanks; only the space character counts.
    static QString TrimRight(const QString& text);
    // Null (nullptr) and empty are different: two nulls are equal, a null and
    // an empty array are not.
    static bool ByteArrayEquals(const QByteArray* a, const QByteArray* b);
    // A new date from the date's local-time fields, each plus its amount,
    // carrying over as date construction does (31 January + 1 month = 3 March).
    static QDateTime AddToDate(const QDateTime& date, double milliseconds = 0, double seconds = 0, double minutes = 0,
                               double hours = 0, double days = 0, double months = 0, double years = 0);
    // Resident memory of this process in bytes; 0 when the system gives none.
    static std::uint64_t GetProcessMemory();

    // Removes the listener when the dispatcher has any listener of that type.
    static void RemoveEvent(platform::EventDispatcher* dispatcher, const QString& type, platform::ListenerId listener);

    // Calls one callback with `callbackObj`, or each non-empty callback of a
    // list in order: element i gets callbackObj[i] when callbackObj is a list
    // longer than i, else callbackObj itself. A failing callback is logged and
    // the next still runs.
    using Callback = std::function<void(const QVariant& arg)>;
    static void RichiamaCallBack(const Callback& callback, const QVariant& callbackObj = {});
    static void RichiamaCallBack(const std::vector<Callback>& callbacks, const QVariant& callbackObj = {});

    // Runs the function with the arguments once, after `frames` frames (1: the
    // next frame; 0 or less also the next frame). A new request for a
    // function still pending restarts its countdown and replaces its
    // arguments; it still runs once. A function is known by the object it is
    // held in.
    using CallLaterFunction = std::function<void(const QVariantList& args)>;
    using CallLaterRef = std::shared_ptr<const CallLaterFunction>;
    static void QNCallLater(const CallLaterRef& function, const QVariantList& args = {}, int frames = 1);
    static std::size_t pendingCallLaterCount();

    // Display-tree helpers --------------------------------------------------
    // True when `ancestor` is `descendant` or one of its parents, walking up;
    // false when either is null.
    static bool IsChild(const platform::DisplayObject* ancestor, const platform::DisplayObject* descendant);
    // The nearest ancestor of `child` that is a T, searching up from its
    // parent; with `includeSelf` the search starts at `child` itself when it
    // is a container. Null when there is none; a null child is an error to
    // the caller (platform::Error).
    template <class T>
    static T* FindOuterControl(const platform::DisplayObject* child, bool includeSelf = false);
    // The first T below `container`, depth first in child order, with the
    // instance name `name` when that is not empty; a child that does not
    // match but is a container is searched before the next child. Null when
    // the container is null or nothing matches.
    template <class T>
    static std::shared_ptr<T> FindInnerControl(const platform::DisplayContainer* container, const QString& name = {});

    static bool IsMac();
    static bool IsWindows();
    static bool IsLinux();

    // Scrollers, lists, trees, check boxes and drags --------------------------
    // Scrolls `container` by the least amount that shows `controlToShow`
    // (a control taller than the viewport ends with its bottom in view); with
    // `useTween` the scroll runs over `tweenDurate` ms. True when the position
    // changed; false for a null or foreign control. Errors are logged.
    static bool ScrollToControl(platform::Scroller* container, const platform::DisplayObject* controlToShow,
                                bool useTween = false, int tweenDurate = 200);
    // Each control that is a group or a drawn clip and is not in the asked
    // state takes it and fades to its alpha; others are left alone.
    static void SetControlEnabled(const std::vector<platform::DisplayObject*>& controls, bool enabled,
                                  double alphaDisabled = 0.2, double alphaEnabled = 1, int duration = 400,
                                  int delay = 0);
    static void SetControlEnabled(platform::DisplayObject* control, bool enabled, double alphaDisabled = 0.2,
                                  double alphaEnabled = 1, int duration = 400, int delay = 0);
    // The first item whose displayed row holds the stage point (edges
    // included), a data grid's row spanning its visible columns; null when
    // none (errors logged).
    static platform::ListItemPtr GetListItemFromPoint(const platform::ListControl* lista, double stageX, double stageY);
    struct ListPosition {
        int selectedIndex = -1;
        int firstVisible = -1;
        int lastVisible = -1;
        int verticalScrollPos = -1;
    };
    // The first run of visible rows, the selection and the scroll position;
    // what cannot be found stays -1.
    static ListPosition SaveListPosition(const platform::ListControl* list);
    // Nothing for no position; else the saved item alone is selected, then
    // the scroll position comes back (or the first visible row is shown).
    static void RestoreListPosition(platform::ListControl* list, const std::optional<ListPosition>& position);
    // Opens (closes) every top-level node with every branch below it;
    // nothing for no tree or no data. Errors are logged.
    static void ExpandTree(platform::TreeControl* tr, bool expand = true);
    // True when the drag started in a list that has a selection and every
    // selected item is a T.
    template <class T>
    static bool IsDragDataType(const platform::DragEvent& event);
    // Handler: a group sized by percentages keeps its present size as fixed.
    static void FissaDimensioniControllo(platform::Event& event);
    // Handler for a container of a label and a check box: a click on a text
    // field turns the container's first check box over, when it is enabled.
    static void CheckBoxFormLabelClick(platform::Event& event);
};

template <class T>
bool UT::IsDragDataType(const platform::DragEvent& event)
{
    const auto* list = dynamic_cast<const platform::ListControl*>(event.dragInitiator);
    if (!list) return false;
    const std::vector<platform::ListItemPtr> items = list->selectedItems();
    return !items.empty() && std::all_of(items.begin(), items.end(), [](const platform::ListItemPtr& item) {
        return dynamic_cast<const T*>(item.get()) != nullptr;
    });
}

template <class T>
T* UT::FindOuterControl(const platform::DisplayObject* child, bool includeSelf)
{
    if (!child) throw platform::Error(QStringLiteral("FindOuterControl: no child"), QStringLiteral("QN::UT"));
    const platform::DisplayObject* node = child;
    if (!(includeSelf && dynamic_cast<const platform::DisplayContainer*>(child))) node = child->parent();
    for (; node; node = node->parent())
        if (auto* found = dynamic_cast<T*>(const_cast<platform::DisplayObject*>(node))) return found;
    return nullptr;
}

template <class T>
std::shared_ptr<T> UT::FindInnerControl(const platform::DisplayContainer* container, const QString& name)
{
    if (!container) return nullptr;
    for (const platform::DisplayObjectPtr& child : container->children()) {
        if (auto match = std::dynamic_pointer_cast<T>(child); match && (name.isEmpty() || child->name() == name))
            return match;
        if (auto* inner = dynamic_cast<const platform::DisplayContainer*>(child.get()))
            if (auto found = FindInnerControl<T>(inner, name)) return found;
    }
    return nullptr;
}

}  // namespace QN
