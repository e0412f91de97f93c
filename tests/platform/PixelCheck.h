#pragma once
// Pixel comparisons that leave the picture in the build tree when they fail,
// so a person can look at it.
#include "platform/display/PixelBuffer.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QImage>
#include <QString>
#include <cstdint>

inline QString savePictureForInspection(const QImage& image, const QString& name)
{
    QDir().mkpath(QStringLiteral(VORLANI_TEST_OUTPUT_DIR));
    const QString path = QStringLiteral(VORLANI_TEST_OUTPUT_DIR "/%1.png").arg(name);
    image.save(path);
    return path;
}

// Expects the un-premultiplied pixel at (x, y) within `tolerance` per channel.
inline ::testing::AssertionResult pixelNear(const platform::PixelBuffer& buffer, int x, int y, std::uint32_t expected,
                                            int tolerance, const QString& pictureName)
{
    const std::uint32_t got = buffer.pixel(x, y);
    for (int shift : {0, 8, 16, 24}) {
        const int a = (got >> shift) & 0xFF, b = (expected >> shift) & 0xFF;
        if (std::abs(a - b) > tolerance) {
            const QString path = savePictureForInspection(buffer.toImage(), pictureName);
            return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is 0x" << std::hex << got
                                                 << ", expected 0x" << expected << "; picture: " << path.toStdString();
        }
    }
    return ::testing::AssertionSuccess();
}
