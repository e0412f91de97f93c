/*
 * Turns an SVG document into a ClipTemplate tree. readSvgClip reads the file and passes its bytes
 * to readSvgClipData, which parses them, requires an svg root and hands the tree to a Reader. The
 * Reader indexes ids, then walks the elements: groups with an id, frames or a class become nodes,
 * other groups dissolve into their children, and shapes gather into shared Drawing nodes. Null
 * comes back only for an unreadable file, a bad document or a wrong root; trouble with a single
 * element is reported or passed over and reading goes on.
 */
#include "platform/clips/SvgClipReader.h"

#include "platform/AppPaths.h"
#include "platform/Diagnostics.h"
#include "platform/clips/SvgPathData.h"
#include "platform/clips/SvgStyle.h"
#include "platform/files/RegularFile.h"
#include "platform/xml/BoundedXml.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QRadialGradient>
#include <map>
#include <set>

namespace platform {

using namespace svg;

namespace {

// Elements that carry no drawing and are skipped without a report.
const std::set<QString> kQuietElements = {QStringLiteral("defs"),           QStringLiteral("title"),
                                          QStringLiteral("desc"),           QStringLiteral("metadata"),
                                          QStringLiteral("linearGradient"), QStringLiteral("radialGradient"),
                                          QStringLiteral("style")};

// Tries the plain attribute, then the xlink one by namespace, then the literal prefixed name,
// which still finds it where the attribute carries no namespace. Empty when none is given.
QString href(const QDomElement& e)
{
    QString h = e.attribute(QStringLiteral("href"));
    if (h.isEmpty()) h = e.attributeNS(QStringLiteral("http://www.w3.org/1999/xlink"), QStringLiteral("href"));
    if (h.isEmpty()) h = e.attribute(QStringLiteral("xlink:href"));
    return h;
}

// Bounding-box gradients drawn by Qt are far slower than user-space ones, so
// they are placed in user space once, on the outline they fill.
QBrush inUserSpace(const QBrush& brush, const QRectF& box)
{
    // Plain colours and gradients already in user space pass through unchanged. For the others the
    // brush's own transform acts first, in the unit square, and the box mapping second. With a box
    // of 200 by 50 at (10, 20), the gradient point (0.5, 0.5) lands at (110, 45).
    const QGradient* g = brush.gradient();
    if (!g || g->coordinateMode() != QGradient::ObjectBoundingMode) return brush;
    QGradient copy = *g;
    copy.setCoordinateMode(QGradient::LogicalMode);
    QBrush out(copy);
    out.setTransform(brush.transform() * QTransform(box.width(), 0, 0, box.height(), box.x(), box.y()));
    return out;
}

// Reads one document. ids_ is filled once before the walk and then only looked up, while using_
// holds the references being expanded at the moment. Style, transform and opacity travel down as
// arguments, so a sibling never sees what another one set.
class Reader {
public:
    Reader(QString baseDir, QString source) : baseDir_(std::move(baseDir)), source_(std::move(source)) {}

    ClipTemplatePtr read(const QDomDocument& doc)
    {
        const QDomElement root = doc.documentElement();
        // Has to run before the walk: a reference may point to an element that comes later in the
        // document.
        collectIds(root);
        auto t = std::make_shared<ClipTemplate>();
        t->kind = ClipTemplate::Kind::Group;
        readGroupContent(root, *t, PaintStyle{}.fill.isEmpty() ? PaintStyle{} : inheritStyle(PaintStyle{}, root));
        return t;
    }

private:
    void report(const QDomElement& e, const QString& what)
    {
        // Built in one bounded pass, the tree has no line numbers: the element names the place.
        const QString id = e.attribute(QStringLiteral("id"));
        const QString where = id.isEmpty() ? QStringLiteral("<%1>").arg(e.tagName())
                                           : QStringLiteral("<%1 id=\"%2\">").arg(e.tagName(), id);
        reportError(QStringLiteral("Clip %1, %2: %3").arg(source_, where, what));
    }

    void collectIds(const QDomElement& e)
    {
        const QString id = e.attribute(QStringLiteral("id"));
        // emplace keeps the first element in document order when an id is given twice.
        if (!id.isEmpty()) ids_.emplace(id, e);
        for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) collectIds(c);
    }

    // Decides which groups stay addressable. A group with one of these attributes becomes a child
    // of its own; without them it leaves no node, and its content joins the enclosing node.
    static bool isNode(const QDomElement& e)
    {
        return e.hasAttribute(QStringLiteral("id")) || e.hasAttribute(QStringLiteral("data-frames")) ||
               e.hasAttribute(QStringLiteral("data-class"));
    }

    QTransform ownTransform(const QDomElement& e)
    {
        QTransform t;
        const QString text = e.attribute(QStringLiteral("transform"));
        QString error;
        if (!text.isEmpty() && !parseTransform(text, t, &error)) report(e, error + QStringLiteral(" (ignored)"));
        return t;
    }

    // Content of a node: its children, or its frames when it has data-frames.
    void readGroupContent(const QDomElement& e, ClipTemplate& node, const PaintStyle& style)
    {
        const QString framesText = e.attribute(QStringLiteral("data-frames"));
        // The collector writes straight into node.children, so the node must outlive it, and the
        // last run of shapes arrives there only with the flush at the end.
        Collector c{node.children, {}};
        int total = 0;
        if (!framesText.isEmpty()) {
            bool ok = false;
            total = framesText.toInt(&ok);
            // The upper bound limits how many frame entries a number in the file can allocate.
            // After a bad count total is 0, so groups marked data-frame are read below as ordinary
            // content instead of as frames.
            if (!ok || total < 1 || total > 10000) {
                report(e, QStringLiteral("data-frames='%1' is not a frame count; no frames").arg(framesText));
                total = 0;
            }
            // Sized once, before any frame is read: readFrame holds references into this vector,
            // which a later resize would break. Frames without a group of their own stay empty.
            node.frames.resize(static_cast<std::size_t>(total));
        }
        for (QDomElement child = e.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            if (total > 0 && child.tagName() == u"g" && child.hasAttribute(QStringLiteral("data-frame"))) {
                readFrame(child, node, total, style, c);
                continue;
            }
            // Starts again with an identity transform and opacity 1, because the node carries its
            // own placement and alpha. Passing them down as well would apply them twice. Style has
            // no place on the node, so it is handed on.
            readElement(child, c, QTransform(), style, 1.0, QString());
        }
        c.flush();
    }

    // Gathers neighbouring shapes into one Drawing while keeping the paint order. A rect, a
    // circle, a text and a path come out as three templates: a Drawing of two outlines, the Text,
    // and a Drawing of one outline.
    struct Collector {
        std::vector<ClipTemplatePtr>& out;
        std::vector<VectorPath> run;
        void flush()
        {
            if (run.empty()) return;
            auto t = std::make_shared<ClipTemplate>();
            t->kind = ClipTemplate::Kind::Drawing;
            t->paths = std::make_shared<const std::vector<VectorPath>>(std::move(run));
            // The vector has just been moved from; clearing it gives a known empty state for the
            // next run.
            run.clear();
            out.push_back(t);
        }
        void add(ClipTemplatePtr t)
        {
            // Shapes met earlier lie beneath this node, so they must be put out before it.
            flush();
            out.push_back(std::move(t));
        }
    };

    void readFrame(const QDomElement& g, ClipTemplate& node, int total, const PaintStyle& style, Collector& outer)
    {
        bool ok = false;
        const int k = g.attribute(QStringLiteral("data-frame")).toInt(&ok);
        if (!ok || k < 1 || k > total) {
            report(g,
                   QStringLiteral("data-frame='%1' outside 1..%2; skipped").arg(g.attribute("data-frame")).arg(total));
            return;
        }
        // Shapes waiting in the outer run must reach node.children first, because frameSlot is
        // taken from its size below. With a background rect ahead of the first frame the slot is
        // 1; without this flush it would be 0, and the frames would sit under the background.
        outer.flush();
        // Frame numbers count from 1, the vector from 0. The range check above keeps the index
        // valid.
        auto& frame = node.frames[static_cast<std::size_t>(k - 1)];
        if (!frame.children.empty()) report(g, QStringLiteral("frame %1 given twice; contents joined").arg(k));
        frame.label = g.attribute(QStringLiteral("data-label"));
        Collector c{frame.children, {}};
        // The frame group does not become a node, so its style, opacity and transform have to be
        // folded into the elements inside it.
        const PaintStyle s = inheritStyle(style, g);
        const double opacity = elementOpacity(g);
        const QTransform m = ownTransform(g);
        for (QDomElement child = g.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
            readElement(child, c, m, s, opacity, QString());
        c.flush();
        // Only the first accepted frame sets the slot. All frames share that one position, even if
        // other elements stand between their groups.
        if (node.frameSlot < 0) node.frameSlot = static_cast<int>(node.children.size());
    }

    // `ctm`: element coordinates to the collecting node's; `opacity` folded in
    // from unnamed groups on the way.
    void readElement(const QDomElement& e, Collector& c, const QTransform& ctm, const PaintStyle& parentStyle,
                     double opacity, const QString& nameOverride)
    {
        const QString tag = e.tagName();
        // Prefixed elements, such as an editor's private data, are passed over silently like the
        // quiet ones, before the tag is compared with anything.
        if (kQuietElements.count(tag) || !e.prefix().isEmpty() || tag.contains(u':')) return;
        const PaintStyle style = inheritStyle(parentStyle, e);
        // Opacities multiply on the way down: a shape of 0.5 in an unnamed group of 0.5 is painted
        // at 0.25.
        const double op = opacity * elementOpacity(e);
        // In Qt's order the left transform acts first: the element's own, then those of the groups
        // around it. A point at 0 moved by 10 inside a group scaled by 2 ends at 20; the reverse
        // order would give 10.
        const QTransform m = ownTransform(e) * ctm;

        if (tag == u"g" || tag == u"svg") {
            if (isNode(e) || !nameOverride.isEmpty()) {
                auto t = std::make_shared<ClipTemplate>();
                // The name of the referring use element wins over the group's own id, so two uses
                // of one group can give two differently named children.
                t->name = nameOverride.isEmpty() ? e.attribute(QStringLiteral("id")) : nameOverride;
                t->transform = m;
                t->alpha = op;
                const QString cls = e.attribute(QStringLiteral("data-class"));
                if (!cls.isEmpty()) {
                    t->kind = ClipTemplate::Kind::Symbol;
                    t->symbolClass = cls;
                    if (!e.firstChildElement().isNull())
                        report(e, QStringLiteral("the content of symbol instance '%1' is ignored").arg(t->name));
                } else {
                    // Transform and opacity are now on the node, so only the style goes down with
                    // the content.
                    readGroupContent(e, *t, style);
                }
                c.add(t);
            } else {
                // No node is made here. The children go to the same collector with the group's
                // transform, style and opacity folded in, and can share a Drawing with shapes
                // outside the group.
                for (QDomElement child = e.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
                    readElement(child, c, m, style, op, QString());
            }
            return;
        }
        if (tag == u"use") {
            readUse(e, c, m, style, op);
            return;
        }
        if (tag == u"text") {
            c.add(readText(e, m, style, op));
            return;
        }
        if (tag == u"image") {
            if (auto t = readImage(e, m, op)) c.add(t);
            return;
        }
        QPainterPath path;
        if (!readGeometry(e, tag, path)) {
            report(e, QStringLiteral("unknown element <%1> skipped").arg(tag));
            return;
        }
        // A known element with nothing to draw, such as a rect of width 0, ends here without a
        // report.
        if (path.isEmpty()) return;
        path.setFillRule(style.fillRule);
        VectorPath vp;
        // The outline is stored in the collecting node's coordinates, since a Drawing has no
        // transform for each path. The brushes and the pen width below must therefore be brought
        // into the same space.
        vp.path = m.map(path);
        vp.fill = inUserSpace(paint(e, style.fill, style.fillOpacity * op, m), vp.path.boundingRect());
        if (tag == u"line" || tag == u"polyline") {
            // Open outlines are filled too in SVG, except a single line.
            if (tag == u"line") vp.fill = Qt::NoBrush;
        }
        const QBrush strokeBrush = paint(e, style.stroke, style.strokeOpacity * op, m);
        if (strokeBrush.style() != Qt::NoBrush && style.strokeWidth > 0) {
            // The pen takes one width, so the scale is the square root of the area factor. A
            // uniform scale of 2 has determinant 4 and doubles the line; a scale of 1 by 4 also
            // has determinant 4 and doubles it in both directions. The absolute value keeps
            // mirrored drawings, whose determinant is negative, from failing in sqrt.
            const double scale = std::sqrt(std::abs(m.determinant()));
            QPen pen(inUserSpace(strokeBrush, vp.path.boundingRect()), style.strokeWidth * scale, Qt::SolidLine,
                     style.cap, style.join);
            pen.setMiterLimit(style.miterLimit);
            vp.stroke = pen;
            vp.prepareStrokeOutline();
        }
        // Outlines with neither fill nor stroke are dropped here, so they do not reach the
        // template at all.
        if (vp.hasFill() || vp.hasStroke()) c.run.push_back(std::move(vp));
    }

    void readUse(const QDomElement& e, Collector& c, const QTransform& m, const PaintStyle& style, double op)
    {
        const QString ref = href(e);
        auto it = ref.startsWith(u'#') ? ids_.find(ref.mid(1)) : ids_.end();
        if (it == ids_.end()) {
            report(e, QStringLiteral("<use> of unknown element '%1' skipped").arg(ref));
            return;
        }
        // using_ holds the chain of references now open, which catches a loop through several
        // elements as well as a direct one. The size test also ends long chains that never repeat.
        if (using_.count(ref) || using_.size() > 32) {
            report(e, QStringLiteral("<use> of '%1' refers to itself; skipped").arg(ref));
            return;
        }
        using_.insert(ref);
        // x and y act before the use element's own transform: x=5 under a scale of 2 moves the
        // content by 10.
        const QTransform place = QTransform::fromTranslate(lengthAttr(e, "x", 0), lengthAttr(e, "y", 0)) * m;
        // The used element is drawn in place; the <use>'s id names it.
        readElement(it->second, c, place, style, op, e.attribute(QStringLiteral("id")));
        // Closed again, so that a later sibling may use the same element; only nesting is refused.
        using_.erase(ref);
    }

    // Returns false only for a tag it does not know. A known shape with missing or empty sizes
    // returns true and leaves the path empty, which keeps the caller from reporting it as unknown.
    bool readGeometry(const QDomElement& e, const QString& tag, QPainterPath& path)
    {
        auto len = [&](const char* n, double fallback = 0) { return lengthAttr(e, QString::fromLatin1(n), fallback); };
        if (tag == u"path") {
            QString error;
            if (!parsePathData(e.attribute(QStringLiteral("d")), path, &error))
                report(e, error + QStringLiteral(" (drawn up to there)"));
            return true;
        }
        if (tag == u"rect") {
            const double w = len("width"), h = len("height");
            if (w <= 0 || h <= 0) return true;
            // -1 stands for a radius that is not given, and such a radius takes the value of the
            // other. Clamping comes after that: rx=8 alone on a rect of 10 by 40 gives ry=8, and
            // then rx is cut to 5. With neither given both end at 0 and the corners are square.
            double rx = len("rx", -1), ry = len("ry", -1);
            if (rx < 0) rx = ry;
            if (ry < 0) ry = rx;
            rx = std::clamp(rx, 0.0, w / 2);
            ry = std::clamp(ry, 0.0, h / 2);
            const QRectF r(len("x"), len("y"), w, h);
            if (rx > 0 && ry > 0) path.addRoundedRect(r, rx, ry);
            else path.addRect(r);
            return true;
        }
        if (tag == u"circle") {
            const double r = len("r");
            if (r > 0) path.addEllipse(QPointF(len("cx"), len("cy")), r, r);
            return true;
        }
        if (tag == u"ellipse") {
            const double rx = len("rx"), ry = len("ry");
            if (rx > 0 && ry > 0) path.addEllipse(QPointF(len("cx"), len("cy")), rx, ry);
            return true;
        }
        if (tag == u"line") {
            path.moveTo(len("x1"), len("y1"));
            path.lineTo(len("x2"), len("y2"));
            return true;
        }
        if (tag == u"polyline" || tag == u"polygon") {
            QList<double> v;
            if (!parseNumberList(e.attribute(QStringLiteral("points")), v)) report(e, QStringLiteral("bad points"));
            // Takes the numbers in pairs and leaves out an odd last one: five numbers give two
            // points.
            for (int i = 0; i + 1 < v.size(); i += 2) {
                if (i == 0) path.moveTo(v[0], v[1]);
                else path.lineTo(v[i], v[i + 1]);
            }
            if (tag == u"polygon" && v.size() >= 4) path.closeSubpath();
            return true;
        }
        return false;
    }

    // Turns a fill or stroke value into a brush with the opacity worked into its colours. NoBrush
    // means nothing is painted, and the caller tests for it.
    QBrush paint(const QDomElement& e, const QString& spec, double opacity, const QTransform& m)
    {
        const QString s = spec.trimmed();
        if (s.isEmpty() || s == u"none" || s == u"transparent") return Qt::NoBrush;
        if (s.startsWith(u"url(")) {
            const int close = s.indexOf(u')');
            if (close < 0) {
                // Unclosed, the fallback would be the same text again.
                report(e, QStringLiteral("paint '%1' not understood; not painted").arg(s.left(64)));
                return Qt::NoBrush;
            }
            // For url(#a) red the id is a, and red is the fallback, used only when no element has
            // that id.
            QString id = s.mid(4, close - 4).trimmed();
            if (id.startsWith(u'#')) id.remove(0, 1);
            auto it = ids_.find(id);
            if (it != ids_.end()) return gradient(it->second, opacity, m);
            const QString fallback = s.mid(close + 1).trimmed();
            // The recursion ends because the fallback is always shorter than the text it was cut
            // from.
            if (!fallback.isEmpty()) return paint(e, fallback, opacity, m);
            report(e, QStringLiteral("paint server '%1' not found; not painted").arg(id));
            return Qt::NoBrush;
        }
        auto colour = parseColor(s);
        if (!colour) {
            report(e, QStringLiteral("colour '%1' not understood; black used").arg(s));
            colour = QColor(Qt::black);
        }
        colour->setAlphaF(colour->alphaF() * opacity);
        return QBrush(*colour);
    }

    // A gradient attribute, following href to the gradients it extends.
    QString gradAttr(QDomElement g, const QString& name)
    {
        // The limit of eight looks ends a chain of gradients that refer to each other in a circle.
        // The nearest gradient that has the attribute decides.
        for (int hops = 0; !g.isNull() && hops < 8; ++hops) {
            if (g.hasAttribute(name)) return g.attribute(name);
            const QString ref = href(g);
            auto it = ref.startsWith(u'#') ? ids_.find(ref.mid(1)) : ids_.end();
            if (it == ids_.end()) break;
            g = it->second;
        }
        return {};
    }

    // Stops are inherited as a set, from the first gradient in the chain that has any, and are not
    // merged. When the chain breaks off without stops, the element returned has none and the
    // caller paints nothing.
    QDomElement stopsOwner(QDomElement g)
    {
        for (int hops = 0; !g.isNull() && hops < 8; ++hops) {
            if (!g.firstChildElement(QStringLiteral("stop")).isNull()) return g;
            const QString ref = href(g);
            auto it = ref.startsWith(u'#') ? ids_.find(ref.mid(1)) : ids_.end();
            if (it == ids_.end()) break;
            g = it->second;
        }
        return g;
    }

    QBrush gradient(const QDomElement& g, double opacity, const QTransform& m)
    {
        const bool userSpace = gradAttr(g, QStringLiteral("gradientUnits")) == u"userSpaceOnUse";
        // Coordinates and the radius read alike in both unit systems: a
        // percentage is a share of 1, as for every length this reader takes
        // (it keeps no viewport to measure a user-space percentage by).
        auto frac = [&](const char* n, double fallback) {
            const QString v = gradAttr(g, QString::fromLatin1(n));
            return v.isEmpty() ? fallback : parseLength(v, 1.0).value_or(fallback);
        };
        std::unique_ptr<QGradient> grad;
        if (g.tagName() == u"linearGradient") {
            grad = std::make_unique<QLinearGradient>(frac("x1", 0), frac("y1", 0), frac("x2", userSpace ? 0 : 1),
                                                     frac("y2", 0));
        } else if (g.tagName() == u"radialGradient") {
            // The focus falls back to the centre, which gives an evenly round gradient.
            const double cx = frac("cx", 0.5), cy = frac("cy", 0.5);
            grad = std::make_unique<QRadialGradient>(QPointF(cx, cy), frac("r", 0.5),
                                                     QPointF(frac("fx", cx), frac("fy", cy)));
        } else {
            report(g, QStringLiteral("<%1> is not a gradient; not painted").arg(g.tagName()));
            return Qt::NoBrush;
        }
        const QString spread = gradAttr(g, QStringLiteral("spreadMethod"));
        grad->setSpread(spread == u"reflect"  ? QGradient::ReflectSpread
                        : spread == u"repeat" ? QGradient::RepeatSpread
                                              : QGradient::PadSpread);
        QGradientStops stops;
        const QDomElement owner = stopsOwner(g);
        for (QDomElement s = owner.firstChildElement(QStringLiteral("stop")); !s.isNull();
             s = s.nextSiblingElement(QStringLiteral("stop"))) {
            double offset = std::clamp(parseLength(s.attribute(QStringLiteral("offset"), "0")).value_or(0), 0.0, 1.0);
            if (!stops.isEmpty()) offset = std::max(offset, stops.back().first);  // offsets never go back
            QString cs = property(s, QStringLiteral("stop-color"));
            QColor c = parseColor(cs.isEmpty() ? QStringLiteral("black") : cs).value_or(QColor(Qt::black));
            const QString so = property(s, QStringLiteral("stop-opacity"));
            // A gradient brush has no opacity of its own here, so the element's opacity goes into
            // each stop: 0.5 on the stop and 0.5 on the element give 0.25.
            c.setAlphaF(std::clamp(so.isEmpty() ? 1.0 : parseLength(so).value_or(1.0), 0.0, 1.0) * opacity);
            stops.push_back({offset, c});
        }
        // No stops means no paint, and a single stop is a plain colour, so neither needs the
        // gradient object.
        if (stops.isEmpty()) return Qt::NoBrush;
        if (stops.size() == 1) return QBrush(stops.front().second);
        grad->setStops(stops);
        QTransform gt;
        const QString gtText = gradAttr(g, QStringLiteral("gradientTransform"));
        QString error;
        if (!gtText.isEmpty() && !parseTransform(gtText, gt, &error)) report(g, error);
        if (!userSpace) grad->setCoordinateMode(QGradient::ObjectBoundingMode);
        QBrush brush(*grad);
        // A user-space gradient has to follow the outline, which was already mapped by m. A
        // bounding-box one must not get m: its box is taken from the mapped outline later, in
        // inUserSpace.
        brush.setTransform(userSpace ? gt * m : gt);
        return brush;
    }

    ClipTemplatePtr readText(const QDomElement& e, const QTransform& m, const PaintStyle& style, double op)
    {
        auto t = std::make_shared<ClipTemplate>();
        t->kind = ClipTemplate::Kind::Text;
        t->name = e.attribute(QStringLiteral("id"));
        t->transform = QTransform::fromTranslate(lengthAttr(e, "x", 0), lengthAttr(e, "y", 0)) * m;
        t->alpha = op;
        t->textWidth = lengthAttr(e, "data-width", 100);
        // The default height grows with the font: size 20 gives 32.
        t->textHeight = lengthAttr(e, "data-height", style.fontSize * 1.4 + 4);
        t->multiline = e.attribute(QStringLiteral("data-multiline")) == u"true";
        t->wordWrap = e.attribute(QStringLiteral("data-wrap")) == u"true";
        // Gathers the text of nested elements too, as one string; their own attributes are not
        // looked at.
        t->text = e.text();
        TextFormat f;
        // Takes the first family of the list without its quotes: 'Open Sans', Arial becomes Open
        // Sans.
        f.font = style.fontFamily.split(u',').first().trimmed().remove(u'\'').remove(u'"');
        f.size = style.fontSize;
        f.bold = style.bold;
        f.italic = style.italic;
        const auto colour = parseColor(style.fill);
        // The mask drops the alpha byte. A fill that is not a readable colour gives black.
        f.color = colour ? colour->rgb() & 0xFFFFFF : 0;
        f.align = style.textAnchor == u"middle" ? TextAlign::Center
                  : style.textAnchor == u"end"  ? TextAlign::Right
                                                : TextAlign::Left;
        t->textFormat = f;
        return t;
    }

    // A picture beside the clip: a relative name inside the clip's folder,
    // a regular file of bounded size; anything else reads as no picture.
    QImage linkedPicture(const QString& ref) const
    {
        // Every part between slashes must pass the name check; one that fails rejects the whole
        // reference, and the null image is reported by readImage.
        const QStringList parts = ref.split(QLatin1Char('/'));
        for (const QString& part : parts)
            if (!AppPaths::isPlainFileName(part)) return {};
        const FileRead read = readRegularFile(QDir(baseDir_).filePath(ref), kSvgClipBytes, baseDir_);
        return read.ok() ? QImage::fromData(read.bytes) : QImage();
    }

    ClipTemplatePtr readImage(const QDomElement& e, const QTransform& m, double op)
    {
        const QString ref = href(e);
        QImage image;
        if (ref.startsWith(u"data:")) {
            // Only base64 data is decoded. Any other data reference leaves the image null and is
            // reported below.
            const int comma = ref.indexOf(u',');
            if (comma > 0 && ref.left(comma).endsWith(u";base64"))
                image = QImage::fromData(QByteArray::fromBase64(ref.mid(comma + 1).toLatin1()));
        } else if (!ref.isEmpty()) {
            image = linkedPicture(ref);
        }
        if (image.isNull()) {
            // The reference is cut to 60 characters, since embedded data can be very long.
            report(e, QStringLiteral("picture '%1' cannot be read; skipped").arg(ref.left(60)));
            return nullptr;
        }
        auto buffer = PixelBuffer::fromImage(image);
        if (!buffer) return nullptr;
        const double w = lengthAttr(e, "width", image.width()), h = lengthAttr(e, "height", image.height());
        auto t = std::make_shared<ClipTemplate>();
        t->kind = ClipTemplate::Kind::Image;
        t->name = e.attribute(QStringLiteral("id"));
        t->image = buffer;
        t->alpha = op;
        // The picture is scaled from its pixel size to the wanted size, then moved to x and y,
        // then placed by m: 200 pixels shown at width 100 give a factor of 0.5. The null check
        // above rules out a division by zero.
        t->transform = QTransform::fromScale(w / image.width(), h / image.height()) *
                       QTransform::fromTranslate(lengthAttr(e, "x", 0), lengthAttr(e, "y", 0)) * m;
        return t;
    }

    QString baseDir_, source_;
    std::map<QString, QDomElement> ids_;
    std::set<QString> using_;
};

}  // namespace

// baseDir is the folder linked pictures are looked up in, and source is the name shown in reports.
// error may be null and is written only on failure.
ClipTemplatePtr readSvgClipData(const QByteArray& data, const QString& baseDir, const QString& source, QString* error)
{
    XmlDocument doc = readBoundedXml(data, kSvgClipXml, {.namespaces = true, .isHead = false});
    if (!doc.ok()) {
        if (error) *error = QStringLiteral("not a readable document: %1").arg(doc.error);
        return nullptr;
    }
    if (doc.dom.documentElement().tagName() != u"svg") {
        if (error)
            *error = QStringLiteral("the root element is <%1>, not <svg>").arg(doc.dom.documentElement().tagName());
        return nullptr;
    }
    return Reader(baseDir, source).read(doc.dom);
}

ClipTemplatePtr readSvgClip(const QString& path, QString* error)
{
    // Only a regular file under the limit: a clip named by a file may be anything.
    const FileRead read = readRegularFile(path, kSvgClipBytes);
    if (!read.ok()) {
        if (error) *error = QStringLiteral("cannot read %1: %2").arg(path, read.error);
        return nullptr;
    }
    // The file's own folder becomes the base, so linked pictures are found beside the clip
    // wherever it lies.
    return readSvgClipData(read.bytes, QFileInfo(path).absolutePath(), QFileInfo(path).fileName(), error);
}

}  // namespace platform
