/*
 * Checks the sequence a Core runs from its constructor until `isStarted`, and what the static
 * getters return before, during and after a run. Most tests hand it hooks that append to `steps`:
 * the catalogue is initialised in the constructor and polled once a frame, and on the frame where
 * it settles the default ease, the library and the scene follow in that order. The library and
 * scene hooks return dummy pointers, so the tests compare addresses to see which object Core
 * holds.
 */
#include "Code/Libreria.h"
#include "Code/VLEvent.h"
#include "CoreTestEnv.h"

#include <stdexcept>

using namespace Code;

namespace {
// Opaque stand-ins for the library and the scene: Core never looks inside.
template <typename T>
std::shared_ptr<T> token()
{
    // The returned pointer shares ownership with the int but is typed as T. Releasing the last
    // copy frees the int and runs no T destructor, so T may stay incomplete; the pointer must only
    // be compared, never followed.
    auto owner = std::make_shared<int>(0);
    return std::shared_ptr<T>(owner, reinterpret_cast<T*>(owner.get()));
}
}  // namespace

class CoreStartupTest : public CoreTestEnv {
protected:
    // Hooks that record each step; the catalogue loads after `framesToLoad` checks.
    StartupHooks recordingHooks(int framesToLoad, CatalogueState settled = CatalogueState::Loaded)
    {
        StartupHooks h;
        h.initCatalogue = [this](const QString& app, const QString& lang) {
            steps << QStringLiteral("init ") + app + QLatin1Char(' ') + lang;
        };
        h.catalogueState = [this, framesToLoad, settled] {
            steps << QStringLiteral("check");
            // The counter goes up before the comparison, so with `framesToLoad` 3 the checks 1 to
            // 3 say Loading and the fourth gives the settled state. With 0 the first check settles
            // it.
            return ++checks > framesToLoad ? settled : CatalogueState::Loading;
        };
        h.setDefaultEase = [this] { steps << QStringLiteral("ease"); };
        h.startLibreria = [this] {
            steps << QStringLiteral("libreria");
            return libreria;
        };
        // A bool is printed as 1 or 0, so "libreria=1" shows that Core already held the hook's
        // library when it asked for the scene.
        h.createScena = [this] {
            // The scene reads the stage and the screen size: both are set by now.
            steps << QStringLiteral("scena stage=%1 size=%2x%3 libreria=%4")
                         .arg(Core::stage() == &host.stage)
                         .arg(Core::ScreenWidth())
                         .arg(Core::ScreenHeight())
                         .arg(Core::libreria() == libreria.get());
            return scena;
        };
        return h;
    }

    QStringList steps;
    int checks = 0;
    std::shared_ptr<Libreria> libreria = token<Libreria>();
    std::shared_ptr<Scena> scena = token<Scena>();
};

TEST_F(CoreStartupTest, RunsTheStepsInOrderOnceTheCatalogueHasLoaded)
{
    // Made directly, not with `startCore`, which would advance a frame and hide what the
    // constructor does by itself.
    core = std::make_unique<Core>(host, recordingHooks(3));
    EXPECT_EQ(Core::instance(), core.get());
    EXPECT_EQ(steps, QStringList{QStringLiteral("init vorlani en_uk")});
    EXPECT_FALSE(Core::isStarted());

    rt().advanceFrames(3);  // three checks, still loading
    EXPECT_EQ(steps.count(QStringLiteral("check")), 3);
    EXPECT_FALSE(Core::isStarted());
    EXPECT_EQ(Core::scenaCorrente(), nullptr);
    EXPECT_EQ(Core::ScreenWidth(), 0);

    rt().advanceFrames(1);  // loaded: the rest runs on this frame
    EXPECT_EQ(steps,
              (QStringList{QStringLiteral("init vorlani en_uk"), QStringLiteral("check"), QStringLiteral("check"),
                           QStringLiteral("check"), QStringLiteral("check"), QStringLiteral("ease"),
                           QStringLiteral("libreria"), QStringLiteral("scena stage=1 size=1152x1536 libreria=1")}));
    EXPECT_TRUE(Core::isStarted());
    EXPECT_EQ(Core::scenaCorrente(), scena.get());
    ASSERT_EQ(Core::scene().size(), 1u);
    EXPECT_EQ(Core::libreria(), libreria.get());

    rt().advanceFrames(5);  // never again
    // One init, four checks and the three later steps make eight; another poll would raise the
    // count.
    EXPECT_EQ(steps.size(), 8);
}

TEST_F(CoreStartupTest, AFailedCatalogueIsLoggedOnceAndStartUpGoesOn)
{
    core = std::make_unique<Core>(host, recordingHooks(2, CatalogueState::Failed));
    // Checks 1 and 2 say Loading and the third says Failed, after which start-up completes on that
    // same frame.
    rt().advanceFrames(3);
    EXPECT_TRUE(Core::isStarted());
    EXPECT_EQ(Core::scenaCorrente(), scena.get());
    EXPECT_EQ(logCount(QStringLiteral("message catalogue could not be loaded")), 1);
    rt().advanceFrames(3);
    // Three further frames add no check: a failed load is not tried again.
    EXPECT_EQ(steps.count(QStringLiteral("check")), 3);
}

TEST_F(CoreStartupTest, AFailingStepIsLoggedAndTheLaterStepsStillRun)
{
    StartupHooks h = recordingHooks(0);
    // The return type must be spelled out: a lambda that only throws is deduced as void and would
    // not convert to a hook that returns a library.
    h.startLibreria = []() -> std::shared_ptr<Libreria> { throw std::runtime_error("library folder unreadable"); };
    startCore(h);
    EXPECT_TRUE(Core::isStarted());
    // The empty library of first use stays.
    ASSERT_NE(Core::libreria(), nullptr);
    EXPECT_NE(Core::libreria(), libreria.get());
    // Reading a member is possible only because this is a real library; the line before has ruled
    // out the fixture's dummy pointer.
    EXPECT_TRUE(Core::libreria()->puppets.empty());
    EXPECT_EQ(Core::scenaCorrente(), scena.get());
    EXPECT_EQ(logCount(QStringLiteral("library folder unreadable")), 1);
}

TEST_F(CoreStartupTest, WithoutHooksItStartsOnTheNextFrame)
{
    core = std::make_unique<Core>(host);
    EXPECT_FALSE(Core::isStarted());
    rt().advanceFrames(1);
    EXPECT_TRUE(Core::isStarted());
    EXPECT_EQ(Core::stage(), &host.stage);
    EXPECT_EQ(Core::ScreenWidth(), 1152);
    // There was no hook to create a scene, and start-up counts as complete without one.
    EXPECT_EQ(Core::scenaCorrente(), nullptr);
}

TEST_F(CoreStartupTest, ThereIsOneCorePerRun)
{
    startCore();
    FakeScreenHost other;
    // The refused second Core must not disturb the registration of the first, which the next line
    // checks.
    EXPECT_THROW(Core second(other), platform::Error);
    EXPECT_EQ(Core::instance(), core.get());
    EXPECT_EQ(Core::ScreenWidth(), 1152);
}

TEST_F(CoreStartupTest, EndingTheRunClearsTheGlobalState)
{
    startCore(recordingHooks(0));
    // Set to true so that the false read after the end of the run proves a reset and not just the
    // initial value.
    Core::setWorking(true);
    core.reset();
    EXPECT_EQ(Core::instance(), nullptr);
    EXPECT_FALSE(Core::isStarted());
    EXPECT_EQ(Core::scenaCorrente(), nullptr);
    // The next read makes a new empty library, not the ended run's.
    ASSERT_NE(Core::libreria(), nullptr);
    EXPECT_NE(Core::libreria(), libreria.get());
    EXPECT_TRUE(Core::libreria()->scene.empty());
    EXPECT_EQ(Core::ScreenWidth(), 0);
    EXPECT_FALSE(Core::working());
    EXPECT_TRUE(Core::language().isEmpty());
}

TEST_F(CoreStartupTest, ACoreDestroyedWhileWaitingForTheCatalogueNeverFinishes)
{
    core = std::make_unique<Core>(host, recordingHooks(100));
    rt().advanceFrames(2);
    core.reset();
    // 200 frames are well past the 100 checks this catalogue needs, so a poll that outlived the
    // Core would have reached "ease" by now.
    rt().advanceFrames(200);
    EXPECT_EQ(steps.count(QStringLiteral("check")), 2);
    EXPECT_FALSE(steps.contains(QStringLiteral("ease")));
}
