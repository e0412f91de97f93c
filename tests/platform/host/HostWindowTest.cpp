// The desktop window shows the device screen scaled to fit whatever size it
// has, and input reaches the device screen through the same scale.
#include "TestEnv.h"

#include "platform/DeviceProfile.h"
#include "platform/display/Bitmap.h"
#include "platform/display/PixelBuffer.h"
#include "platform/host/HostWindow.h"
#include "platform/input/InputEvents.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QScreen>
#include <QTouchEvent>
#include <QWheelEvent>
#include <optional>
#include <vector>

using namespace platform;

namespace {

// Compares channel by channel and ignores alpha, so kRed and kBlue can be given without it. The
// tolerance is for scaled pictures; a tolerance of 0 asks for the exact colour.
bool near(QColor got, QRgb expected, int tolerance = 8)
{
    const QColor e = QColor::fromRgb(expected);
    return std::abs(got.red() - e.red()) <= tolerance && std::abs(got.green() - e.green()) <= tolerance &&
           std::abs(got.blue() - e.blue()) <= tolerance;
}

constexpr QRgb kRed = 0xCC2020, kBlue = 0x2040CC;

}  // namespace

class HostWindowTest : public FreshEnvTest {
protected:
    void SetUp() override
    {
        FreshEnvTest::SetUp();
        useDevice({200, 300});
        // The device screen: red on its left half, blue on its right.
        stage->addChild(Bitmap::create(PixelBuffer::create(100, 300, false, 0xFF000000 | kRed)));
        auto right = Bitmap::create(PixelBuffer::create(100, 300, false, 0xFF000000 | kBlue));
        right->setPosition(100, 0);
        stage->addChild(right);
        // The type is captured by value because the list it comes from is gone once the loop ends,
        // while the listeners live on.
        for (const QString& type : {PointerEvent::MOUSE_DOWN, PointerEvent::MOUSE_MOVE, PointerEvent::MOUSE_UP,
                                    PointerEvent::CLICK, PointerEvent::MOUSE_WHEEL})
            stage->addEventListener(type, [this, type](Event& e) {
                const auto& p = static_cast<PointerEvent&>(e);
                seen.push_back({type, QPointF(p.stageX(), p.stageY())});
            });
        for (const QString& type : {TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_MOVE, TouchEvent::TOUCH_END})
            stage->addEventListener(type, [this, type](Event& e) {
                const auto& t = static_cast<TouchEvent&>(e);
                seen.push_back({type, QPointF(t.stageX(), t.stageY())});
            });
        stage->setMultitouchMode(Stage::MultitouchMode::TouchPoint);
    }
    void TearDown() override
    {
        // The window goes first, while the stage and the environment it works with are still
        // there. The device profile is shared by the process, so it is then set back to the one
        // made from no arguments.
        window.reset();
        DeviceProfile::setCurrent(DeviceProfile::fromArguments({}));
        FreshEnvTest::TearDown();
    }

    // Changes only the pixel size in a copy of the current profile, then opens a new window for
    // it; an old window is destroyed once the new one is made. On return the window has its fitted
    // size.
    void useDevice(QSize pixels)
    {
        DeviceProfile p = DeviceProfile::current();
        p.screenPixels = pixels;
        DeviceProfile::setCurrent(p);
        window = std::make_unique<HostWindow>(stage);
        window->show();
        QCoreApplication::processEvents();
        // The next frame fits the window to the frame it got once shown.
        rt().advanceFrames(1);
        QCoreApplication::processEvents();
    }
    void resizeTo(QSize size)
    {
        window->resize(size);
        QCoreApplication::processEvents();
    }
    QImage shown() const { return window->grab().toImage(); }

    // A move has no button of its own, so NoButton is given for it; what is held goes in the
    // buttons argument. A release names the left button but reports none held.
    void mouse(QEvent::Type type, QPointF at, Qt::MouseButtons buttons)
    {
        QMouseEvent e(type, at, window->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &e);
    }
    void press(QPointF at) { mouse(QEvent::MouseButtonPress, at, Qt::LeftButton); }
    void moveTo(QPointF at, bool held) { mouse(QEvent::MouseMove, at, held ? Qt::LeftButton : Qt::NoButton); }
    void release(QPointF at) { mouse(QEvent::MouseButtonRelease, at, Qt::NoButton); }
    void wheel(QPointF at)
    {
        QWheelEvent e(at, window->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(window.get(), &e);
    }
    void touch(QEvent::Type type, int id, QEventPoint::State state, QPointF at)
    {
        // Static, so that the events of one touch come from one device that outlives them.
        static QPointingDevice finger(QStringLiteral("finger"), 7, QInputDevice::DeviceType::TouchScreen,
                                      QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 5, 0);
        QEventPoint point(id, state, at, window->mapToGlobal(at));
        QTouchEvent e(type, &finger, Qt::NoModifier, {point});
        QApplication::sendEvent(window.get(), &e);
    }

    struct Seen {
        QString type;
        QPointF at;
    };
    std::optional<QPointF> last(const QString& type) const
    {
        for (auto it = seen.rbegin(); it != seen.rend(); ++it)
            if (it->type == type) return it->at;
        return std::nullopt;
    }
    int count(const QString& type) const
    {
        return int(std::count_if(seen.begin(), seen.end(), [&](const Seen& s) { return s.type == type; }));
    }

    // Members are destroyed in reverse order, so the stage outlives the window made on it.
    StagePtr stage = Stage::create(1, 1);
    std::unique_ptr<HostWindow> window;
    std::vector<Seen> seen;
};

TEST_F(HostWindowTest, AResizeOfAnySizeChangesTheScaleNeverTheDeviceScreen)
{
    int stageResizes = 0;
    stage->addEventListener(StageResizeEvent::RESIZE, [&](Event&) { ++stageResizes; });
    struct Case {
        QSize window;
        QPointF red, blue;          // middles of the two halves, in window pixels
        std::vector<QPointF> bars;  // points of the bars
    };
    // The scale is the smaller of width / 200 and height / 300. For 100 x 300 that is 0.5: a
    // picture of 100 x 150 with bars of (300 - 150) / 2 = 75 above and below. For 400 x 300 it is
    // 1, with bars 100 wide, so the red middle is at 100 + 50 = 150.
    const Case cases[] = {
        {{100, 300}, {25, 150}, {75, 150}, {{50, 20}, {50, 280}}},      // half the scale, bars above and below
        {{400, 300}, {150, 150}, {250, 150}, {{50, 150}, {350, 150}}},  // one to one, bars left and right
        {{600, 900}, {150, 450}, {450, 450}, {}},                       // three times, no bars
        {{200, 300}, {50, 150}, {150, 150}, {}},                        // back to one to one
    };
    // The same window goes through the sizes in order, so the last case also shows that nothing is
    // left from the earlier ones.
    for (const Case& c : cases) {
        resizeTo(c.window);
        const QImage picture = shown();
        ASSERT_EQ(picture.size(), c.window);
        EXPECT_TRUE(near(picture.pixelColor(c.red.toPoint()), kRed)) << c.window.width() << "x" << c.window.height();
        EXPECT_TRUE(near(picture.pixelColor(c.blue.toPoint()), kBlue)) << c.window.width() << "x" << c.window.height();
        for (const QPointF& bar : c.bars)
            EXPECT_TRUE(near(picture.pixelColor(bar.toPoint()), HostWindow::kBarColour, 0))
                << c.window.width() << "x" << c.window.height() << " at " << bar.x() << "," << bar.y();
        EXPECT_EQ(stage->stageWidth(), 200);
        EXPECT_EQ(stage->stageHeight(), 300);
    }
    EXPECT_EQ(stageResizes, 0);
}

TEST_F(HostWindowTest, APressReachesTheDeviceScreenThroughTheScaleAndNothingFromABar)
{
    resizeTo({100, 300});  // the screen at half its pixels, from y 75 to 225
    struct Case {
        const char* what;
        QPointF at;
        std::optional<QPointF> reaches;
    };
    // A window point maps to (x / 0.5, (y - 75) / 0.5): (10, 80) gives (20, 10).
    const Case cases[] = {
        {"the middle", {50, 150}, QPointF(100, 150)},
        {"near the top-left corner", {10, 80}, QPointF(20, 10)},
        {"the bar above", {50, 20}, std::nullopt},
        {"the bar below", {50, 290}, std::nullopt},
    };
    for (const Case& c : cases) {
        seen.clear();
        press(c.at);
        release(c.at);
        if (c.reaches) {
            ASSERT_TRUE(last(PointerEvent::MOUSE_DOWN)) << c.what;
            EXPECT_EQ(*last(PointerEvent::MOUSE_DOWN), *c.reaches) << c.what;
            EXPECT_EQ(*last(PointerEvent::MOUSE_UP), *c.reaches) << c.what;
            EXPECT_EQ(count(PointerEvent::CLICK), 1) << c.what;
        } else {
            EXPECT_TRUE(seen.empty()) << c.what;  // no press, no release, no click
        }
    }
}

TEST_F(HostWindowTest, ADragIntoABarGoesOnAlongTheEdgeAndTheBarsTakeNoHoverOrWheel)
{
    resizeTo({100, 300});
    press({50, 150});
    // The point is in the bar: (10 - 75) / 0.5 = -130 is held to the top edge at 0, while x is
    // still 50 / 0.5 = 100. The release goes the same way, so the drag gets its end.
    moveTo({50, 10}, true);
    ASSERT_TRUE(last(PointerEvent::MOUSE_MOVE));
    EXPECT_EQ(*last(PointerEvent::MOUSE_MOVE), QPointF(100, 0));
    release({50, 10});
    ASSERT_TRUE(last(PointerEvent::MOUSE_UP));
    EXPECT_EQ(*last(PointerEvent::MOUSE_UP), QPointF(100, 0));

    seen.clear();
    moveTo({50, 20}, false);
    wheel({50, 20});
    EXPECT_TRUE(seen.empty());
    // The same wheel over the picture does arrive, so the silence before it is due to the bar.
    wheel({50, 150});
    ASSERT_TRUE(last(PointerEvent::MOUSE_WHEEL));
    EXPECT_EQ(*last(PointerEvent::MOUSE_WHEEL), QPointF(100, 150));
}

TEST_F(HostWindowTest, AFingerThatLandsInABarTouchesNothingUntilItLifts)
{
    resizeTo({100, 300});
    // Where the finger lands decides for the whole touch: moving on to the picture does not start
    // one.
    touch(QEvent::TouchBegin, 1, QEventPoint::Pressed, {50, 20});
    touch(QEvent::TouchUpdate, 1, QEventPoint::Updated, {50, 150});
    touch(QEvent::TouchEnd, 1, QEventPoint::Released, {50, 150});
    EXPECT_TRUE(seen.empty());

    touch(QEvent::TouchBegin, 2, QEventPoint::Pressed, {50, 150});
    ASSERT_TRUE(last(TouchEvent::TOUCH_BEGIN));
    EXPECT_EQ(*last(TouchEvent::TOUCH_BEGIN), QPointF(100, 150));
    // This finger began on the picture, so its move into the bar still counts: (290 - 75) / 0.5 =
    // 430 is held to the bottom edge, 300.
    touch(QEvent::TouchUpdate, 2, QEventPoint::Updated, {50, 290});
    EXPECT_EQ(*last(TouchEvent::TOUCH_MOVE), QPointF(100, 300));
    touch(QEvent::TouchEnd, 2, QEventPoint::Released, {50, 290});
    EXPECT_EQ(count(TouchEvent::TOUCH_END), 1);
}

TEST_F(HostWindowTest, TheWindowOpensAtTheLargestSizeThatShowsTheWholeDeviceScreenAtMostOneToOne)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    // The room is in window units; times the ratio it is in device pixels, the unit of the
    // profile's size.
    const QSize room = screen->availableGeometry().size();
    const double ratio = screen->devicePixelRatio();
    // A small device, one too large on both sides, and one too wide. With a ratio of 1, no frame
    // and a room of 800 x 600, the last is 2400 x 600 and opens at 800 x 200.
    for (const QSize device :
         {QSize(200, 300), room * ratio * 2, QSize(room.width() * ratio * 3, room.height() * ratio)}) {
        useDevice(device);
        const QSize got = window->size();
        const QSize pixels = got * ratio;
        EXPECT_LE(got.width(), room.width());
        EXPECT_LE(got.height(), room.height());
        EXPECT_LE(pixels.width(), device.width());
        // The device screen's shape, and one side, frame included, as large
        // as the room (or the device's own pixels).
        const QRect outer = window->frameGeometry();
        EXPECT_NEAR(double(got.width()) / got.height(), double(device.width()) / device.height(), 0.01);
        // The window may stop growing for one of three reasons: its frame fills the room's width,
        // or its height, or it already shows the device one to one.
        EXPECT_TRUE(outer.width() == room.width() || outer.height() == room.height() || pixels == device)
            << got.width() << "x" << got.height();
        EXPECT_TRUE(screen->availableGeometry().contains(outer));
    }
}
