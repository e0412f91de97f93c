// Contact sheet of the face accessories (objFaccia_*), each drawn with the
// app's own clip renderer over a plain reference face, placed as the
// custom-puppet editor places them: the clip's origin on the head's centre,
// scaled by head height / 170. A last row shows a few accessories worn
// together, to see that every kind lines up on the same face.
//
//   face_accessory_sheet [--out DIR] [--cell PX] [--cols N] [--only TEXT] [--guides] [--bounds]
//
// Writes DIR/face-accessories.png (DIR defaults to the folder of this
// executable, the build tree). --only keeps the classes whose name contains
// TEXT or one of its comma-separated pieces ("cappello", "baffi01,bocca05"),
// or only the worn-together row for "outfits"; --guides draws the eye, nose
// and mouth lines, the face's top and chin and its middle; --bounds outlines
// each clip's drawn bounds and prints them.
#include "Code/LibreriaTables.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/display/PixelBuffer.h"
#include "tools/ToolArgs.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <algorithm>

namespace {

// The reference head of docs/face-accessories.md, in clip units round the head's centre.
constexpr double kHeadHeight = 170, kFaceHalfWidth = 65;
constexpr double kEyeY = -15, kEyeX = 30, kBrowY = -34, kNoseY = 20, kMouthY = 48, kEarX = 65, kEarY = 8;

// The part of clip space each cell shows: room for tall hats and long hair.
const QRectF kArea(-200, -250, 400, 450);

const QColor kInk(0x2b, 0x21, 0x18);
const QColor kSkin(0xf2, 0xc8, 0xa2);

void drawReferenceFace(QPainter& p, bool guides)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QPen outline(kInk, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(outline);
    p.setBrush(kSkin);
    for (int side : {-1, 1}) p.drawEllipse(QPointF(side * kEarX, kEarY), 10, 20);
    p.drawEllipse(QPointF(0, 0), kFaceHalfWidth, kHeadHeight / 2);
    p.setBrush(kInk);
    p.setPen(Qt::NoPen);
    for (int side : {-1, 1}) p.drawEllipse(QPointF(side * kEyeX, kEyeY), 6, 8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 3.5, Qt::SolidLine, Qt::RoundCap));
    for (int side : {-1, 1}) p.drawLine(QPointF(side * (kEyeX - 10), kBrowY), QPointF(side * (kEyeX + 10), kBrowY - 2));
    QPainterPath nose(QPointF(-6, kNoseY));
    nose.quadTo(0, kNoseY + 6, 6, kNoseY);
    p.drawPath(nose);
    QPainterPath mouth(QPointF(-22, kMouthY - 3));
    mouth.quadTo(0, kMouthY + 8, 22, kMouthY - 3);
    p.drawPath(mouth);
    if (!guides) return;
    p.setPen(QPen(QColor(0x30, 0x80, 0xd0, 150), 1.5, Qt::DashLine));
    for (double y : {kEyeY, kNoseY, kMouthY, -kHeadHeight / 2, kHeadHeight / 2})
        p.drawLine(QPointF(-110, y), QPointF(110, y));
    p.drawLine(QPointF(0, -120), QPointF(0, 120));
}

// One cell: the face, then the clips in order, through the holder's placement.
QImage cellImage(const QStringList& classes, int cell, bool guides, bool bounds)
{
    const double k = cell / kArea.width();
    const int h = int(kArea.height() * k);
    auto buffer = platform::PixelBuffer::create(cell, h, true, 0x00FFFFFF);
    if (!buffer) return {};
    QTransform m = QTransform::fromTranslate(-kArea.left(), -kArea.top());
    m *= QTransform::fromScale(k, k);
    {
        QPainter p(&buffer->mutableImage());
        p.setTransform(m);
        drawReferenceFace(p, guides);
    }
    buffer->touch();
    for (const QString& name : classes) {
        try {
            const platform::ClipPtr clip = platform::ClipLibrary::instance().create(name);
            buffer->draw(*clip, m, {}, true);
            if (!bounds) continue;
            const QRectF b = clip->getBounds(clip.get());
            QTextStream(stdout) << name << " bounds " << b.left() << " " << b.top() << " " << b.right() << " "
                                << b.bottom() << "\n";
            QPainter p(&buffer->mutableImage());
            p.setTransform(m);
            p.setPen(QPen(QColor(0xd0, 0x30, 0x30), 1.5, Qt::DashLine));
            p.drawRect(b);
        } catch (const platform::Error& e) {
            QTextStream(stderr) << name << ": " << e.message() << "\n";
        }
    }
    return buffer->image();
}

QStringList split(const char* plus) { return QString::fromLatin1(plus).split(QLatin1Char('+')); }

// Accessories worn together: a few faces that mix every kind.
QList<QStringList> outfits()
{
    QList<QStringList> out;
    for (const char* o :
         {"capelli01+occhiali01+baffi01", "capelli02+cappello13+bocca03+orecchino02", "capelli05+occhiali02+bocca02",
          "capelli08+cappello12+baffi02+varie03", "capelli07+occhi02+varie02+bocca01", "capelli04+maschera01+bocca05",
          "capelli12+cappello19+orecchino01+occhi04", "cappello09+varie06+baffi06", "capelli14+occhiali03+varie04",
          "capelli10+varie05+bocca04"}) {
        QStringList classes;
        for (const QString& part : split(o)) classes << QStringLiteral("objFaccia_") + part;
        out << classes;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    tools::prepareHeadlessTool();
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const auto [outDir, cell, cols] = tools::sheetOptions(args, 240, 60);
    const QString only = tools::argValue(args, QStringLiteral("--only"), {});
    const QStringList pieces = only.split(QLatin1Char(','), Qt::SkipEmptyParts);
    const bool guides = args.contains(QStringLiteral("--guides"));
    const bool bounds = args.contains(QStringLiteral("--bounds"));

    QList<QStringList> cells;
    QStringList labels;
    const bool outfitsOnly = only == QLatin1String("outfits");
    for (const QString& name : Code::LibreriaTables::accessoriFaccia()) {
        const bool wanted = pieces.isEmpty() || std::any_of(pieces.begin(), pieces.end(),
                                                            [&](const QString& p) { return name.contains(p); });
        if (outfitsOnly || !wanted) continue;
        cells << QStringList{name};
        labels << name.mid(10);
    }
    if (only.isEmpty() || outfitsOnly) {
        // The outfits start on a row of their own.
        while (cells.size() % cols) {
            cells << QStringList{};
            labels << QString();
        }
        for (const QStringList& o : outfits()) {
            cells << o;
            labels << QStringLiteral("together");
        }
    }

    const int label = 20, cellH = int(kArea.height() * cell / kArea.width());
    const int rows = int((cells.size() + cols - 1) / cols);
    QImage sheet(cols * cell, rows * (cellH + label), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0xf4, 0xef, 0xe6));
    QPainter p(&sheet);
    for (int i = 0; i < cells.size(); ++i) {
        const QPoint at((i % cols) * cell, (i / cols) * (cellH + label));
        if (labels[i].isEmpty()) continue;
        p.fillRect(QRect(at, QSize(cell, cellH)).adjusted(2, 2, -2, -2),
                   ((i + i / cols) % 2) ? QColor(0xe6, 0xee, 0xf5) : QColor(0xfd, 0xfd, 0xfd));
        p.drawImage(at, cellImage(cells[i], cell, guides, bounds));
        p.setPen(kInk);
        p.drawText(QRect(at.x(), at.y() + cellH, cell, label), Qt::AlignCenter, labels[i]);
    }
    p.end();
    QDir().mkpath(outDir);
    const QString file = QDir(outDir).filePath(QStringLiteral("face-accessories.png"));
    if (!sheet.save(file)) {
        QTextStream(stderr) << "cannot write " << file << "\n";
        return 1;
    }
    QTextStream(stdout) << "wrote " << file << " (" << cells.size() << " cells)\n";
    return 0;
}
