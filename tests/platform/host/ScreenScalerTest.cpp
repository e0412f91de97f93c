// The scaling of the device screen's picture into the window: every device
// pixel counts (a one-pixel line survives any reduction), the result agrees
// with Qt's own area-averaging scale, and the bands it is made in join
// without a seam.
#include "platform/host/ScreenScaler.h"

#include <gtest/gtest.h>
#include <QPainter>

using platform::ScreenScaler;

namespace {

QImage picture(QSize size, QRgb ground)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(ground);
    return image;
}

// A device screen with what scaling spoils first: one-pixel lines across and
// down, a one-pixel grid, a gradient and solid blocks.
QImage testScreen(QSize size)
{
    QImage image = picture(size, 0xFFFFFFFF);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 0));
    p.drawLine(0, size.height() / 3, size.width(), size.height() / 3);
    p.drawLine(size.width() / 3, 0, size.width() / 3, size.height());
    for (int x = 0; x < size.width() / 4; x += 2) p.drawLine(x, size.height() / 2, x, size.height() * 3 / 4);
    QLinearGradient g(0, 0, size.width(), 0);
    g.setColorAt(0, Qt::red);
    g.setColorAt(1, Qt::blue);
    p.fillRect(QRect(size.width() / 2, size.height() / 2, size.width() / 2, size.height() / 4), g);
    p.fillRect(QRect(size.width() / 2, 0, size.width() / 4, size.height() / 5), QColor(0x20, 0xA0, 0x40));
    return image;
}

int darkest(const QImage& image, int row)
{
    int least = 255;
    for (int x = 0; x < image.width(); ++x) least = std::min(least, qGray(image.pixel(x, row)));
    return least;
}

double meanGray(const QImage& image, const QRect& r)
{
    double sum = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) sum += qGray(image.pixel(x, y));
    return sum / (double(r.width()) * r.height());
}

}  // namespace

TEST(ScreenScalerTest, HalvingIsTheExactMeanOfEachTwoByTwo)
{
    QImage from = picture({4, 2}, 0);
    const QRgb px[2][4] = {{0xFF000000, 0xFFFFFFFF, 0xFF102030, 0xFF102030},
                           {0xFFFFFFFF, 0xFF000000, 0xFF102030, 0x00000000}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) from.setPixel(x, y, px[y][x]);
    QImage to = picture({2, 1}, 0);
    platform::halvePicture(from, to);
    EXPECT_EQ(to.pixel(0, 0), 0xFF808080u);  // (0 + 255 + 255 + 0) / 4, rounded
    EXPECT_EQ(to.pixel(1, 0), 0xBF0C1824u);  // three of 0x102030 and one clear
}

TEST(ScreenScalerTest, EveryReductionKeepsThinLinesAndAgreesWithAreaAveraging)
{
    const QSize device(1536, 2048);
    const QImage screen = testScreen(device);
    ScreenScaler scaler;
    // The benchmark's window, a laptop's, a small one, a slight reduction,
    // an exact half, and larger than the device.
    for (const QSize size :
         {QSize(720, 960), QSize(576, 768), QSize(300, 400), QSize(1229, 1638), QSize(768, 1024), QSize(2304, 3072)}) {
        const QImage& shown = scaler.scale(screen, size);
        ASSERT_EQ(shown.size(), size);
        const QImage reference = screen.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const auto label = [&] { return std::to_string(size.width()) + "x" + std::to_string(size.height()); };
        // The one-pixel line across stays a dark row, not gone between samples.
        const int lineRow = int(std::floor((device.height() / 3 + 0.5) * size.height() / device.height()));
        EXPECT_LT(std::min({darkest(shown, lineRow - 1), darkest(shown, lineRow), darkest(shown, lineRow + 1)}), 200)
            << label();
        // The grid of lines keeps its share of ink, as Qt's reference does.
        const QRect grid(0, size.height() / 2 + 2, size.width() / 4 - 2, size.height() / 4 - 4);
        EXPECT_NEAR(meanGray(shown, grid), meanGray(reference, grid), 16) << label();
        // Everywhere else within a few levels of the reference.
        int far = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QRgb a = shown.pixel(x, y), b = reference.pixel(x, y);
                far += std::abs(qGray(a) - qGray(b)) > 48;
            }
        EXPECT_LT(double(far) / (size.width() * size.height()), 0.01) << label();
    }
}

TEST(ScreenScalerTest, TheBandsJoinWithoutASeam)
{
    // A smooth vertical gradient: any band drawn from the wrong rows would
    // break the steady rise from one row to the next.
    QImage screen = picture({64, 2048}, 0);
    for (int y = 0; y < screen.height(); ++y) {
        const int v = y * 255 / (screen.height() - 1);
        for (int x = 0; x < screen.width(); ++x) screen.setPixel(x, y, qRgb(v, v, v));
    }
    ScreenScaler scaler;
    for (const int rows : {960, 700, 1500}) {
        const QImage& shown = scaler.scale(screen, QSize(30, rows));
        for (int y = 1; y < rows; ++y) {
            const int step = qGray(shown.pixel(15, y)) - qGray(shown.pixel(15, y - 1));
            EXPECT_GE(step, 0) << rows << " rows, at " << y;
            EXPECT_LE(step, 2) << rows << " rows, at " << y;
        }
    }
}
