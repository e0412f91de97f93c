#pragma once
// A photo-like 4000 x 3000 picture for the benchmarks of the custom-puppet
// editor: soft gradients and a face-sized blob, decoded once per process.
#include "platform/display/PixelBuffer.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

inline const platform::PixelBufferPtr& photo4000x3000()
{
    static const platform::PixelBufferPtr photo = [] {
        QImage img(4000, 3000, QImage::Format_RGB32);
        QPainter p(&img);
        QLinearGradient sky(0, 0, 4000, 3000);
        sky.setColorAt(0, QColor(0x8f, 0xb8, 0xde));
        sky.setColorAt(1, QColor(0x3d, 0x5a, 0x80));
        p.fillRect(img.rect(), sky);
        QRadialGradient face(2000, 1400, 900);
        face.setColorAt(0, QColor(0xf2, 0xc9, 0xa0));
        face.setColorAt(1, QColor(0xb9, 0x85, 0x5c));
        p.setBrush(face);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(2000, 1400), 800, 1050);
        p.end();
        return platform::PixelBuffer::fromImage(img);
    }();
    return photo;
}
