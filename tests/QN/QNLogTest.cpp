/*
 * Checks how a log entry becomes one output line and reaches the registered callbacks with its
 * message, level and group. LogCapture collects both views, lines and entries, so it is created
 * before anything is logged. Callbacks are shared by the whole process, so they are cleared before
 * and after each test. Exceptions take the same path, as entries with their own level.
 */
#include "LogCapture.h"
#include "harness/GlobalStateReset.h"

#include "QN/Util/QNLog.h"
#include "platform/Diagnostics.h"

#include <gtest/gtest.h>
#include <stdexcept>

using QN::QNLog;

class QNLogTest : public ::testing::Test {
protected:
    void SetUp() override { harness::clearLogCallbacks(); }
    void TearDown() override { harness::clearLogCallbacks(); }
};

TEST_F(QNLogTest, OneLinePerEntryWithLevelAndGroup)
{
    LogCapture log;
    QNLog::Log(QStringLiteral("abc"));
    QNLog::Log(QStringLiteral("disk full"), QNLog::ALARM, QStringLiteral("io"));
    ASSERT_EQ(log.lines.size(), 2);
    // The level defaults to Message and the group to empty text, yet both labels are still
    // written, which leaves a space at the end of the line.
    EXPECT_EQ(log.lines[0], QStringLiteral("abc type: Message Gruppo: "));
    EXPECT_EQ(log.lines[1], QStringLiteral("disk full type: Alarm Gruppo: io"));
    ASSERT_EQ(log.entries.size(), 2u);
    EXPECT_EQ(log.entries[0].level, QStringLiteral("Message"));
    EXPECT_TRUE(log.entries[0].group.isEmpty());
    EXPECT_EQ(log.entries[1].group, QStringLiteral("io"));
}

TEST_F(QNLogTest, TheSameCallbackAddedTwiceIsCalledOncePerEntry)
{
    LogCapture log;
    int calls = 0;
    const auto cb =
        std::make_shared<const QNLog::Callback>([&](const QString&, const QString&, const QString&) { ++calls; });
    // The same shared object is added both times. Two entries give 2 calls, where a double
    // registration would give 4.
    QNLog::AddCallback(cb);
    QNLog::AddCallback(cb);
    QNLog::Log(QStringLiteral("one"));
    QNLog::Log(QStringLiteral("two"));
    EXPECT_EQ(calls, 2);
}

TEST_F(QNLogTest, AThrowingCallbackAddsOneErrorLineAndTheOthersStillRun)
{
    LogCapture log;  // its recorder is added first
    int throws = 0;
    QStringList later;
    // This callback sits between the recorder and the one below, so its exception would keep the
    // later one from running if it were not caught for each callback separately.
    QNLog::AddCallback(std::make_shared<const QNLog::Callback>([&](const QString&, const QString&, const QString&) {
        ++throws;
        throw std::runtime_error("boom");
    }));
    QNLog::AddCallback(
        std::make_shared<const QNLog::Callback>([&](const QString& m, const QString&, const QString&) { later << m; }));
    QNLog::Log(QStringLiteral("first"));
    QNLog::Log(QStringLiteral("second"));
    EXPECT_EQ(throws, 2);  // a failing callback stays registered
    // The error lines are absent here, so they are written to the output without being handed to
    // the callbacks. A failing callback is thus not called again for its own error.
    EXPECT_EQ(later, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    // Each error line follows the line of the entry that caused it, since the line is written
    // before the callbacks run.
    EXPECT_EQ(log.lines,
              (QStringList{QStringLiteral("first type: Message Gruppo: "), QStringLiteral("QNLog error boom"),
                           QStringLiteral("second type: Message Gruppo: "), QStringLiteral("QNLog error boom")}));
}

TEST_F(QNLogTest, TraceExceptionLogsMessageAndStackAtLevelException)
{
    LogCapture log;
    // The second argument is the stack text, which is joined to the message after "Stack trace: ".
    QNLog::traceException(platform::Error(QStringLiteral("x"), QStringLiteral("Scena::SaveToFile")));
    QNLog::traceException(std::runtime_error("y"));
    ASSERT_EQ(log.entries.size(), 2u);
    EXPECT_EQ(log.entries[0].message, QStringLiteral("x Stack trace: Scena::SaveToFile"));
    EXPECT_EQ(log.entries[0].level, QNLog::EXCEPTION);
    EXPECT_TRUE(log.entries[0].group.isEmpty());
    // Without a stack the entry carries the text the runtime gives instead.
    EXPECT_TRUE(log.entries[1].message.startsWith(QStringLiteral("y Stack trace: ")));
    // A length beyond the prefix shows that some text follows it; its wording is left open.
    EXPECT_GT(log.entries[1].message.size(), QStringLiteral("y Stack trace: ").size());
    EXPECT_EQ(log.entries[1].level, QNLog::EXCEPTION);
}
