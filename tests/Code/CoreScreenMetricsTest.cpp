/*
 * Checks the arithmetic that turns a stage size in pixels and a density class into a layout in
 * application units, first on `ScreenMetrics::compute` alone and then through the static getters
 * of a started Core. The scale factor is 240 divided by the density, so 320 gives 0.75 and 160
 * gives 1.5, and a length in units is the pixels times that factor. The conversions with `Inv` in
 * their name go back from units to pixels.
 */
#include "Code/CoreScreenMetrics.h"
#include "CoreTestEnv.h"

using namespace Code;

TEST(CoreScreenMetrics, TheMetricsOfTheReferenceScreens)
{
    // The last two rows reach the same 480 x 720 units from different stages (640 x 0.75 and 320 x
    // 1.5), yet their head sizes are 235 and 117: the head size cannot be worked out from the
    // units alone.
    const struct {
        QSize pixels;
        int density;
        double factor;
        int width, height;
        double insert, icon;
        bool large;
        int head;
    } cases[] = {
        {{1536, 2048}, 320, 0.75, 1152, 1536, 1.0, 1344.0 / 680.0, true, 527},
        {{640, 960}, 320, 0.75, 480, 720, 600.0 / 1344.0, 600.0 / 680.0, false, 235},
        {{320, 480}, 160, 1.5, 480, 720, 600.0 / 1344.0, 600.0 / 680.0, false, 117},
    };
    for (const auto& c : cases) {
        // The head size differs in every row, so it tells which one failed.
        SCOPED_TRACE(c.head);
        const ScreenMetrics m = ScreenMetrics::compute(c.pixels, c.density);
        EXPECT_EQ(m.curDensity, c.density);
        EXPECT_EQ(m.appDPI, 240);
        EXPECT_DOUBLE_EQ(m.curScaleFactor, c.factor);
        EXPECT_EQ(m.ScreenWidth, c.width);
        EXPECT_EQ(m.ScreenHeight, c.height);
        EXPECT_DOUBLE_EQ(m.ScalaInserimentoOggetti, c.insert);
        EXPECT_DOUBLE_EQ(m.ScalaIcone, c.icon);
        EXPECT_EQ(m.SchermoGrande, c.large);
        EXPECT_EQ(m.headSize(), c.head);
        EXPECT_FALSE(m.isScreenHorizzontal());
    }
    EXPECT_EQ(ScreenMetrics::compute({1536, 2048}, 320).ScalaInserimentoOggetti, 1.0);  // exactly
    EXPECT_NEAR(ScreenMetrics::compute({640, 960}, 320).ScalaInserimentoOggetti, 0.44643, 1e-5);
    EXPECT_NEAR(ScreenMetrics::compute({640, 960}, 320).ScalaIcone, 0.88235, 1e-5);
}

TEST(CoreScreenMetrics, SizesAndWholePixelsRoundHalvesUp)
{
    // Density 480: factor 0.5, so 3 and 5 pixels are 1.5 and 2.5 units.
    const ScreenMetrics m = ScreenMetrics::compute({3, 5}, 480);
    EXPECT_EQ(m.ScreenWidth, 2);
    EXPECT_EQ(m.ScreenHeight, 3);
    const ScreenMetrics q = ScreenMetrics::compute({1536, 2048}, 320);
    EXPECT_EQ(q.scalePointIntInv({0.375, -0.375}), QPoint(1, 0));  // 0.5 up, -0.5 up
    EXPECT_EQ(q.scalePointIntInv({1152, 1536}), QPoint(1536, 2048));
    // 10.1 / 0.75 is 13.47 and goes down to 13; 10.4 / 0.75 is 13.87 and goes up to 14.
    EXPECT_EQ(q.scalePointIntInv({10.1, 10.4}), QPoint(13, 14));
    // Halves go towards positive infinity below zero too, where `std::round` would give -3 for
    // -2.5.
    EXPECT_EQ(roundHalfUp(-2.5), -2);
    EXPECT_EQ(roundHalfUp(-2.51), -3);
}

TEST(CoreScreenMetrics, ConversionsBetweenPixelsAndUnits)
{
    const ScreenMetrics m = ScreenMetrics::compute({1536, 2048}, 320);
    EXPECT_DOUBLE_EQ(m.scaleSize(100), 75);
    EXPECT_EQ(m.scalePoint({100, 200}), QPointF(75, 150));
    EXPECT_EQ(m.scalePointInv({75, 150}), QPointF(100, 200));
    EXPECT_EQ(m.scaleRect({4, 8, 40, 80}), QRectF(3, 6, 30, 60));
}

TEST(CoreScreenMetrics, AnInvalidDensityClassIsLoggedAndLaysOutOneToOne)
{
    QStringList log;
    QN::QNLog::setOutputSink([&](const QString& l) { log << l; });
    const ScreenMetrics m = ScreenMetrics::compute({800, 600}, 0);
    // The sink refers to the local `log`, so it is taken out before that list goes out of scope.
    QN::QNLog::setOutputSink({});
    EXPECT_EQ(m.curScaleFactor, 1.0);
    EXPECT_EQ(m.ScreenWidth, 800);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].contains(QStringLiteral("density class 0")));
}

class CoreMetricsAtStartup : public CoreTestEnv {};

TEST_F(CoreMetricsAtStartup, CoreTakesTheStageSizeAndDensityAtStartUp)
{
    // No Core exists yet, and the getter answers 0 instead of failing.
    EXPECT_EQ(Core::ScreenWidth(), 0);  // not yet
    startCore();
    EXPECT_EQ(Core::curDensity(), 320);
    EXPECT_EQ(Core::appDPI(), 240);
    EXPECT_DOUBLE_EQ(Core::curScaleFactor(), 0.75);
    EXPECT_EQ(Core::ScreenWidth(), 1152);
    EXPECT_EQ(Core::ScreenHeight(), 1536);
    EXPECT_EQ(Core::ScalaInserimentoOggetti(), 1.0);
    EXPECT_TRUE(Core::SchermoGrande());
    EXPECT_EQ(Core::GetHeadSize(), 527);
    EXPECT_EQ(Core::scalePointIntInv({1152, 1536}), QPoint(1536, 2048));
    EXPECT_EQ(Core::screenHost(), &host);
}
