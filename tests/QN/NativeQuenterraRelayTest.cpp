// Status relays (alert closed, mail composer outcome) and dispose.
#include "NativeQuenterraFixture.h"

#include "platform/native/ExtensionError.h"

using QN::NativeQuenterra;
using QN::NativeQuenterraEvent;

namespace {
// The two lists grow together, so entries with the same index belong to the same event. The
// counter goes up only for events whose Response is set.
struct Heard {
    QStringList types;
    QVariantList userData;
    int responses = 0;
};

void listen(NativeQuenterra& bridge, Heard& heard)
{
    // Listening to every type the bridge dispatches lets the tests notice an event of the wrong
    // type as well as a missing one. The listeners keep a reference to heard, so it must exist
    // whenever an event arrives.
    for (const QString& type : NativeQuenterra::dispatchedEventTypes())
        bridge.addEventListener(type, [&heard](platform::Event& e) {
            // A cast to a reference throws when the event is of another class, so a wrong event
            // type fails the test.
            auto& event = dynamic_cast<NativeQuenterraEvent&>(e);
            heard.types << event.type();
            heard.userData << event.UserData;
            heard.responses += event.Response ? 1 : 0;
        });
}
}  // namespace

TEST_F(NativeQuenterraTest, AlertRelayPassesOnTheFirstCloseOnlyAndLogsEveryStatus)
{
    NativeQuenterra bridge;
    Heard heard;
    listen(bridge, heard);
    bridge.showAlertWithTitleAndMessage("t", "m", "OK");
    bridge.showAlertWithTitleAndMessage("t", "m", "OK");  // registering again changes nothing

    // A status with another code is logged but not passed on, and it leaves the relay registered
    // for the real close.
    ext->sendStatus("mailComposerEvent", "sent");
    EXPECT_TRUE(heard.types.isEmpty());
    EXPECT_EQ(logLinesContaining("onAlertHandler mailComposerEvent"), 1);

    ext->sendStatus("alertClosed", "1");
    // The first close has already removed the relay, so "2" is neither passed on nor logged; that
    // is why the log count below is 1.
    ext->sendStatus("alertClosed", "2");
    EXPECT_EQ(heard.types, QStringList{NativeQuenterraEvent::ALERT_CLOSE});
    EXPECT_EQ(heard.userData, QVariantList{QStringLiteral("1")});
    EXPECT_EQ(heard.responses, 0);
    EXPECT_EQ(logLinesContaining("onAlertHandler alertClosed"), 1);

    // A new alert registers the relay again.
    bridge.showAlertWithTitleAndMessage("t", "m", "OK");
    ext->sendStatus("alertClosed", "3");
    EXPECT_EQ(heard.userData, (QVariantList{QStringLiteral("1"), QStringLiteral("3")}));
}

TEST_F(NativeQuenterraTest, TwoMailsBeforeTheComposerReportsLeaveOneRelay)
{
    runOn(Device::Android);
    NativeQuenterra bridge;
    Heard heard;
    listen(bridge, heard);
    // Sending twice must not register two relays, or the first outcome would be heard twice.
    bridge.sendMail("s", "b", "");
    bridge.sendMail("s", "b", "");
    ext->sendStatus("alertClosed", "x");  // not the mail relay's code
    EXPECT_TRUE(heard.types.isEmpty());
    ext->sendStatus("mailComposerEvent", "MailComposeResultSent");
    // The relay ended with the first outcome, so this one is dropped even though two mails were
    // started.
    ext->sendStatus("mailComposerEvent", "MailComposeResultCancelled");
    EXPECT_EQ(heard.types, QStringList{NativeQuenterraEvent::MAIL_COMPOSER_EVENT});
    EXPECT_EQ(heard.userData, QVariantList{QStringLiteral("MailComposeResultSent")});
}

TEST_F(NativeQuenterraTest, BothRelaysAtOnceEachTakeOnlyTheirCode)
{
    NativeQuenterra bridge;
    Heard heard;
    listen(bridge, heard);
    bridge.showAlertWithTitleAndMessage("t", "m", "OK");
    bridge.sendMail("s", "b", "");
    // Both relays listen to the same status event and tell their statuses apart by code. The mail
    // relay ends here without taking the alert relay with it, and the events follow the order of
    // the statuses, not of the registrations.
    ext->sendStatus("mailComposerEvent", "sent");
    ext->sendStatus("alertClosed", "0");
    EXPECT_EQ(heard.types, (QStringList{NativeQuenterraEvent::MAIL_COMPOSER_EVENT, NativeQuenterraEvent::ALERT_CLOSE}));
}

TEST_F(NativeQuenterraTest, DisposeFreesTheContextAndKeepsTheAnswersOfTheRun)
{
    ext->answer("isSupported", true);
    NativeQuenterra bridge;
    Heard heard;
    listen(bridge, heard);
    EXPECT_TRUE(NativeQuenterra::isSupported());
    bridge.showAlertWithTitleAndMessage("t", "m", "OK");
    // Holding the context here allows it to be examined after the bridge has let go of it.
    const auto first = ext->liveContext();
    ASSERT_TRUE(first);

    bridge.dispose();
    EXPECT_TRUE(first->isDisposed());
    EXPECT_FALSE(first->hasEventListener(platform::native::StatusEvent::STATUS));
    bridge.dispose();  // no context: nothing to do
    // Still one context: isSupported and the alert shared it, and the second dispose did not
    // create another just to free it.
    EXPECT_EQ(ext->contextsMade(), 1);

    EXPECT_TRUE(NativeQuenterra::isSupported());  // kept, no call, no context
    EXPECT_EQ(ext->callCount("isSupported"), 1);
    EXPECT_EQ(ext->contextsMade(), 1);

    bridge.isMailComposerAvailable();  // the next operation makes a new context
    EXPECT_EQ(ext->contextsMade(), 2);
    ext->sendStatus("alertClosed", "late");  // the old relay went with the old context
    EXPECT_TRUE(heard.types.isEmpty());
}

TEST_F(NativeQuenterraTest, ADestroyedBridgeHearsNoMoreStatus)
{
    // Held by pointer so that the test can destroy the bridge at a chosen moment, while the
    // context is still held.
    auto bridge = std::make_unique<NativeQuenterra>();
    bridge->showAlertWithTitleAndMessage("t", "m", "OK");
    bridge->sendMail("s", "b", "");
    const auto context = ext->liveContext();
    // The destructor has to remove both relays, or a later status would call into a destroyed
    // bridge.
    bridge.reset();
    EXPECT_FALSE(context->hasEventListener(platform::native::StatusEvent::STATUS));
    ext->sendStatus("alertClosed", "1");
    // The alert relay logs every status it receives, so no line means it was not run at all.
    EXPECT_EQ(logLinesContaining("onAlertHandler"), 0);
}
