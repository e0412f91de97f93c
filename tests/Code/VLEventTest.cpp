/*
 * Checks the event that carries a payload to its listeners and a yes or no answer back. Dispatch
 * hands the same object to the listeners before it returns, so the sender can read the answer
 * straight away. An event meant for later is built and sent inside a next-frame call.
 */
#include "TestEnv.h"

#include "Code/VLEvent.h"
#include "QN/Util/UT.h"

using Code::VLEvent;

TEST(VLEventTest, ANewEventWithOnlyATypeCarriesNothing)
{
    VLEvent e(VLEvent::SCENA_CHANGED);
    EXPECT_EQ(e.type(), QStringLiteral("scenaChanged"));
    EXPECT_FALSE(e.UserData.isValid());
    EXPECT_FALSE(e.Response);
    EXPECT_FALSE(e.bubbles());
    EXPECT_FALSE(e.cancelable());
    // On an event that is not cancelable this call has no effect.
    e.preventDefault();
    EXPECT_FALSE(e.isDefaultPrevented());
}

TEST(VLEventTest, ConstructorTakesTypePayloadReplyBubblesCancelableInThatOrder)
{
    VLEvent e(VLEvent::WORKING_CHANGE, true, true, true, true);
    EXPECT_EQ(e.UserData, QVariant(true));
    EXPECT_TRUE(e.Response);
    EXPECT_TRUE(e.bubbles());
    EXPECT_TRUE(e.cancelable());
}

TEST(VLEventTest, TypeNames)
{
    const std::pair<QString, const char*> names[] = {
        {VLEvent::SCENA_CHANGED, "scenaChanged"}, {VLEvent::SELECTION_CHANGED, "selectionChanged"},
        {VLEvent::ITEM_SELECTED, "itemSelected"}, {VLEvent::AGGIORNA_INTERFACCIA, "aggiornaInterfaccia"},
        {VLEvent::LOAD_COMPLETE, "loadComplete"}, {VLEvent::WORKING_CHANGE, "workingChange"},
    };
    for (const auto& [constant, text] : names) EXPECT_EQ(constant, QString::fromLatin1(text));
}

TEST(VLEventTest, DispatchIsSynchronousAndListenersReadAndAnswerThePayload)
{
    platform::EventDispatcher sender;
    int item = 42;
    QVariant seen;
    sender.addEventListener(VLEvent::SELECTION_CHANGED, [&](platform::Event& e) {
        auto* vl = dynamic_cast<VLEvent*>(&e);
        ASSERT_NE(vl, nullptr);
        seen = vl->UserData;
        vl->Response = true;
    });
    // The payload is the item's address and not a copy, so the item has to outlive the dispatch.
    VLEvent e(VLEvent::SELECTION_CHANGED, QVariant::fromValue(static_cast<void*>(&item)));
    sender.dispatchEvent(e);
    EXPECT_EQ(seen.value<void*>(), &item);
    EXPECT_TRUE(e.Response);
}

class VLEventDeferredTest : public FreshEnvTest {};

// The "loadComplete" pattern: sent through the next-frame call, so a listener
// attached right after the call that started the load still hears it.
TEST_F(VLEventDeferredTest, ADeferredEventReachesAListenerAttachedAfterTheCall)
{
    platform::EventDispatcher item;
    auto startLoading = [&] {
        // The inner lambda runs on the next frame and holds the dispatcher by reference, so the
        // dispatcher must still exist then.
        QN::UT::Application()->callLater([&](const QVariantList&) {
            VLEvent done(VLEvent::LOAD_COMPLETE);
            item.dispatchEvent(done);
        });
    };
    startLoading();
    int heard = 0;
    item.addEventListener(VLEvent::LOAD_COMPLETE, [&](platform::Event&) { ++heard; });
    EXPECT_EQ(heard, 0);
    rt().advanceFrames(1);
    EXPECT_EQ(heard, 1);
    // Two more frames show that the call was made once and does not repeat.
    rt().advanceFrames(2);
    EXPECT_EQ(heard, 1);
}
