// Renders every puppet clip in its rest pose into one PNG contact sheet.
//
//   puppet_sheet [--clips DIR] [--out FILE] [--cell PX] [--cols N] [--frame N] [--handles]
//
// The clip files are read as plain SVG: for each variant part only frame N
// (default 1) is kept, and the handle instances are left out unless --handles
// is given (then each is drawn as the Handle clip's marker). Puppets are
// fitted into square cells, in file-name order, with their names below.
#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>
#include <cmath>

namespace {

QString argValue(const QStringList& args, const QString& name, const QString& fallback)
{
    const int i = args.indexOf(name);
    return (i >= 0 && i + 1 < args.size()) ? args.at(i + 1) : fallback;
}

// Keeps only frame `frame` of every element with data-frames.
void keepFrame(QDomElement parent, int frame)
{
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.hasAttribute(QStringLiteral("data-frames"))) {
            const int count = e.attribute(QStringLiteral("data-frames")).toInt();
            const int keep = std::min(std::max(frame, 1), std::max(count, 1));
            QList<QDomElement> drop;
            for (QDomElement f = e.firstChildElement(); !f.isNull(); f = f.nextSiblingElement())
                if (f.attribute(QStringLiteral("data-frame")).toInt() != keep) drop << f;
            for (auto& f : drop) e.removeChild(f);
        }
        keepFrame(e, frame);
    }
}

QByteArray flatten(const QString& path, int frame, bool handles, const QDomElement& handleMarker)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QDomDocument doc;
    if (!doc.setContent(&f)) return {};
    QDomElement root = doc.documentElement();
    keepFrame(root, frame);
    QList<QDomElement> instances;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (e.hasAttribute(QStringLiteral("data-class"))) instances << e;
    for (auto& e : instances) {
        if (handles && !handleMarker.isNull()) e.appendChild(doc.importNode(handleMarker, true));
        else root.removeChild(e);
    }
    return doc.toByteArray();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString clips = argValue(args, QStringLiteral("--clips"), QStringLiteral(VORLANI_DEFAULT_APP_DIR "/assets/clips"));
    const QString out = argValue(args, QStringLiteral("--out"), QStringLiteral("puppet_sheet.png"));
    const int cell = argValue(args, QStringLiteral("--cell"), QStringLiteral("220")).toInt();
    const int frame = argValue(args, QStringLiteral("--frame"), QStringLiteral("1")).toInt();
    const bool handles = args.contains(QStringLiteral("--handles"));

    QDomElement marker;
    QDomDocument handleDoc;
    QFile hf(QDir(clips).filePath(QStringLiteral("Handle.svg")));
    if (hf.open(QIODevice::ReadOnly) && handleDoc.setContent(&hf)) marker = handleDoc.documentElement().firstChildElement(QStringLiteral("g"));

    const QStringList files = QDir(clips).entryList({QStringLiteral("puppet_*.svg")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        QTextStream(stderr) << "no puppet clips in " << clips << "\n";
        return 1;
    }
    const int cols = std::max(1, argValue(args, QStringLiteral("--cols"), QStringLiteral("8")).toInt());
    const int rows = (int(files.size()) + cols - 1) / cols;
    const int label = 22;
    QImage sheet(cols * cell, rows * (cell + label), QImage::Format_ARGB32);
    sheet.fill(QColor(0xf4, 0xef, 0xe6));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < files.size(); ++i) {
        QSvgRenderer svg(flatten(QDir(clips).filePath(files[i]), frame, handles, marker));
        const QRectF cellRect((i % cols) * cell, (i / cols) * (cell + label), cell, cell);
        if (svg.isValid()) {
            // fit the drawing's own bounds, not the viewBox
            QRectF bounds;
            const QRectF vb = svg.viewBoxF();
            bounds = vb;
            const double s = std::min((cell - 12) / bounds.width(), (cell - 12) / bounds.height());
            const QSizeF sz(bounds.width() * s, bounds.height() * s);
            const QRectF target(cellRect.center().x() - sz.width() / 2, cellRect.center().y() - sz.height() / 2, sz.width(), sz.height());
            svg.render(&p, target);
        }
        p.setPen(QColor(0x2b, 0x21, 0x18));
        p.drawText(QRectF(cellRect.left(), cellRect.bottom(), cell, label), Qt::AlignCenter,
                   files[i].mid(7, files[i].size() - 11));
    }
    p.end();
    if (!sheet.save(out)) {
        QTextStream(stderr) << "cannot write " << out << "\n";
        return 1;
    }
    QTextStream(stdout) << "wrote " << out << " (" << files.size() << " puppets)\n";
    return 0;
}
