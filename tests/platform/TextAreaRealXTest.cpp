// Typing into the native text area under a real X server: the host window is
// shown and activated, the text area takes the focus, and key events go to
// the window the way the X server's keys arrive, through Qt's focus routing.
// Run by scripts/run-x-tests.sh under xvfb-run; skips itself elsewhere.
#include "../Code/CoreTestEnv.h"
#include "Code/StageScreenHost.h"
#include "Components/BalloonCtrl.h"
#include "Components/WindowTextCtrl.h"
#include "platform/host/HostWindow.h"
#include "platform/input/Stage.h"
#include "views/MainView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QWindow>

namespace {

bool realDisplay()
{
    return QGuiApplication::platformName() == QStringLiteral("xcb") && !qEnvironmentVariableIsEmpty("DISPLAY");
}

// Lets the X server and Qt settle, until `done` or a bounded number of rounds.
template <class F>
bool processUntil(F done)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

void pressKey(QWindow* window, int key, const QString& text)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(window, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(window, &up);
}

class TextAreaRealXTest : public CoreTestEnv {};

}  // namespace

TEST_F(TextAreaRealXTest, TypedKeysReachTheBalloonTextInUpperCase)
{
    if (!realDisplay()) GTEST_SKIP() << "needs a real X display (run scripts/run-x-tests.sh)";

    auto stage = platform::Stage::create(480, 800);
    Code::StageScreenHost stageHost{stage};
    core = std::make_unique<Code::Core>(stageHost);
    rt().advanceFrames(1);

    auto screen = views::MainView::create();
    stage->addChild(screen);
    views::MainView::setInstance(screen);
    auto balloon = std::make_shared<Components::BalloonCtrl>();
    balloon->setPosition(240, 200);
    screen->addChild(balloon);
    auto menu = platform::DisplayContainer::create();
    stage->addChild(menu);

    platform::HostWindow host(stage);
    host.resize(480, 800);
    host.show();
    host.activateWindow();
    ASSERT_TRUE(processUntil([&] { return host.isActiveWindow(); })) << "the window never became active";

    auto window = Components::WindowTextCtrl::create();
    menu->addChild(window);
    window->open(balloon);
    rt().advanceFrames(1);
    QPlainTextEdit* edit = window->textArea()->nativeEditor();
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(processUntil([&] { return edit->hasFocus(); })) << "the text area never took the focus";
    EXPECT_TRUE(edit->isVisible());

    QWindow* xWindow = host.windowHandle();
    ASSERT_NE(xWindow, nullptr);
    pressKey(xWindow, Qt::Key_C, QStringLiteral("c"));
    pressKey(xWindow, Qt::Key_I, QStringLiteral("i"));
    pressKey(xWindow, Qt::Key_A, QStringLiteral("a"));
    pressKey(xWindow, Qt::Key_O, QStringLiteral("o"));
    pressKey(xWindow, Qt::Key_Agrave, QStringLiteral("à"));
    pressKey(xWindow, Qt::Key_Backspace, QString());
    processUntil([&] { return edit->toPlainText() == QStringLiteral("ciao"); });

    EXPECT_EQ(edit->toPlainText(), QStringLiteral("ciao"));
    EXPECT_EQ(window->textArea()->text(), QStringLiteral("ciao"));
    EXPECT_EQ(window->testo, QStringLiteral("CIAO"));

    window->ApplicaVariazioni();
    EXPECT_EQ(balloon->testo, QStringLiteral("CIAO"));

    // Closing hides the native edit with the window.
    window->close();
    rt().advanceFrames(1);
    EXPECT_FALSE(edit->isVisible());

    stage->removeChildren();
    views::MainView::setInstance(nullptr);
}
