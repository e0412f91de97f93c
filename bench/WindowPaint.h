#pragma once
// What the host window does for a frame, for the frame benchmarks: white,
// then the stage as the live screen draws it.
#include "platform/display/Renderer.h"
#include "platform/input/Stage.h"

#include <benchmark/benchmark.h>
#include <QImage>
#include <QPainter>

namespace benchpaint {

inline void paintWindow(QImage& back, const platform::Stage& stage)
{
    back.fill(Qt::white);
    QPainter p(&back);
    platform::Renderer::drawNode(p, stage, QTransform(), true);
    p.end();
    benchmark::DoNotOptimize(back.constBits());
}

}  // namespace benchpaint
