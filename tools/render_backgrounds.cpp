// Renders the vector sources in tools/backgrounds/ to the pictures the app
// ships:
//   tools/backgrounds/<name>.svg         -> assets/background/<name>.jpg and <name>_icon.jpg
//   tools/backgrounds/photos/<name>.svg  -> assets/<name>.jpg (desktop test pictures, with film grain)
// and, for looking at drawn assets while making them, a contact sheet:
//   render_backgrounds --sheet <folder with SVGs> <out.png> [cell size]
//
// Usage: render_backgrounds [--app-dir DIR]   (default: the source tree)
// Output is deterministic: the same sources give the same files.

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kPictureQuality = 88;
constexpr int kIconQuality = 85;
constexpr int kIconSide = 160;  // icons fit into 160 x 160, never enlarged

QImage renderSvg(QSvgRenderer& svg, QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    svg.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    return img;
}

// A faint luminance grain so the test "photos" do not look perfectly flat,
// which is what the face-cut and framing tools are made for. Fixed seed.
void addGrain(QImage& img, quint32 seed)
{
    QRandomGenerator rng(seed);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int n = int(rng.bounded(13u)) - 6;
            const QRgb c = line[x];
            line[x] = qRgb(std::clamp(qRed(c) + n, 0, 255), std::clamp(qGreen(c) + n, 0, 255),
                           std::clamp(qBlue(c) + n, 0, 255));
        }
    }
}

// FNV-1a of the name: a grain seed that is the same on every run and machine
// (qHash is seeded per process).
quint32 stableSeed(const QString& name)
{
    quint32 h = 2166136261u;
    for (const char c : name.toUtf8()) h = (h ^ quint8(c)) * 16777619u;
    return h;
}

bool writeJpeg(const QImage& img, const QString& path, int quality)
{
    QImageWriter w(path, "jpg");
    w.setQuality(quality);
    if (!w.write(img)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(w.errorString()));
        return false;
    }
    return true;
}

QSize fitInto(QSize s, int side)
{
    const double k = std::min({double(side) / s.width(), double(side) / s.height(), 1.0});
    return QSize(std::max(1, int(s.width() * k)), std::max(1, int(s.height() * k)));
}

int renderBackgrounds(const QDir& sources, const QDir& out)
{
    out.mkpath(QStringLiteral("."));
    int count = 0;
    const auto files = sources.entryInfoList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
    for (const QFileInfo& fi : files) {
        QSvgRenderer svg(fi.filePath());
        if (!svg.isValid()) {
            std::fprintf(stderr, "not a valid SVG: %s\n", qPrintable(fi.filePath()));
            return -1;
        }
        const QSize size = svg.defaultSize();
        const QString name = fi.completeBaseName();
        if (!writeJpeg(renderSvg(svg, size), out.filePath(name + ".jpg"), kPictureQuality)) return -1;
        // The icon is drawn from the vectors at its own size: crisper than a downscaled picture.
        if (!writeJpeg(renderSvg(svg, fitInto(size, kIconSide)), out.filePath(name + "_icon.jpg"), kIconQuality))
            return -1;
        ++count;
    }
    return count;
}

int renderPhotos(const QDir& sources, const QDir& out)
{
    int count = 0;
    const auto files = sources.entryInfoList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
    for (const QFileInfo& fi : files) {
        QSvgRenderer svg(fi.filePath());
        if (!svg.isValid()) return -1;
        QImage img = renderSvg(svg, svg.defaultSize());
        addGrain(img, stableSeed(fi.completeBaseName()));
        if (!writeJpeg(img, out.filePath(fi.completeBaseName() + ".jpg"), kPictureQuality)) return -1;
        ++count;
    }
    return count;
}

// Every SVG below `root`, each fitted into a cell on a light checker, in path order.
int contactSheet(const QString& root, const QString& outPng, int cell)
{
    QStringList files;
    QDirIterator it(root, {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
    files.sort();
    if (files.isEmpty()) return -1;
    const int cols = 8;
    const int label = 18;
    const int rows = int((files.size() + cols - 1) / cols);
    QImage sheet(cols * cell, rows * (cell + label), QImage::Format_RGB32);
    sheet.fill(QColor(0xf4, 0xf1, 0xea));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < files.size(); ++i) {
        const QRectF box((i % cols) * cell, (i / cols) * (cell + label), cell, cell);
        p.fillRect(box.adjusted(2, 2, -2, -2),
                   ((i + i / cols) % 2) ? QColor(0xe6, 0xee, 0xf5) : QColor(0xfd, 0xfd, 0xfd));
        QSvgRenderer svg(files[i]);
        const QSizeF s = svg.viewBoxF().size();
        const double k = std::min((cell - 12) / s.width(), (cell - 12) / s.height());
        const QSizeF d = s * k;
        svg.render(&p, QRectF(box.center() - QPointF(d.width() / 2, d.height() / 2), d));
        p.setPen(Qt::black);
        p.drawText(QRectF(box.left(), box.bottom(), cell, label), Qt::AlignCenter,
                   QFileInfo(files[i]).completeBaseName());
    }
    p.end();
    return sheet.save(outPng) ? int(files.size()) : -1;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);  // the renderer draws text with fonts, which need a GUI application
    const QStringList args = app.arguments();

    if (args.size() >= 4 && args[1] == QLatin1String("--sheet")) {
        const int cell = args.size() >= 5 ? args[4].toInt() : 200;
        const int n = contactSheet(args[2], args[3], cell);
        std::printf("%d drawings on %s\n", n, qPrintable(args[3]));
        return n > 0 ? 0 : 1;
    }

    QString appDir = QString::fromUtf8(VORLANI_SOURCE_DIR);
    const int at = int(args.indexOf(QStringLiteral("--app-dir")));
    if (at > 0 && at + 1 < args.size()) appDir = args[at + 1];

    const QDir root(appDir);
    const int backgrounds = renderBackgrounds(QDir(root.filePath(QStringLiteral("tools/backgrounds"))),
                                              QDir(root.filePath(QStringLiteral("assets/background"))));
    const int photos = renderPhotos(QDir(root.filePath(QStringLiteral("tools/backgrounds/photos"))),
                                    QDir(root.filePath(QStringLiteral("assets"))));
    if (backgrounds < 0 || photos < 0) return 1;
    std::printf("%d backgrounds with icons, %d test pictures\n", backgrounds, photos);
    return 0;
}
