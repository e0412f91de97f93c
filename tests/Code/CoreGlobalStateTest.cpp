/*
 * Checks the state that Core keeps for the whole app: its events, the working flag, the stored
 * review prompt setting, scene identifiers, version texts, view transitions and the native bridge.
 * Tests that need a run use a fixture on CoreTestEnv and start the core themselves, because
 * several of them check what happens before the start. Ending a run and starting another within
 * one test shows which values come from storage. State that outlives a single test, such as the
 * wall-clock base and the bridge, is put back by the fixtures.
 */
#include "Code/CoreGuid.h"
#include "Code/VLEvent.h"
#include "CoreTestEnv.h"
#include "QN/NativeQuenterra.h"
#include "harness/RecordingExtension.h"
#include "platform/LocalStore.h"
#include "platform/native/ExtensionRegistry.h"

#include <QRegularExpression>
#include <QSet>

using namespace Code;

// Collects core events as text in `events`. The list starts empty in each test, since GoogleTest
// builds a new fixture object per test.
class CoreGlobalStateTest : public CoreTestEnv {
protected:
    // Records the type and payload of every app-wide event on the instance.
    void listenToCore()
    {
        // Needs a started core, as it registers on the instance. A call before startCore() would
        // have nothing to listen to.
        for (const QString& type : {VLEvent::SCENA_CHANGED, VLEvent::AGGIORNA_INTERFACCIA, VLEvent::WORKING_CHANGE})
            core->addEventListener(type, [this](platform::Event& e) {
                // The cast to a reference throws if an event of another class arrives, so a wrong
                // event type fails the test instead of being recorded.
                auto& vl = dynamic_cast<VLEvent&>(e);
                events << vl.type() + QLatin1Char(':') +
                              (vl.UserData.isValid() ? vl.UserData.toString() : QStringLiteral("null"));
            });
    }
    QStringList events;
};

// The calls made before the start must also leave no trace: the list holds one event of each kind,
// from the calls after it.
TEST_F(CoreGlobalStateTest, AppEventsNeedAnInstance)
{
    Core::ScenaChanged();  // before Core: nothing, no error
    Core::InvalidaInterfaccia();
    startCore();
    listenToCore();
    Core::ScenaChanged();
    Core::InvalidaInterfaccia();
    EXPECT_EQ(events, (QStringList{QStringLiteral("scenaChanged:null"), QStringLiteral("aggiornaInterfaccia:null")}));
}

TEST_F(CoreGlobalStateTest, WorkingAnnouncesOnlyChanges)
{
    Core::setWorking(true);  // before Core: stored, not announced
    EXPECT_TRUE(Core::working());
    startCore();
    listenToCore();
    // The flag has been true since before the start, so setting it to true again changes nothing
    // and sends no event.
    Core::setWorking(true);
    EXPECT_TRUE(events.isEmpty());
    // Four calls make two changes: true to false, then false to true. The repeated calls in
    // between are silent.
    Core::setWorking(false);
    Core::setWorking(false);
    Core::setWorking(true);
    Core::setWorking(true);
    EXPECT_EQ(events, (QStringList{QStringLiteral("workingChange:false"), QStringLiteral("workingChange:true")}));
}

TEST_F(CoreGlobalStateTest, TheReviewPromptSwitchedOffStaysOffInTheNextRun)
{
    startCore();
    EXPECT_FALSE(Core::ProponiRecensioneApparso());  // fresh installation
    Core::setProponiRecensioneApparso(true);         // shown in this run
    Core::DisattivaProponiRecensione();
    // Destroys the core, so the flag read after the next start has to come from storage and not
    // from this run.
    core.reset();  // end of the run

    startCore();  // next run, same storage
    EXPECT_TRUE(Core::ProponiRecensioneApparso());
}

// The counterpart of the test above: within the run the flag stays false, while the stored value
// is already true.
TEST_F(CoreGlobalStateTest, SwitchingThePromptOffDoesNotTouchThisRunsFlag)
{
    startCore();
    Core::DisattivaProponiRecensione();
    EXPECT_FALSE(Core::ProponiRecensioneApparso());
    EXPECT_TRUE(platform::LocalStore(Core::SETUP_STORE).value(Core::DISATTIVA_PROPONI_RECENSIONE).toBool());
}

TEST_F(CoreGlobalStateTest, OnlyAStoredTrueSwitchesThePromptOff)
{
    // Converted with toBool(), the text "true", the number 1 and the text "yes" would all count as
    // true. Expecting false for them shows that the stored value's type matters, not just its
    // meaning.
    const QVariant values[] = {QStringLiteral("true"), 1, false, QStringLiteral("yes")};
    for (const QVariant& v : values) {
        platform::LocalStore store(Core::SETUP_STORE);
        store.setValue(Core::DISATTIVA_PROPONI_RECENSIONE, v);
        // The value must be written out before the start; otherwise the core could read an older
        // state and the row would prove nothing.
        ASSERT_TRUE(store.flush());
        startCore();
        EXPECT_FALSE(Core::ProponiRecensioneApparso()) << v.toString().toStdString();
        // Ends the run so that the next row starts a fresh core with its own stored value.
        core.reset();
    }
}

TEST_F(CoreGlobalStateTest, ADamagedSetupStoreReadsAsNotSwitchedOff)
{
    const QString path = platform::LocalStore::filePath(Core::SETUP_STORE);
    // Writing the file directly bypasses LocalStore, so the folder has to be created here.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The JSON breaks off in the middle of "true". The core must still start and treat the setting
    // as not given.
    f.write("{\"DisattivaProponiRecensione\": tru");
    f.close();
    startCore();
    EXPECT_TRUE(Core::isStarted());
    EXPECT_FALSE(Core::ProponiRecensioneApparso());
}

TEST(CoreGuid, TheSampleSceneNameHasTheForm)
{
    // The first 20 digits fill the groups of 8, 4, 4 and 4. The last group starts with the eight
    // clock digits C80C0207 and ends with the remaining four, 301D.
    const std::array<std::uint8_t, 24> digits{0x3, 0xC, 0xC, 0xA, 0xA, 0xF, 0xD, 0x0, 0x6, 0xB, 0x3, 0x9,
                                              0xB, 0x6, 0xB, 0x1, 0xE, 0xF, 0x0, 0xE, 0x3, 0x0, 0x1, 0xD};
    // Only the low 32 bits of the clock count.
    EXPECT_EQ(Guid::format(digits, 0x7F00000000LL + 0xC80C0207LL),
              QStringLiteral("3CCAAFD0-6B39-B6B1-EF0E-C80C0207301D"));
}

class CoreGuidTest : public CoreTestEnv {
protected:
    // The runtime's reset keeps the wall-clock base: put it back for the next test.
    void SetUp() override
    {
        CoreTestEnv::SetUp();
        savedBase_ = rt().wallClockMs();  // the clock is at 0
    }
    void TearDown() override
    {
        // Runs before the base teardown, while the runtime is still set up for this test.
        rt().setWallClockBase(savedBase_);
        CoreTestEnv::TearDown();
    }

private:
    std::int64_t savedBase_ = 0;
};

TEST_F(CoreGuidTest, GuidsOfOneMillisecondShareOnlyTheClockDigits)
{
    rt().setWallClockBase(0x1B2C3D4E5LL);  // low 32 bits 0xB2C3D4E5
    const QRegularExpression form(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    const QString a = Core::CreateGuid();
    const QString b = Core::CreateGuid();
    EXPECT_TRUE(form.match(a).hasMatch()) << a.toStdString();
    // The groups before it take 8 + 4 + 4 + 4 digits and four hyphens, so the clock digits start
    // at position 24.
    EXPECT_EQ(a.mid(24, 8), QStringLiteral("B2C3D4E5"));
    EXPECT_EQ(b.mid(24, 8), a.mid(24, 8));
    // Joins everything except the clock digits: the first 23 characters and the last 4. These must
    // differ although both identifiers come from the same millisecond.
    EXPECT_NE(a.left(23) + a.right(4), b.left(23) + b.right(4));

    rt().advanceTime(1);
    EXPECT_EQ(Core::CreateGuid().mid(24, 8), QStringLiteral("B2C3D4E6"));
}

TEST_F(CoreGuidTest, ManyGuidsNeverRepeatAndUseEveryDigit)
{
    QSet<QString> seen;
    QSet<QChar> digits;
    for (int i = 0; i < 2000; ++i) {
        const QString g = Core::CreateGuid();
        seen.insert(g);
        // Takes just the part before the clock digits, which do not vary at random. With 20 digits
        // from each of 2000 identifiers, a digit missing by chance is practically impossible.
        for (QChar c : g.left(23)) digits.insert(c);
    }
    EXPECT_EQ(seen.size(), 2000);
    EXPECT_EQ(digits.size(), 17);  // 16 digits and the hyphen
}

TEST(CoreVersion, VersionFromTheBuild)
{
    EXPECT_EQ(Core::getAppVersion(), QStringLiteral("1.0.5"));
    EXPECT_EQ(Core::getAppVersionDesc(), QStringLiteral("ver. 1.0.5"));
    EXPECT_EQ(Core::getAppVersionDesc(false), QStringLiteral("1.0.5"));
}

// The two transitions mirror each other: forward covers the old view while moving up, back
// uncovers it while moving down.
TEST(CoreTransitions, ForwardSlidesUpOverAndBackSlidesDownAway)
{
    const ViewTransition jump = Core::getJumpTransiction();
    EXPECT_EQ(jump.kind, ViewTransition::Kind::Slide);
    EXPECT_EQ(jump.direction, ViewTransition::Direction::Up);
    EXPECT_EQ(jump.mode, ViewTransition::Mode::Cover);
    EXPECT_TRUE(jump.suspendBackgroundProcessing);
    const ViewTransition back = Core::getReturnTransiction();
    EXPECT_EQ(back.kind, ViewTransition::Kind::Slide);
    EXPECT_EQ(back.direction, ViewTransition::Direction::Down);
    EXPECT_EQ(back.mode, ViewTransition::Mode::Uncover);
    EXPECT_TRUE(back.suspendBackgroundProcessing);
}

// The bridge keeps its context for the run: each test starts without one.
class CoreNativeBridgeTest : public CoreTestEnv {
protected:
    void SetUp() override
    {
        CoreTestEnv::SetUp();
        harness::resetNativeBridgeState();
    }
    void TearDown() override
    {
        harness::resetNativeBridgeState();
        CoreTestEnv::TearDown();
    }
};

TEST_F(CoreNativeBridgeTest, WithoutTheExtensionEveryReadIsNullAndLogged)
{
    // Removes the registration so that both reads fail. Two log lines for two reads show that the
    // null result is not remembered.
    platform::native::ExtensionRegistry::unregisterExtension(QN::NativeQuenterra::EXTENSION_ID);
    EXPECT_EQ(Core::nativeQuenterra(), nullptr);
    EXPECT_EQ(Core::nativeQuenterra(), nullptr);
    EXPECT_EQ(logCount(QStringLiteral("No native extension is registered for \"QN.NativeQuenterra\"")), 2);
}

TEST_F(CoreNativeBridgeTest, WithTheExtensionEveryReadGivesTheSameBridge)
{
    auto extension = platform::native::RecordingExtension::install(QN::NativeQuenterra::EXTENSION_ID);
    QN::NativeQuenterra* first = Core::nativeQuenterra();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Core::nativeQuenterra(), first);
    // Two reads but one context: the bridge is created once and then reused.
    EXPECT_EQ(extension->contextsMade(), 1);
    extension->uninstall();
}
