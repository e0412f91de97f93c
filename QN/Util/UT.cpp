// UT: the running application, deferred calls, callbacks, listeners and
// what the system tells of the device.
#include "QN/Util/UT.h"

#include "QN/Util/QNLog.h"
#include "QN/Util/TraceFailures.h"
#include "platform/DeviceProfile.h"
#include "platform/Runtime.h"

#include <unistd.h>
#include <algorithm>
#include <fstream>

namespace QN {
namespace {
// One pending request of QNCallLater. The scheduled executor owns it; the
// pending list only looks at it, so a runtime that drops its deferred calls
// (reset) drops the request with them.
struct CallLaterEntry {
    UT::CallLaterRef fn;
    // Runs left before the function is called; runCallLater counts it down.
    int frames = 1;
    QVariantList args;
};

std::vector<std::weak_ptr<CallLaterEntry>>& pendingCalls()
{
    static std::vector<std::weak_ptr<CallLaterEntry>> list;
    return list;
}

void pruneExpired()
{
    // Entries expire when their executor is dropped without running, so the list has to be cleared
    // of them here.
    std::erase_if(pendingCalls(), [](const auto& w) { return w.expired(); });
}

// Counts one frame down per run and schedules itself again while any are left. With frames = 3 the
// first two runs leave 2 and 1, and the third reaches 0 and calls the function; 0 or a negative
// number is already used up on the first run.
void runCallLater(const std::shared_ptr<CallLaterEntry>& entry)
{
    traceFailures([&] {
        entry->frames -= 1;
        if (entry->frames > 0) {
            UT::Application()->callLater([entry](const QVariantList&) { runCallLater(entry); });
            return;
        }
        // Taken off the list before the call, so a function that asks for itself again gets a new
        // entry instead of changing the one that is just finishing.
        std::erase_if(pendingCalls(), [&](const auto& w) { return w.lock() == entry; });
        (*entry->fn)(entry->args);
    });
}

bool osNameContains(const char* word)
{
    // Only the system's name is lowered, so the word must be given in lower case.
    return platform::DeviceProfile::current().osName.toLower().contains(QLatin1String(word));
}
}  // namespace

void RunningApplication::callLater(Function fn, QVariantList args, std::weak_ptr<const void> guard) const
{
    if (!fn) return;
    platform::Runtime::instance().callLater([fn = std::move(fn), args = std::move(args)] { fn(args); },
                                            std::move(guard));
}

const RunningApplication* UT::Application()
{
    static const RunningApplication app;
    return &app;
}

void UT::QNCallLater(const CallLaterRef& function, const QVariantList& args, int frames)
{
    if (!function || !*function) return;
    // After this the walk below meets only requests that an executor still holds.
    pruneExpired();
    for (const auto& weak : pendingCalls()) {
        if (auto entry = weak.lock(); entry && entry->fn == function) {
            // The executor already scheduled holds this same entry, so changing it in place is
            // enough and nothing new is scheduled. A request with 1 frame left that is asked for
            // again with 3 waits three more runs.
            entry->frames = frames;
            entry->args = args;
            return;
        }
    }
    auto entry = std::make_shared<CallLaterEntry>(CallLaterEntry{function, frames, args});
    pendingCalls().push_back(entry);
    // The lambda's copy of the pointer is what keeps the entry alive; the pending list holds only
    // a weak one.
    Application()->callLater([entry](const QVariantList&) { runCallLater(entry); });
}

std::size_t UT::pendingCallLaterCount()
{
    pruneExpired();
    return pendingCalls().size();
}

void UT::RichiamaCallBack(const Callback& callback, const QVariant& callbackObj)
{
    if (!callback) return;
    traceFailures([&] { callback(callbackObj); });
}

void UT::RichiamaCallBack(const std::vector<Callback>& callbacks, const QVariant& callbackObj)
{
    traceFailures([&] {
        const bool isList =
            callbackObj.typeId() == QMetaType::QVariantList || callbackObj.typeId() == QMetaType::QStringList;
        const QVariantList list = isList ? callbackObj.toList() : QVariantList();
        for (std::size_t i = 0; i < callbacks.size(); ++i) {
            // An empty slot still uses up its index, so later callbacks keep their own list
            // elements.
            if (!callbacks[i]) continue;  // not a function
            const auto index = static_cast<qsizetype>(i);
            // With three callbacks and the list [a, b], the first gets a, the second b, and the
            // third the whole list.
            const QVariant& arg = isList && list.size() > index ? list[index] : callbackObj;
            // Traced one by one, so that a throw ends this callback and not the loop.
            traceFailures([&] { callbacks[i](arg); });
        }
    });
}

void UT::RemoveEvent(platform::EventDispatcher* dispatcher, const QString& type, platform::ListenerId listener)
{
    try {
        if (dispatcher && dispatcher->hasEventListener(type)) dispatcher->removeEventListener(type, listener);
    } catch (...) {
        // Ignored: removing a listener never fails the caller.
    }
}

std::uint64_t UT::GetProcessMemory()
{
    // statm: total program size, then the resident set, both in pages.
    std::ifstream statm("/proc/self/statm");
    std::uint64_t sizePages = 0, residentPages = 0;
    // Only the second number is used: 2500 resident pages of 4096 bytes give 10240000.
    if (!(statm >> sizePages >> residentPages)) return 0;
    const long pageSize = sysconf(_SC_PAGESIZE);
    return pageSize > 0 ? residentPages * static_cast<std::uint64_t>(pageSize) : 0;
}

bool UT::IsChild(const platform::DisplayObject* ancestor, const platform::DisplayObject* descendant)
{
    if (!ancestor || !descendant) return false;
    for (const platform::DisplayObject* node = descendant; node; node = node->parent())
        if (node == ancestor) return true;
    return false;
}

bool UT::IsMac() { return osNameContains("mac"); }
bool UT::IsWindows() { return osNameContains("windows"); }
bool UT::IsLinux() { return osNameContains("linux"); }

}  // namespace QN
