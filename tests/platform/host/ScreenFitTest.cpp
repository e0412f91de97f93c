// The geometry of the desktop window: where the device screen lies in a
// window of any size, and the window size that fits a computer's screen.
#include "platform/host/ScreenFit.h"

#include <gtest/gtest.h>

using platform::ScreenFit;

// Each case runs the same checks on the placement, the identity flag and the mapping in both
// directions, so a new window shape needs one more table row.
TEST(ScreenFitTest, TheDeviceScreenFillsTheWindowUniformlyAndCentred)
{
    struct Case {
        const char* what;
        QSize device, window;
        QRect area;
    };
    // The smaller of the two side ratios sets the size. For 768x1024 in 500x900 that is 500/768,
    // so the height is 666.67, rounded to 667, and the 233 spare rows leave a top bar of 116, the
    // odd row going below.
    const Case cases[] = {
        {"one to one", {768, 1024}, {768, 1024}, {0, 0, 768, 1024}},
        {"the benchmark's window", {1536, 2048}, {720, 960}, {0, 0, 720, 960}},
        {"narrow and tall: bars above and below", {768, 1024}, {500, 900}, {0, 116, 500, 667}},
        {"wide and low: bars left and right", {768, 1024}, {1200, 700}, {337, 0, 525, 700}},
        {"landscape in a wide window", {1024, 768}, {1200, 700}, {133, 0, 933, 700}},
        {"larger than the device", {200, 300}, {600, 900}, {0, 0, 600, 900}},
        {"the device's shape but for a pixel's rounding", {2048, 1536}, {1278, 958}, {0, 0, 1278, 958}},
        {"no window yet", {768, 1024}, {0, 0}, {}},
    };
    for (const Case& c : cases) {
        const ScreenFit fit(c.device, c.window);
        EXPECT_EQ(fit.area(), c.area) << c.what;
        EXPECT_EQ(fit.isIdentity(), c.device == c.window) << c.what;
        // With no window the area is empty and has no corners or scale to compare, so the case
        // ends after checking that not even the origin is shown.
        if (fit.area().isEmpty()) {
            EXPECT_FALSE(fit.shows(QPointF(0, 0))) << c.what;
            continue;
        }
        // The device's corners are the area's; any point maps there and back.
        EXPECT_EQ(fit.toWindow(QPointF(0, 0)), QPointF(fit.area().topLeft())) << c.what;
        // QRect::right() and bottom() name the last pixel inside, so one is added to reach the
        // outer edge, where the device's far corner belongs.
        EXPECT_EQ(fit.toWindow(QPointF(c.device.width(), c.device.height())),
                  QPointF(fit.area().right() + 1, fit.area().bottom() + 1))
            << c.what;
        const QPointF p(c.device.width() * 0.3, c.device.height() * 0.7);
        EXPECT_NEAR(fit.toDevice(fit.toWindow(p)).x(), p.x(), 1e-9) << c.what;
        EXPECT_NEAR(fit.toDevice(fit.toWindow(p)).y(), p.y(), 1e-9) << c.what;
        // Width and height are rounded to whole pixels separately, so the two scales may differ
        // slightly: 500/768 is 0.6510 and 667/1024 is 0.6514.
        EXPECT_NEAR(fit.scaleX(), fit.scaleY(), 0.002) << c.what;
    }
}

TEST(ScreenFitTest, ThePointsOfTheBarsAreNotOnTheDeviceAndADragStopsAtItsEdge)
{
    const ScreenFit fit({768, 1024}, {500, 900});  // the screen at y 116 to 783
    EXPECT_TRUE(fit.shows(QPointF(250, 450)));
    EXPECT_TRUE(fit.shows(QPointF(0, 116)));
    EXPECT_TRUE(fit.shows(QPointF(499.5, 782.5)));
    EXPECT_FALSE(fit.shows(QPointF(250, 115.5)));
    // The far edges are exclusive: 782.5 is still on the screen, 783 is the first row of the lower
    // bar.
    EXPECT_FALSE(fit.shows(QPointF(250, 783)));
    EXPECT_FALSE(fit.shows(QPointF(-1, 450)));
    EXPECT_FALSE(fit.shows(QPointF(500, 450)));
    // Only the coordinate that lies outside is changed: y stops at 0 while x maps as usual, 250 *
    // 768 / 500 = 384.
    EXPECT_EQ(fit.clampedToDevice(QPointF(250, 10)), QPointF(fit.toDevice(QPointF(250, 0)).x(), 0));
    // Clamping may return the full device size, one step past the last point that shows() accepts.
    EXPECT_EQ(fit.clampedToDevice(QPointF(900, 890)), QPointF(768, 1024));
}

TEST(ScreenFitTest, TheWindowTakesTheLargestSizeThatFitsTheScreenLessItsFrameAtMostOneToOne)
{
    struct Case {
        const char* what;
        QSize device, available;
        QMargins frame;  // left, top, right, bottom
        double ratio;
        QSize window;
    };
    const QMargins titleBar(1, 20, 1, 5);
    // The frame comes off the available size first, and the result is rounded down. With the panel
    // and title bar 728 - 25 leaves 703 rows, and 703 * 768 / 1024 = 527.25 gives 527. The ratio
    // lowers the one-to-one cap, as 1536 device pixels at ratio 2 are 768 window units. Without
    // any room the size stays at 1x1, not zero or negative.
    const Case cases[] = {
        {"a laptop, no window manager", {768, 1024}, {1366, 768}, {}, 1, {576, 768}},
        {"a laptop with a panel and a title bar", {768, 1024}, {1366, 728}, titleBar, 1, {527, 703}},
        {"a large tablet on a laptop", {1536, 2048}, {1366, 768}, {}, 1, {576, 768}},
        {"a large tablet, landscape, on a full-HD screen", {2048, 1536}, {1920, 1080}, titleBar, 1, {1406, 1055}},
        {"a screen taller than the tablet: one to one", {768, 1024}, {2200, 2200}, {}, 1, {768, 1024}},
        {"a 4K screen at ratio 2: sharp, one to one", {1536, 2048}, {1920, 1080}, titleBar, 2, {768, 1024}},
        {"a 4K screen at ratio 2, the small tablet", {768, 1024}, {1920, 1080}, {}, 2, {384, 512}},
        {"a ratio of 1.5", {1536, 2048}, {1280, 720}, {}, 1.5, {540, 720}},
        {"no room at all", {768, 1024}, {10, 10}, QMargins(20, 20, 20, 20), 1, {1, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::fittedWindowSize(c.device, c.available, c.frame, c.ratio), c.window) << c.what;
}
