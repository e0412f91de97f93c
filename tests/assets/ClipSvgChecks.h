#pragma once
// Checks of shipped clip files against what the code relies on, read as SVG
// documents: parts and frames by name, the elements the loader reads, text
// fields, and drawing that stays inside the clip's box. Shared by the tests
// of each family of clips.
#include <gtest/gtest.h>
#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace cliptest {

inline QString clipPath(const QString& name)
{
    return QString::fromUtf8(VORLANI_SOURCE_DIR) + QStringLiteral("/assets/clips/") + name + QStringLiteral(".svg");
}

inline QDomDocument loadClip(const QString& name)
{
    QDomDocument doc;
    QFile f(clipPath(name));
    if (!f.open(QIODevice::ReadOnly)) return doc;
    if (!doc.setContent(&f)) return QDomDocument();
    return doc;
}

inline std::vector<QDomElement> childElements(const QDomElement& e)
{
    std::vector<QDomElement> out;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) out.push_back(c);
    return out;
}

inline QDomElement topLevel(const QDomDocument& doc, const QString& id)
{
    for (const QDomElement& c : childElements(doc.documentElement()))
        if (c.attribute(QStringLiteral("id")) == id) return c;
    return {};
}

inline bool isFrame(const QDomElement& e)
{
    return e.tagName() == QLatin1String("g") && e.hasAttribute(QStringLiteral("data-frame"));
}

// The frame count the loader will see: data-frames, checked against frame
// children numbered 1..N each once. Returns nullopt and a reason when they disagree.
inline std::optional<int> frameCount(const QDomElement& e, std::string* why)
{
    const int declared = e.attribute(QStringLiteral("data-frames"), QStringLiteral("1")).toInt();
    QList<int> seen;
    for (const QDomElement& c : childElements(e))
        if (isFrame(c)) seen << c.attribute(QStringLiteral("data-frame")).toInt();
    std::sort(seen.begin(), seen.end());
    QList<int> expected;
    if (e.hasAttribute(QStringLiteral("data-frames")))
        for (int k = 1; k <= declared; ++k) expected << k;
    if (seen != expected) {
        *why = "frames numbered differently from data-frames";
        return std::nullopt;
    }
    return declared;
}

inline void pickFrame(QDomElement e, int frame)
{
    if (e.hasAttribute(QStringLiteral("data-frames"))) {
        const int n = e.attribute(QStringLiteral("data-frames")).toInt();
        for (QDomElement c : childElements(e))
            if (isFrame(c) && c.attribute(QStringLiteral("data-frame")).toInt() != std::min(frame, n)) e.removeChild(c);
    }
    for (const QDomElement& c : childElements(e)) pickFrame(c, frame);
}

inline void dropTexts(QDomElement e)
{
    for (QDomElement c : childElements(e)) {
        if (c.tagName() == QLatin1String("text")) e.removeChild(c);
        else dropTexts(c);
    }
}

// A copy of the clip drawing only `keep` (top-level ids; the unnamed drawing
// too when `withOwnDrawing`), every framed group on frame `frame`. Text
// fields are left out: the loader places them by their box, which a plain
// SVG renderer does not know.
inline QByteArray isolate(const QDomDocument& doc, const QSet<QString>& keep, int frame, bool withOwnDrawing = false)
{
    QDomDocument copy = doc.cloneNode(true).toDocument();
    QDomElement root = copy.documentElement();
    for (QDomElement c : childElements(root)) {
        if (c.tagName() == QLatin1String("defs") || isFrame(c)) continue;
        const QString id = c.attribute(QStringLiteral("id"));
        if (id.isEmpty() ? !withOwnDrawing : !keep.contains(id)) root.removeChild(c);
    }
    pickFrame(root, frame);
    dropTexts(root);
    return copy.toByteArray();
}

// The transform attribute as the generator writes it: translate, rotate and
// scale in any sequence (QSvgRenderer only reports the parents' transforms).
inline QTransform transformOf(const QDomElement& e)
{
    QTransform m;
    static const QRegularExpression op(QStringLiteral("(\\w+)\\(([^)]*)\\)"));
    auto it = op.globalMatch(e.attribute(QStringLiteral("transform")));
    while (it.hasNext()) {
        const auto match = it.next();
        QList<double> v;
        for (const QString& n :
             match.captured(2).split(QRegularExpression(QStringLiteral("[ ,]+")), Qt::SkipEmptyParts))
            v << n.toDouble();
        QTransform t;
        const QString name = match.captured(1);
        if (name == QLatin1String("translate") && !v.isEmpty()) t.translate(v[0], v.value(1));
        else if (name == QLatin1String("rotate") && v.size() == 1) t.rotate(v[0]);
        else if (name == QLatin1String("scale") && !v.isEmpty()) t.scale(v[0], v.value(1, v[0]));
        else ADD_FAILURE() << "transform " << name.toStdString() << " not understood here";
        m = t * m;
    }
    return m;
}

// Draws `svg` over `area` (clip units) at `scale` pixels per unit.
inline QImage render(const QByteArray& svg, const QRectF& area, double scale = 1)
{
    QSvgRenderer r(svg);
    QImage img(int(std::ceil(area.width() * scale)), int(std::ceil(area.height() * scale)),
               QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    if (!r.isValid()) return img;
    r.setViewBox(area);
    QPainter p(&img);
    r.render(&p, QRectF(QPointF(0, 0), QSizeF(img.size())));
    return img;
}

// Bounds of the pixels with any coverage, in clip units.
inline QRectF inkBounds(const QImage& img, const QRectF& area, double scale = 1)
{
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 8) {
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    if (x1 < 0) return {};
    return QRectF(area.left() + x0 / scale, area.top() + y0 / scale, (x1 - x0 + 1) / scale, (y1 - y0 + 1) / scale);
}

inline QRectF viewBoxOf(const QDomDocument& doc)
{
    const QStringList v =
        doc.documentElement().attribute(QStringLiteral("viewBox")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (v.size() != 4) return {};
    return QRectF(v[0].toDouble(), v[1].toDouble(), v[2].toDouble(), v[3].toDouble());
}

struct Part {
    const char* id;
    int frames;  // 1 = no frames
    bool text;   // a text field rather than a drawn part
};

struct ClipSpec {
    const char* name;
    int rootFrames;
    std::vector<Part> parts;
};

// What the clip loader reads; anything else it reports and skips.
inline const QSet<QString> kLoaderElements = {
    QStringLiteral("svg"),
    QStringLiteral("defs"),
    QStringLiteral("g"),
    QStringLiteral("path"),
    QStringLiteral("rect"),
    QStringLiteral("circle"),
    QStringLiteral("ellipse"),
    QStringLiteral("line"),
    QStringLiteral("polyline"),
    QStringLiteral("polygon"),
    QStringLiteral("use"),
    QStringLiteral("image"),
    QStringLiteral("text"),
    QStringLiteral("linearGradient"),
    QStringLiteral("radialGradient"),
    QStringLiteral("stop"),
};

// The parts and frames the code addresses, only elements the loader reads, ids once each.
inline void checkPartsAndFrames(const ClipSpec& spec)
{
    const QDomDocument doc = loadClip(QString::fromLatin1(spec.name));
    ASSERT_FALSE(doc.isNull()) << "missing or not well-formed";
    const QDomElement root = doc.documentElement();
    ASSERT_EQ(root.tagName(), QStringLiteral("svg"));

    std::string why;
    EXPECT_EQ(frameCount(root, &why), std::optional<int>(spec.rootFrames)) << why;

    for (const Part& part : spec.parts) {
        const QString id = QString::fromLatin1(part.id);
        const QDomElement e = topLevel(doc, id);
        ASSERT_FALSE(e.isNull()) << "no part " << part.id;
        EXPECT_EQ(e.tagName(), part.text ? QStringLiteral("text") : QStringLiteral("g")) << part.id;
        EXPECT_EQ(frameCount(e, &why), std::optional<int>(part.frames)) << part.id << ": " << why;
    }

    const QDomNodeList all = doc.elementsByTagName(QStringLiteral("*"));
    QSet<QString> ids;
    for (int i = 0; i < all.count(); ++i) {
        const QDomElement e = all.at(i).toElement();
        EXPECT_TRUE(kLoaderElements.contains(e.tagName())) << "<" << e.tagName().toStdString() << "> is not read";
        const QString id = e.attribute(QStringLiteral("id"));
        if (!id.isEmpty() && e.tagName() != QLatin1String("linearGradient") &&
            e.tagName() != QLatin1String("radialGradient")) {
            EXPECT_FALSE(ids.contains(id)) << "id " << id.toStdString() << " twice: lookups by name would find one";
            ids << id;
        }
    }
}

// Every text field is a named `comic` field with its box.
inline void checkTextFields(const ClipSpec& spec)
{
    const QDomDocument doc = loadClip(QString::fromLatin1(spec.name));
    const QDomNodeList texts = doc.elementsByTagName(QStringLiteral("text"));
    for (int i = 0; i < texts.count(); ++i) {
        const QDomElement t = texts.at(i).toElement();
        const std::string id = t.attribute(QStringLiteral("id")).toStdString();
        EXPECT_FALSE(id.empty()) << "a text field without a name cannot be addressed";
        EXPECT_EQ(t.attribute(QStringLiteral("font-family")), QStringLiteral("comic")) << id;
        for (const char* attr :
             {"x", "y", "data-width", "data-height", "font-size", "font-weight", "fill", "text-anchor"})
            EXPECT_TRUE(t.hasAttribute(QString::fromLatin1(attr))) << id << " lacks " << attr;
        EXPECT_GT(t.attribute(QStringLiteral("data-width")).toDouble(), 0) << id;
        EXPECT_GT(t.attribute(QStringLiteral("data-height")).toDouble(),
                  t.attribute(QStringLiteral("font-size")).toDouble())
            << id << ": the box must hold at least one line";
    }
}

// Every frame draws something, inside the viewBox: layouts place clips by their nominal size.
inline void checkDrawsInsideBox(const ClipSpec& spec)
{
    const QDomDocument doc = loadClip(QString::fromLatin1(spec.name));
    const QRectF box = viewBoxOf(doc);
    ASSERT_FALSE(box.isEmpty());
    const QRectF area = box.adjusted(-20, -20, 20, 20);
    QSet<QString> everything;
    for (const QDomElement& c : childElements(doc.documentElement()))
        if (c.hasAttribute(QStringLiteral("id"))) everything << c.attribute(QStringLiteral("id"));
    for (int frame = 1; frame <= spec.rootFrames; ++frame) {
        const QRectF ink = inkBounds(render(isolate(doc, everything, frame, true), area, 2), area, 2);
        ASSERT_FALSE(ink.isEmpty()) << "frame " << frame << " draws nothing";
        EXPECT_TRUE(box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(ink))
            << "frame " << frame << " spills: ink (" << ink.left() << ", " << ink.top() << ")..(" << ink.right() << ", "
            << ink.bottom() << ")";
    }
}

// An 80 x 80 face that is solid over its middle in every frame, so a
// shape-exact press test on it covers the whole face.
inline void checkSolidEightyFace(const char* name)
{
    SCOPED_TRACE(name);
    const QDomDocument doc = loadClip(QString::fromLatin1(name));
    ASSERT_FALSE(doc.isNull());
    EXPECT_EQ(viewBoxOf(doc), QRectF(0, 0, 80, 80));
    EXPECT_EQ(doc.documentElement().attribute(QStringLiteral("width")), QStringLiteral("80"));
    EXPECT_EQ(doc.documentElement().attribute(QStringLiteral("height")), QStringLiteral("80"));
    std::string why;
    const int frames = frameCount(doc.documentElement(), &why).value_or(1);
    for (int frame = 1; frame <= frames; ++frame) {
        const QImage img = render(isolate(doc, {}, frame, true), QRectF(0, 0, 80, 80));
        int solid = 0;
        for (int y = 12; y < 68; ++y)
            for (int x = 12; x < 68; ++x) solid += qAlpha(img.pixel(x, y)) == 255;
        EXPECT_EQ(solid, 56 * 56) << "frame " << frame << " has holes in its middle";
    }
}

}  // namespace cliptest
