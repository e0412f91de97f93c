// The drawn assets that ship in assets/: object clips, built-in backgrounds
// with their icons, and the desktop test pictures. These are what the
// catalogue lists and the object item and the scene background load, so a
// broken or badly placed file here shows up as an empty or misplaced item.
#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace {

QString appDir() { return QString::fromUtf8(VORLANI_SOURCE_DIR); }
QString objectsDir() { return appDir() + QStringLiteral("/assets/objects"); }
QString backgroundDir() { return appDir() + QStringLiteral("/assets/background"); }

std::vector<std::string> objectClips()
{
    std::vector<std::string> out;
    QDirIterator it(objectsDir(), {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) out.push_back(it.next().toStdString());
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> backgroundPictures()
{
    std::vector<std::string> out;
    // The catalogue's rule: extension "jpg" in any case, never a name holding "_icon.".
    const auto entries = QDir(backgroundDir()).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& fi : entries)
        if (fi.suffix().compare(QLatin1String("jpg"), Qt::CaseInsensitive) == 0 &&
            !fi.fileName().contains(QLatin1String("_icon.")))
            out.push_back(fi.filePath().toStdString());
    return out;
}

std::string testName(const std::string& path)
{
    std::string name = QFileInfo(QString::fromStdString(path)).completeBaseName().toStdString();
    const std::string folder = QFileInfo(QString::fromStdString(path)).dir().dirName().toStdString();
    std::string out = folder + "_" + name;
    for (char& c : out)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return out;
}

// What the clip convention lets an object clip use (the loader skips anything else).
const QSet<QString> kObjectElements = {
    QStringLiteral("svg"),     QStringLiteral("defs"),           QStringLiteral("g"),
    QStringLiteral("path"),    QStringLiteral("rect"),           QStringLiteral("circle"),
    QStringLiteral("ellipse"), QStringLiteral("line"),           QStringLiteral("polyline"),
    QStringLiteral("polygon"), QStringLiteral("linearGradient"), QStringLiteral("radialGradient"),
    QStringLiteral("stop"),
};

struct ClipHeader {
    QSizeF size;  // width and height attributes
    QRectF viewBox;
    QStringList problems;
};

ClipHeader readClip(const QString& path)
{
    ClipHeader h;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        h.problems << QStringLiteral("cannot open");
        return h;
    }
    QXmlStreamReader xml(&f);
    bool root = true;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QString tag = xml.name().toString();
        if (root) {
            root = false;
            if (tag != QLatin1String("svg")) h.problems << QStringLiteral("root is <%1>").arg(tag);
            const auto a = xml.attributes();
            h.size = QSizeF(a.value(QLatin1String("width")).toDouble(), a.value(QLatin1String("height")).toDouble());
            const QStringList vb =
                a.value(QLatin1String("viewBox")).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (vb.size() == 4)
                h.viewBox = QRectF(vb[0].toDouble(), vb[1].toDouble(), vb[2].toDouble(), vb[3].toDouble());
        }
        if (!kObjectElements.contains(tag)) h.problems << QStringLiteral("element <%1>").arg(tag);
    }
    if (xml.hasError()) h.problems << QStringLiteral("not well-formed: ") + xml.errorString();
    return h;
}

class ObjectClip : public ::testing::TestWithParam<std::string> {};

TEST_P(ObjectClip, IsAPlainSvgWhoseDrawingLiesInsideItsBoxAtTheOrigin)
{
    const QString path = QString::fromStdString(GetParam());
    const ClipHeader h = readClip(path);
    ASSERT_TRUE(h.problems.isEmpty()) << h.problems.join(QStringLiteral(", ")).toStdString();

    // The object item centres a clip on its drawn bounds, which must start at the clip's origin.
    EXPECT_EQ(h.viewBox.topLeft(), QPointF(0, 0));
    EXPECT_EQ(h.viewBox.size(), h.size) << "width/height and viewBox disagree";
    // Sized to read well on a 1152 x 1536 screen.
    EXPECT_GE(std::max(h.size.width(), h.size.height()), 100.0);
    EXPECT_LE(std::max(h.size.width(), h.size.height()), 400.0);

    // Draw with a wide border round the box: nothing may land outside it.
    constexpr int pad = 24;
    QSvgRenderer svg(path);
    ASSERT_TRUE(svg.isValid());
    svg.setViewBox(h.viewBox.adjusted(-pad, -pad, pad, pad));
    const QSize px(int(h.size.width()) + 2 * pad, int(h.size.height()) + 2 * pad);
    QImage img(px, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        svg.render(&p, QRectF(QPointF(0, 0), QSizeF(px)));
    }
    const QRect box(pad, pad, int(h.size.width()), int(h.size.height()));
    int inside = 0, outside = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 0) ++(box.contains(x, y) ? inside : outside);
    EXPECT_EQ(outside, 0) << "drawing spills out of (0,0)..(w,h)";
    EXPECT_GT(inside, box.width() * box.height() / 20) << "clip draws almost nothing";
}

INSTANTIATE_TEST_SUITE_P(Shipped, ObjectClip, ::testing::ValuesIn(objectClips()),
                         [](const auto& info) { return testName(info.param); });

TEST(ShippedObjects, LieOneCategoryFolderDeep)
{
    const auto clips = objectClips();
    ASSERT_FALSE(clips.empty());
    QSet<QString> categories;
    for (const auto& c : clips) {
        const QString rel = QDir(objectsDir()).relativeFilePath(QString::fromStdString(c));
        EXPECT_EQ(rel.count(QLatin1Char('/')), 1) << rel.toStdString();
        categories << rel.section(QLatin1Char('/'), 0, 0);
    }
    EXPECT_GE(categories.size(), 6);
}

class BackgroundPicture : public ::testing::TestWithParam<std::string> {};

TEST_P(BackgroundPicture, CoversATabletAndHasItsIcon)
{
    const QFileInfo fi(QString::fromStdString(GetParam()));
    const QImage pic(fi.filePath());
    ASSERT_FALSE(pic.isNull());
    // One picture pixel per screen pixel, or fewer, on a 2048 x 1536 display in both orientations.
    EXPECT_GE(std::min(pic.width(), pic.height()), 2048);

    const QString nome = fi.fileName().chopped(4);
    const QImage icon(fi.dir().filePath(nome + QStringLiteral("_icon.jpg")));
    ASSERT_FALSE(icon.isNull()) << "missing " << (nome + "_icon.jpg").toStdString();
    const double k = std::min({160.0 / pic.width(), 160.0 / pic.height(), 1.0});
    EXPECT_EQ(icon.size(), QSize(int(pic.width() * k), int(pic.height() * k)));
}

INSTANTIATE_TEST_SUITE_P(Shipped, BackgroundPicture, ::testing::ValuesIn(backgroundPictures()),
                         [](const auto& info) { return testName(info.param); });

TEST(ShippedBackgrounds, IncludeTheNamedKindsTheAppRelies)
{
    QStringList names;
    for (const auto& p : backgroundPictures()) names << QFileInfo(QString::fromStdString(p)).fileName().chopped(4);
    // A sample scene refers to this one by name.
    EXPECT_TRUE(names.contains(QStringLiteral("Sumo ring")));
    // Listed first among built-ins; and the never-repositioned kind.
    EXPECT_TRUE(std::any_of(names.begin(), names.end(),
                            [](const QString& n) { return n.toLower().startsWith(QLatin1String("gradient")); }));
    EXPECT_TRUE(
        std::any_of(names.begin(), names.end(), [](const QString& n) { return n.startsWith(QLatin1Char('1')); }));
    EXPECT_GE(names.size(), 20);
}

TEST(ShippedTestPictures, LoadInTheirOrientation)
{
    struct Case {
        const char* file;
        bool portrait;
    };
    for (const Case& c : {Case{"assets/fototest.jpg", true}, Case{"assets/backgroundtest.jpg", false}}) {
        const QImage img(appDir() + QLatin1Char('/') + QLatin1String(c.file));
        ASSERT_FALSE(img.isNull()) << c.file;
        EXPECT_EQ(img.height() > img.width(), c.portrait) << c.file;
        EXPECT_GE(std::min(img.width(), img.height()), 1200) << c.file;
    }
}

}  // namespace
