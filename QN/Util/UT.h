#pragma once
// General utilities of the shared library; all members are static.
//
// What the app relies on: `Application()` (its deferred call runs work on the
// next frame) and `toInt`. The rest is a general toolbox: number and text
// conversions, date arithmetic, listener and callback handling and a
// frame-counted deferred call.
#include "platform/EventDispatcher.h"
#include "platform/Diagnostics.h"
#include "platform/display/DisplayContainer.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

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
};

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
