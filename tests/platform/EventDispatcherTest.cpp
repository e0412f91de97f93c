/*
 * Checks how events reach their listeners: in which order, how far up a chain of parents, and what
 * happens when listeners stop the event, throw, die or change the listener list while it is being
 * served. Listeners note their calls in local lists or counters, which are compared after
 * dispatchEvent returns, as dispatch is synchronous. A small node class supplies the parent chain
 * for bubbling; the other tests use a bare dispatcher.
 */
#include "platform/Diagnostics.h"
#include "platform/EventDispatcher.h"
#include "platform/Lifetime.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <vector>

using namespace platform;

namespace {
// A chain of nodes for bubbling.
class Node : public EventDispatcher {
public:
    // The parent is a plain pointer that isn't owned, so whoever builds the chain must keep the
    // parents alive for as long as they are needed.
    explicit Node(Node* parent = nullptr) : parent_(parent) {}

protected:
    // This override is all that makes a chain: bubbling asks it for the next node, and null ends
    // the way at the root.
    EventDispatcher* eventParent() const override { return parent_; }

private:
    Node* parent_;
};
const QString kType = QStringLiteral("ping");
}  // namespace

TEST(EventDispatcherTest, PriorityThenInsertionOrder)
{
    EventDispatcher d;
    std::vector<int> order;
    d.addEventListener(kType, [&](Event&) { order.push_back(1); });
    // Registered second but with priority 1, this one runs first. The other two share the default
    // priority and keep the order in which they were added, hence 2, 1, 3.
    d.addEventListener(
        kType, [&](Event&) { order.push_back(2); }, 1);
    d.addEventListener(kType, [&](Event&) { order.push_back(3); });
    Event e(kType);
    d.dispatchEvent(e);
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
}

TEST(EventDispatcherTest, PreventDefaultOnlyForCancelableAndImmediateStop)
{
    EventDispatcher d;
    int later = 0;
    // The higher priority puts this listener ahead of the counting one, so the immediate stop
    // keeps the counter at 0 in both dispatches.
    d.addEventListener(
        kType,
        [](Event& e) {
            e.preventDefault();
            e.stopImmediatePropagation();
        },
        1);
    d.addEventListener(kType, [&](Event&) { ++later; });
    Event plain(kType);
    EXPECT_TRUE(d.dispatchEvent(plain));  // not cancelable: default stays
    // The second argument turns bubbling on, the third allows cancelling. The return value is
    // false only when the default was really prevented.
    Event cancelable(kType, false, true);
    EXPECT_FALSE(d.dispatchEvent(cancelable));
    EXPECT_EQ(later, 0);
}

TEST(EventDispatcherTest, BubblesFromTargetToRootAndStopPropagationEndsIt)
{
    Node root, mid(&root), leaf(&mid);
    std::vector<QString> seen;
    auto record = [&](const QString& who) {
        // The name is copied into the listener because the parameter refers to a temporary that is
        // gone by the time an event arrives. The target must stay the leaf at each stop on the way
        // up.
        return [&, who](Event& e) {
            seen.push_back(who);
            EXPECT_EQ(e.target(), &leaf);
        };
    };
    root.addEventListener(kType, record(QStringLiteral("root")));
    mid.addEventListener(kType, record(QStringLiteral("mid")));
    leaf.addEventListener(kType, record(QStringLiteral("leaf")));
    Event bubbling(kType, true);
    leaf.dispatchEvent(bubbling);
    EXPECT_EQ(seen, (std::vector<QString>{"leaf", "mid", "root"}));

    seen.clear();
    // The recording listener of this node was added earlier and so has already run; the stop only
    // keeps the event from going on to the root.
    mid.addEventListener(kType, [](Event& e) { e.stopPropagation(); });
    Event again(kType, true);
    leaf.dispatchEvent(again);
    EXPECT_EQ(seen, (std::vector<QString>{"leaf", "mid"}));

    seen.clear();
    Event notBubbling(kType);
    leaf.dispatchEvent(notBubbling);
    EXPECT_EQ(seen, (std::vector<QString>{"leaf"}));
}

// A listener may destroy a node of the path its event travels (a box whose
// button click closes and frees it): the dead node is skipped, the rest go on.
TEST(EventDispatcherTest, ANodeDestroyedDuringDispatchIsSkippedAndTheRestStillHear)
{
    Node root;
    auto mid = std::make_unique<Node>(&root);
    Node leaf(mid.get());
    std::vector<QString> seen;
    mid->addEventListener(kType, [&](Event&) { seen.push_back(QStringLiteral("mid")); });
    leaf.addEventListener(kType, [&](Event&) {
        seen.push_back(QStringLiteral("leaf"));
        // This node was the only link from leaf to root. The root can still hear the event only if
        // the route doesn't depend on asking the dead node for its parent.
        mid.reset();
    });
    root.addEventListener(kType, [&](Event&) { seen.push_back(QStringLiteral("root")); });
    Event bubbling(kType, true);
    leaf.dispatchEvent(bubbling);
    EXPECT_EQ(seen, (std::vector<QString>{"leaf", "root"}));
}

TEST(EventDispatcherTest, WeakListenerNeverCalledAfterOwnerDies)
{
    EventDispatcher d;
    int calls = 0;
    auto owner = std::make_unique<Lifetime>();
    // The listener is tied to its owner by a weak reference, so the dispatcher neither keeps the
    // owner alive nor needs an explicit removal.
    d.addEventListener(
        kType, [&](Event&) { ++calls; }, 0, owner->weak());
    Event e1(kType);
    d.dispatchEvent(e1);
    owner.reset();
    // A listener whose owner is dead no longer counts, even before another dispatch comes by.
    EXPECT_FALSE(d.hasEventListener(kType));
    Event e2(kType);
    d.dispatchEvent(e2);
    EXPECT_EQ(calls, 1);
}

TEST(EventDispatcherTest, ThrowingListenerIsReportedOthersStillRun)
{
    QStringList reports;
    setDiagnosticSink([&](const QString& m) { reports << m; });
    EventDispatcher d;
    int after = 0;
    d.addEventListener(kType, [](Event&) { throw std::runtime_error("bad listener"); });
    d.addEventListener(kType, [&](Event&) { ++after; });
    Event e(kType);
    d.dispatchEvent(e);
    // The sink refers to a local list, so it is removed before the checks; a failing ASSERT
    // returns at once and would otherwise leave it installed.
    setDiagnosticSink({});
    EXPECT_EQ(after, 1);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains(QStringLiteral("bad listener")));
}

TEST(EventDispatcherTest, RemovedDuringDispatchIsNotCalledAddedWaitsForNext)
{
    EventDispatcher d;
    int second = 0, added = 0;
    // Declared ahead because the first listener uses the id by reference; it gets its value when
    // the second listener is added, before any dispatch.
    ListenerId secondId = 0;
    d.addEventListener(kType, [&](Event&) {
        d.removeEventListener(kType, secondId);
        d.addEventListener(kType, [&](Event&) { ++added; });
    });
    secondId = d.addEventListener(kType, [&](Event&) { ++second; });
    Event e(kType);
    d.dispatchEvent(e);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(added, 0);
    Event e2(kType);
    d.dispatchEvent(e2);
    // The first listener runs again here and adds one more, which again has to wait. Only the
    // listener added during the first dispatch is called, so the count is 1 and not 2.
    EXPECT_EQ(added, 1);
}
