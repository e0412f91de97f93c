/*
 * Checks the parts of UT that need no widgets: number and text conversion, date arithmetic, system
 * queries, event removal, callback calls and deferred calls. The pure functions are mostly checked
 * through tables of inputs and expected results. Callbacks are observed through a recording
 * function and a LogCapture, which counts the exceptions that were logged. Deferred calls depend
 * on the runtime's frames, so those tests queue a function, advance frames by hand and look at
 * what has run.
 */
#include "LogCapture.h"
#include "TestEnv.h"

#include "QN/Util/UT.h"
#include "platform/DeviceProfile.h"

#include <QDate>
#include <QTime>
#include <cstring>

using QN::UT;

// Only the tests of deferred calls use this fixture, as they need a runtime whose frames can be
// stepped; the other suites are plain tests.
class UTTest : public FreshEnvTest {};

TEST(UTConversionTest, ToIntReadsAnyValue)
{
    // The default passed below is 5, which separates input that counts as missing (5) from text
    // without a number (0). Integers wrap modulo 2^32, so 4294967297 gives 1. Numbers in exponent
    // form go through their text: 1e21 is read up to the e and gives 1.
    struct Case {
        QVariant value;
        int expected;
        const char* why;
    } cases[] = {
        {QVariant(), 5, "null"},
        {QVariant::fromValue(nullptr), 5, "null pointer"},
        {QStringLiteral(""), 5, "empty text"},
        {QStringLiteral("   "), 5, "blanks only"},
        {QStringLiteral("abc"), 0, "no number: 0, not the default"},
        {QStringLiteral("12px"), 12, "stops at the first non-digit"},
        {QStringLiteral(" 42 "), 42, "blanks around"},
        {QStringLiteral("\t\n8"), 8, "leading white space"},
        {QStringLiteral("-7"), -7, "sign"},
        {QStringLiteral("+5"), 5, "plus sign"},
        {QStringLiteral("0x1F"), 31, "hexadecimal"},
        {QStringLiteral("0X1f"), 31, "hexadecimal, either case"},
        {QStringLiteral("-0x10"), -16, "signed hexadecimal"},
        {QStringLiteral("0x"), 0, "prefix without digits"},
        {QStringLiteral("-"), 0, "sign without digits"},
        {QStringLiteral("010"), 10, "leading zero is not octal"},
        {QStringLiteral("3.9"), 3, "text fraction cut"},
        {3.9, 3, "number fraction cut"},
        {-3.9, -3, "negative fraction cut towards zero"},
        {QStringLiteral("4294967297"), 1, "2^32 + 1 wraps"},
        {QStringLiteral("2147483648"), -2147483647 - 1, "2^31 wraps negative"},
        {QStringLiteral("99999999999999999999"), static_cast<int>(0x630FFFFFu) /* 10^20 - 1 mod 2^32 */, "huge text"},
        {4294967297.0, 1, "number wraps"},
        {QVariant::fromValue(qint64(4294967298LL)), 2, "64-bit int wraps"},
        {1e21, 1, "exponent form text"},
        {true, 0, "a boolean's text holds no number"},
        {QVariantMap{{QStringLiteral("a"), 1}}, 0, "an object's text holds no number"},
    };
    for (const auto& c : cases) EXPECT_EQ(UT::toInt(c.value, 5), c.expected) << c.why;
    // Without a second argument the default is 0.
    EXPECT_EQ(UT::toInt(QVariant()), 0);
}

TEST(UTConversionTest, ToFloatTakesTheLongestNumberPrefix)
{
    // The default is -1, and unlike toInt this conversion also returns it for text that holds no
    // number. An exponent counts only with digits after it: "1e" gives 1 and "1e+2" gives 100. A
    // comma ends the number, so "1,5" gives 1.
    struct Case {
        QVariant value;
        double expected;
    } cases[] = {
        {QStringLiteral("3.5kg"), 3.5},
        {QStringLiteral("kg"), -1},
        {QStringLiteral(" -2.5e3x"), -2500},
        {QStringLiteral("1e"), 1},
        {QStringLiteral("1e+2"), 100},
        {QStringLiteral(".5"), 0.5},
        {QStringLiteral("5."), 5},
        {QStringLiteral("+1.5"), 1.5},
        {QStringLiteral("e5"), -1},
        {QStringLiteral("."), -1},
        {QStringLiteral(""), -1},
        {QVariant(), -1},
        {3.25, 3.25},
        {7, 7},
        {QStringLiteral("1,5"), 1},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(UT::toFloat(c.value, -1), c.expected) << c.value.toString().toStdString();
}

TEST(UTConversionTest, NumbersAndTexts)
{
    EXPECT_DOUBLE_EQ(UT::correggiNumber(0.1 + 0.2), 0.3);
    // Rounding keeps five decimals, which also removes binary noise such as that of 0.1 + 0.2.
    EXPECT_DOUBLE_EQ(UT::correggiNumber(12.3456789), 12.34568);
    EXPECT_DOUBLE_EQ(UT::correggiNumber(-1.000004), -1.0);
    // Scaled by 100000 this is -200001.5. Rounding the half upwards gives -200001; rounding away
    // from zero would give -200002.
    EXPECT_DOUBLE_EQ(UT::correggiNumber(-2.000015), -2.00001);  // halves go upwards

    EXPECT_EQ(UT::ZeroPad(QStringLiteral("7"), 3), QStringLiteral("007"));
    // The width is a minimum: longer text is returned whole, not cut.
    EXPECT_EQ(UT::ZeroPad(QStringLiteral("1234"), 3), QStringLiteral("1234"));
    EXPECT_EQ(UT::ZeroPad(QString(), 2), QStringLiteral("00"));

    EXPECT_EQ(UT::TrimRight(QStringLiteral("ab  ")), QStringLiteral("ab"));
    EXPECT_EQ(UT::TrimRight(QStringLiteral("  ab")), QStringLiteral("  ab"));
    // Only the space character is trimmed. A tab or a newline at the end stays and also shields
    // the spaces before it.
    EXPECT_EQ(UT::TrimRight(QStringLiteral("ab\t")), QStringLiteral("ab\t"));
    EXPECT_EQ(UT::TrimRight(QStringLiteral("ab \n")), QStringLiteral("ab \n"));
    EXPECT_EQ(UT::TrimRight(QStringLiteral("   ")), QString());
}

TEST(UTConversionTest, ByteArraysTellNullFromEmpty)
{
    // The arrays are passed by pointer, so null can differ from an array of length zero.
    const QByteArray empty, abc("abc"), abd("abd"), ab("ab");
    EXPECT_TRUE(UT::ByteArrayEquals(nullptr, nullptr));
    EXPECT_FALSE(UT::ByteArrayEquals(nullptr, &empty));
    EXPECT_FALSE(UT::ByteArrayEquals(&empty, nullptr));
    EXPECT_TRUE(UT::ByteArrayEquals(&empty, &empty));
    // A separate array with the same bytes, so that equality must come from the contents and not
    // from the address.
    const QByteArray abcCopy("abc");
    EXPECT_TRUE(UT::ByteArrayEquals(&abc, &abcCopy));
    EXPECT_FALSE(UT::ByteArrayEquals(&abc, &abd));
    EXPECT_FALSE(UT::ByteArrayEquals(&abc, &ab));
}

TEST(UTDateTest, FieldsCarryAsInDateConstruction)
{
    const auto at = [](int y, int m, int d, int h = 10, int min = 0) {
        return QDateTime(QDate(y, m, d), QTime(h, min), Qt::LocalTime);
    };
    // A day that the target month lacks runs over into the next month: 31 January + 1 month is 31
    // February, which becomes 3 March in 2011 and 2 March in the leap year 2012. Qt's own
    // addMonths would instead stop at the last day of February.
    struct Case {
        QDateTime from;
        QDateTime expected;
        // The amounts stand in the order of AddToDate's parameters, from milliseconds up to years.
        double ms, s, min, h, days, months, years;
        const char* why;
    } cases[] = {
        {at(2011, 1, 31), at(2011, 3, 3), 0, 0, 0, 0, 0, 1, 0, "31 January + 1 month"},
        {at(2012, 1, 31), at(2012, 3, 2), 0, 0, 0, 0, 0, 1, 0, "leap year"},
        {at(2011, 3, 1), at(2011, 2, 28), 0, 0, 0, 0, -1, 0, 0, "a day back over a month"},
        {at(2011, 12, 15), at(2012, 1, 15), 0, 0, 0, 0, 0, 1, 0, "December + 1 month"},
        {at(2011, 1, 15), at(2010, 11, 15), 0, 0, 0, 0, 0, -2, 0, "months back over a year"},
        {at(2011, 6, 30, 23, 30), at(2011, 7, 1, 0, 15), 0, 0, 45, 0, 0, 0, 0, "minutes over midnight"},
        {at(2012, 2, 29), at(2013, 3, 1), 0, 0, 0, 0, 0, 0, 1, "29 February + 1 year"},
        {at(2011, 5, 5, 0, 0), at(2011, 5, 4, 23, 0), 0, 0, 0, -1, 0, 0, 0, "an hour back over midnight"},
    };
    for (const auto& c : cases) {
        // The copy shows that the date passed in is left unchanged and the sum comes back as a new
        // value.
        const QDateTime before = c.from;
        EXPECT_EQ(UT::AddToDate(c.from, c.ms, c.s, c.min, c.h, c.days, c.months, c.years), c.expected) << c.why;
        EXPECT_EQ(c.from, before);
    }
    const QDateTime start = at(2011, 1, 1, 12, 0);
    EXPECT_EQ(start.msecsTo(UT::AddToDate(start, 1500)), 1500);
    // An invalid date stays invalid, even when there is something to add.
    EXPECT_FALSE(UT::AddToDate(QDateTime(), 1).isValid());
}

TEST(UTSystemTest, ProcessMemoryIsTheResidentSize)
{
    const std::uint64_t before = UT::GetProcessMemory();
    ASSERT_GT(before, 0u);
    // 64 MiB, large enough to stand out from the other memory changes of the process.
    const std::size_t size = 64u << 20;
    std::unique_ptr<char[]> block(new char[size]);
    // Merely allocated pages need not be resident; writing to them makes them count.
    std::memset(block.get(), 1, size);  // touch every page
    const std::uint64_t after = UT::GetProcessMemory();
    // Half the block is enough to pass, since the system may release other pages between the two
    // readings.
    EXPECT_GT(after, before + (size / 2)) << before << " -> " << after;
    // Reading the block after the measurement keeps it in use until then, so the fill cannot be
    // optimised away.
    EXPECT_EQ(block[size - 1], 1);
}

TEST(UTSystemTest, OperatingSystemFromTheDeviceProfile)
{
    // The profile is shared by the whole process, so it is saved here and put back at the end. The
    // checks in between are EXPECTs, which do not leave the test early and so cannot skip the
    // restore.
    const platform::DeviceProfile saved = platform::DeviceProfile::current();
    struct Case {
        const char* os;
        bool mac, windows, linux;
    } cases[] = {{"Mac OS 10.15", true, false, false},
                 {"Windows 10", false, true, false},
                 {"Linux 6.1", false, false, true},
                 {"iPhone OS 16.1 iPad8,1", false, false, false}};
    for (const auto& c : cases) {
        // Each case starts from the saved profile and changes only the system name, from which all
        // three answers must follow. A name may match none of them, as the iPhone one does.
        platform::DeviceProfile p = saved;
        p.osName = QString::fromLatin1(c.os);
        platform::DeviceProfile::setCurrent(p);
        EXPECT_EQ(UT::IsMac(), c.mac) << c.os;
        EXPECT_EQ(UT::IsWindows(), c.windows) << c.os;
        EXPECT_EQ(UT::IsLinux(), c.linux) << c.os;
    }
    platform::DeviceProfile::setCurrent(saved);
}

TEST(UTEventTest, RemoveEventRemovesOnlyThatListener)
{
    platform::EventDispatcher d;
    const QString type = QStringLiteral("ping");
    int a = 0, b = 0;
    // The id returned on registration is what identifies the listener later; a lambda could not be
    // compared.
    const auto idA = d.addEventListener(type, [&](platform::Event&) { ++a; });
    d.addEventListener(type, [&](platform::Event&) { ++b; });
    UT::RemoveEvent(&d, type, idA);
    // An id under another event type and a null dispatcher are both ignored, and the second
    // listener must survive all three calls.
    UT::RemoveEvent(&d, QStringLiteral("other"), idA);
    UT::RemoveEvent(nullptr, type, idA);
    platform::Event e(type);
    d.dispatchEvent(e);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST(UTCallbackTest, CallbacksGetTheirOwnArgumentOrTheWholeObject)
{
    LogCapture log;
    QVariantList got;
    const UT::Callback record = [&](const QVariant& v) { got << v; };
    const QVariantList two{QStringLiteral("a"), QStringLiteral("b")};
    const QVariantList one{QStringLiteral("a")};

    // With an element for each callback, the list is dealt out by position.
    UT::RichiamaCallBack(std::vector<UT::Callback>{record, record}, two);
    EXPECT_EQ(got, (QVariantList{QStringLiteral("a"), QStringLiteral("b")}));

    got.clear();
    // The list is shorter than the row of callbacks: the first gets its element, the second has
    // none and gets the whole list.
    UT::RichiamaCallBack(std::vector<UT::Callback>{record, record}, one);
    EXPECT_EQ(got, (QVariantList{QStringLiteral("a"), QVariant(one)}));

    got.clear();
    // A single callback is not given the first element; it receives the list as it is.
    UT::RichiamaCallBack(record, two);
    EXPECT_EQ(got, (QVariantList{QVariant(two)}));

    got.clear();
    // The argument is no list, so both real callbacks get the 9 itself.
    UT::RichiamaCallBack(std::vector<UT::Callback>{record, UT::Callback(), record}, 9);  // not a function: skipped
    EXPECT_EQ(got, (QVariantList{9, 9}));
    // An empty function must be recognised before the call. Calling it would throw, and the
    // failure would show up in the log, which has to stay empty.
    UT::RichiamaCallBack(UT::Callback(), 1);
    EXPECT_TRUE(log.entries.empty());
}

TEST(UTCallbackTest, AFailingCallbackIsLoggedAndTheNextStillRuns)
{
    LogCapture log;
    int after = 0;
    // The exception is caught around each callback, not around the loop, so it reaches neither the
    // next callback nor the caller.
    UT::RichiamaCallBack(std::vector<UT::Callback>{[](const QVariant&) { throw std::runtime_error("bad"); },
                                                   [&](const QVariant&) { ++after; }});
    EXPECT_EQ(after, 1);
    EXPECT_EQ(log.count(QN::QNLog::EXCEPTION), 1);
}

TEST_F(UTTest, ApplicationDefersOnceToTheNextFrameWithItsArguments)
{
    QVariantList got;
    int calls = 0;
    UT::Application()->callLater(
        [&](const QVariantList& args) {
            got = args;
            ++calls;
        },
        {1, QStringLiteral("two")});
    EXPECT_EQ(calls, 0);
    rt().advanceFrames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, (QVariantList{1, QStringLiteral("two")}));
    rt().advanceFrames(3);
    EXPECT_EQ(calls, 1);

    // The owner is destroyed before the frame comes, which cancels the call; the count stays at
    // the 1 from the first part.
    auto owner = std::make_unique<platform::Lifetime>();
    UT::Application()->callLater([&](const QVariantList&) { ++calls; }, {}, owner->weak());
    owner.reset();
    rt().advanceFrames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(UTTest, CallLaterRunsOnTheNthFrame)
{
    // Counts below 1 are raised to 1, so even 0 and -2 wait for the next frame and never run at
    // once.
    for (int frames : {-2, 0, 1, 2, 5}) {
        SCOPED_TRACE(frames);
        // The reset starts the frame count again, so ranAt can be compared directly with the
        // requested number.
        rt().reset();
        int ranAt = -1;
        const auto fn = std::make_shared<const UT::CallLaterFunction>(
            [&](const QVariantList&) { ranAt = static_cast<int>(rt().frameCount()); });
        UT::QNCallLater(fn, {}, frames);
        rt().advanceFrames(8);
        EXPECT_EQ(ranAt, std::max(1, frames));
    }
}

TEST_F(UTTest, ARepeatedRequestRestartsTheCountdownAndRunsOnceWithTheNewArguments)
{
    std::vector<QVariantList> runs;
    // Requests are matched by this shared function object, so the same pointer has to be passed
    // each time for a request to replace the earlier one.
    const auto fn = std::make_shared<const UT::CallLaterFunction>([&](const QVariantList& a) { runs.push_back(a); });
    UT::QNCallLater(fn, {QStringLiteral("first")}, 3);
    UT::QNCallLater(fn, {QStringLiteral("second")}, 1);
    EXPECT_EQ(UT::pendingCallLaterCount(), 1u);
    rt().advanceFrames(1);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0], (QVariantList{QStringLiteral("second")}));
    // Goes past the third frame, on which the replaced request would have run.
    rt().advanceFrames(5);
    EXPECT_EQ(runs.size(), 1u);
    EXPECT_EQ(UT::pendingCallLaterCount(), 0u);

    // Restarted midway: counted again from the new request.
    UT::QNCallLater(fn, {1}, 2);
    rt().advanceFrames(1);
    // One frame of the two had passed. The new request counts three full frames from here, so the
    // function runs on the fourth frame in all, and not on the second.
    UT::QNCallLater(fn, {2}, 3);
    rt().advanceFrames(2);
    EXPECT_EQ(runs.size(), 1u);
    rt().advanceFrames(1);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1], (QVariantList{2}));
}

TEST_F(UTTest, CallLaterLogsAFailureAndSurvivesARuntimeReset)
{
    LogCapture log;
    int runs = 0;
    const auto failing =
        std::make_shared<const UT::CallLaterFunction>([](const QVariantList&) { throw std::runtime_error("x"); });
    UT::QNCallLater(failing);
    rt().advanceFrames(1);
    EXPECT_EQ(log.count(QN::QNLog::EXCEPTION), 1);

    const auto fn = std::make_shared<const UT::CallLaterFunction>([&](const QVariantList&) { ++runs; });
    UT::QNCallLater(fn, {}, 3);
    rt().reset();  // drops the scheduled countdown
    EXPECT_EQ(UT::pendingCallLaterCount(), 0u);
    // The same function must be accepted again after the reset and run once, which fails if the
    // dropped countdown still counts as pending or still fires.
    UT::QNCallLater(fn, {}, 1);
    rt().advanceFrames(1);
    EXPECT_EQ(runs, 1);
}
