// The puppet clips must fit their rigs: one clip per rig file, one top-level
// group per joint (handles as Handle instances), each part placed with its
// pivot on its rest position, and each part's drawing covering the joints it
// carries so that no gap opens when it turns.
#include <gtest/gtest.h>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QTransform>
#include <cmath>
#include <map>

namespace {

const QString kRoot = QString::fromUtf8(VORLANI_SOURCE_DIR);

// Everything but pos and rot is read from the rig file by loadRig; those two are filled in
// afterwards by place. Angles are in radians, since they go straight into std::cos, unlike the
// degrees in the clips' transform attributes.
struct RigJoint {
    QString parent;
    QStringList children;
    QPointF pivot;
    QPointF restOffset;
    double restAngle = 0;
    bool handle = false;
    QPointF pos;     // rest position in the clip
    double rot = 0;  // accumulated rest rotation
};

// root is the name of the joint without a parent. If no joint qualifies it stays empty, place
// never runs and every pos stays at (0, 0).
struct Rig {
    QString root;
    std::map<QString, RigJoint> joints;
};

// A missing or short array gives 0 for the absent coordinates rather than an error.
QPointF pointOf(const QJsonValue& v) { return {v.toArray().at(0).toDouble(), v.toArray().at(1).toDouble()}; }

// Forward rule: position = parent position + parent rotation applied to the offset.
void place(Rig& rig, const QString& name, const RigJoint* parent)
{
    // at() throws if a children list names a joint the file doesn't define. The children must form
    // a tree, because the recursion has no guard against a cycle.
    RigJoint& j = rig.joints.at(name);
    if (!parent) {
        // The root's offset is measured from the clip's origin, with no rotation to apply.
        j.pos = j.restOffset;
        j.rot = j.restAngle;
    } else {
        const double c = std::cos(parent->rot), s = std::sin(parent->rot);
        // With the parent at (10, 20), turned by pi/2, an offset of (5, 0) becomes (0, 5) and the
        // joint lands on (10, 25).
        j.pos = parent->pos +
                QPointF(j.restOffset.x() * c - j.restOffset.y() * s, j.restOffset.x() * s + j.restOffset.y() * c);
        // A joint's own rest angle doesn't move the joint itself, only the joints below it.
        j.rot = parent->rot + j.restAngle;
    }
    // Children read j.pos and j.rot, so both must be final here. The pointer stays valid during
    // the recursion because nothing is inserted into the map.
    for (const auto& c : j.children) place(rig, c, &j);
}

Rig loadRig(const QString& path)
{
    QFile f(path);
    // EXPECT, since gtest's ASSERT macros can't be used in a function that returns a value. After
    // a failed open the rig comes back empty.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    Rig rig;
    for (const auto& v : QJsonDocument::fromJson(f.readAll()).object().value(QStringLiteral("joints")).toArray()) {
        const QJsonObject o = v.toObject();
        RigJoint j;
        j.parent = o.value(QStringLiteral("parent")).toString();
        for (const auto& c : o.value(QStringLiteral("children")).toArray()) j.children << c.toString();
        j.pivot = pointOf(o.value(QStringLiteral("pivot")));
        j.restOffset = pointOf(o.value(QStringLiteral("restOffset")));
        j.restAngle = o.value(QStringLiteral("restAngle")).toDouble();
        j.handle = o.value(QStringLiteral("handle")).toBool();
        const QString name = o.value(QStringLiteral("part")).toString();
        if (j.parent.isEmpty()) rig.root = name;
        rig.joints[name] = j;
    }
    // Placement waits until all joints are read, because a child may be listed after its parent.
    if (!rig.root.isEmpty()) place(rig, rig.root, nullptr);
    return rig;
}

// Names in sorted order without ".json", which is the 5 characters chopped off. The same name
// serves for the rig and for its clip.
QStringList rigClasses()
{
    QStringList out;
    for (const auto& f : QDir(kRoot + QStringLiteral("/rigs/data"))
                             .entryList({QStringLiteral("puppet_*.json")}, QDir::Files, QDir::Name))
        out << f.chopped(5);
    return out;
}

QString clipPath(const QString& cls) { return kRoot + QStringLiteral("/assets/clips/") + cls + QStringLiteral(".svg"); }

// A file that can't be opened gives a null document, so callers must check the result.
QDomDocument loadClip(const QString& cls)
{
    QDomDocument doc;
    QFile f(clipPath(cls));
    if (f.open(QIODevice::ReadOnly)) doc.setContent(&f);
    return doc;
}

// The clip as plain SVG showing frame 1 of every variant part.
QByteArray firstFramesOnly(QDomDocument doc)
{
    // Copies of a QDomDocument share one tree, so the removals below also show in the caller's
    // document.
    QDomElement root = doc.documentElement();
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (!e.hasAttribute(QStringLiteral("data-frames"))) continue;
        // Frames are collected first and removed later: a removed element has no next sibling,
        // which would end the walk early.
        QList<QDomElement> drop;
        for (QDomElement f = e.firstChildElement(); !f.isNull(); f = f.nextSiblingElement())
            if (f.attribute(QStringLiteral("data-frame")) != QStringLiteral("1")) drop << f;
        for (auto& f : drop) e.removeChild(f);
    }
    return doc.toByteArray();
}

// The transform attribute of a part: a list of translate, rotate and scale.
QTransform parseTransform(const QString& text)
{
    // Each QTransform call acts in the coordinates set up by the calls before it, which matches
    // SVG's reading order. "translate(10,20) rotate(90)" takes (5, 0) to (0, 5) and then to (10,
    // 25).
    QTransform t;
    static const QRegularExpression op(QStringLiteral("(translate|rotate|scale)\\(([^)]*)\\)"));
    for (auto it = op.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const QStringList a = m.captured(2).split(QRegularExpression(QStringLiteral("[ ,]+")), Qt::SkipEmptyParts);
        const double a0 = a.value(0).toDouble();
        if (m.captured(1) == QStringLiteral("translate")) t.translate(a0, a.value(1).toDouble());
        else if (m.captured(1) == QStringLiteral("rotate")) t.rotate(a0);
        else t.scale(a0, a.size() > 1 ? a.value(1).toDouble() : a0);
    }
    return t;
}

// A group without a transform attribute maps to the identity.
std::map<QString, QTransform> partTransforms(const QDomDocument& doc)
{
    std::map<QString, QTransform> out;
    for (QDomElement e = doc.documentElement().firstChildElement(QStringLiteral("g")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("g")))
        out[e.attribute(QStringLiteral("id"))] = parseTransform(e.attribute(QStringLiteral("transform")));
    return out;
}

}  // namespace

TEST(PuppetArt, EveryRigHasItsClipWithOneGroupPerJoint)
{
    const QStringList classes = rigClasses();
    // An exact count, so a wrong folder can't pass with an empty loop. It has to change whenever a
    // rig is added or removed.
    ASSERT_EQ(classes.size(), 56);
    for (const auto& cls : classes) {
        SCOPED_TRACE(cls.toStdString());
        const Rig rig = loadRig(kRoot + QStringLiteral("/rigs/data/") + cls + QStringLiteral(".json"));
        const QDomDocument doc = loadClip(cls);
        ASSERT_FALSE(doc.isNull()) << "missing or unreadable clip";
        QSet<QString> groups;
        for (QDomElement e = doc.documentElement().firstChildElement(QStringLiteral("g")); !e.isNull();
             e = e.nextSiblingElement(QStringLiteral("g"))) {
            const QString id = e.attribute(QStringLiteral("id"));
            // Must stop here on failure, as the at(id) below would throw for an unknown joint.
            ASSERT_TRUE(rig.joints.count(id)) << "part without a joint: " << id.toStdString();
            EXPECT_FALSE(groups.contains(id)) << "duplicate part " << id.toStdString();
            groups << id;
            const bool handle = rig.joints.at(id).handle;
            EXPECT_EQ(e.attribute(QStringLiteral("data-class")) == QStringLiteral("Handle"), handle)
                << id.toStdString();
            if (handle) {
                EXPECT_FALSE(e.hasChildNodes()) << "a symbol instance has no content";
            }
        }
        // Every group is known to name a joint by now, so equal counts mean that no joint lacks
        // its group.
        EXPECT_EQ(groups.size(), int(rig.joints.size()));
    }
}

TEST(PuppetArt, PartsSitOnTheirRestPositionsAndCoverTheirJoints)
{
    for (const auto& cls : rigClasses()) {
        SCOPED_TRACE(cls.toStdString());
        const Rig rig = loadRig(kRoot + QStringLiteral("/rigs/data/") + cls + QStringLiteral(".json"));
        const QDomDocument doc = loadClip(cls);
        const auto transforms = partTransforms(doc);
        QSvgRenderer svg(firstFramesOnly(doc));
        ASSERT_TRUE(svg.isValid());
        const QRectF view = svg.viewBoxF();
        const double k = 4.0;  // pixels per unit: fine enough to see a gap of a quarter unit
        for (const auto& [name, joint] : rig.joints) {
            SCOPED_TRACE(name.toStdString());
            // the placement maps the pivot onto the joint's rest position
            ASSERT_TRUE(transforms.count(name));
            const QPointF placed = transforms.at(name).map(joint.pivot);
            EXPECT_NEAR(placed.x(), joint.pos.x(), 0.01);
            EXPECT_NEAR(placed.y(), joint.pos.y(), 0.01);
            // Handle groups are empty in the clip, so only their placement can be checked.
            if (joint.handle) continue;

            // A fresh transparent image per part, so that a neighbour's drawing can't hide a gap
            // in this one.
            QImage img(int(std::ceil(view.width() * k)), int(std::ceil(view.height() * k)), QImage::Format_ARGB32);
            img.fill(Qt::transparent);
            {
                // The inner scope ends the painter before the pixels are read.
                QPainter p(&img);
                p.scale(k, k);
                p.translate(-view.topLeft());
                // The element's own bounds as target keep it at its place and size; without them
                // the renderer would stretch it over the whole image.
                svg.render(&p, name, svg.boundsOnElement(name));
            }
            auto covered = [&](const QPointF& at) {
                // Same mapping as the painter's: with the view's left edge at -50, x = 10.3 falls
                // in pixel column 241.
                const QPoint px(int((at.x() - view.left()) * k), int((at.y() - view.top()) * k));
                // The bounds test comes first because pixel() needs a valid position. More than
                // half opaque is required, so a faint antialiased edge doesn't count.
                return img.rect().contains(px) && qAlpha(img.pixel(px)) > 128;
            };
            EXPECT_TRUE(covered(joint.pos)) << "pivot not covered";
            for (const auto& c : joint.children) {
                if (rig.joints.at(c).handle) continue;  // a drag point, not a seam
                // The child turns about this point, so the parent's drawing must reach it as well
                // as the child's own.
                EXPECT_TRUE(covered(rig.joints.at(c).pos)) << "joint of " << c.toStdString() << " not covered";
            }
        }
    }
}

TEST(PuppetArt, VariantPartsAreLabelledFrameGroups)
{
    std::map<QString, int> groupFrames;  // group name -> frames, over all puppets
    int puppetsWithVariants = 0;
    for (const auto& cls : rigClasses()) {
        SCOPED_TRACE(cls.toStdString());
        const QDomDocument doc = loadClip(cls);
        std::map<QString, int> mine;
        for (QDomElement e = doc.documentElement().firstChildElement(QStringLiteral("g")); !e.isNull();
             e = e.nextSiblingElement(QStringLiteral("g"))) {
            if (!e.hasAttribute(QStringLiteral("data-frames"))) continue;
            const int n = e.attribute(QStringLiteral("data-frames")).toInt();
            QStringList labels;
            int k = 0;
            for (QDomElement f = e.firstChildElement(); !f.isNull(); f = f.nextSiblingElement()) {
                // Frames must be numbered 1, 2, 3 in document order; a missing number reads as 0
                // and fails.
                EXPECT_EQ(f.attribute(QStringLiteral("data-frame")).toInt(), ++k);
                labels << f.attribute(QStringLiteral("data-label"));
            }
            EXPECT_EQ(k, n);
            EXPECT_GE(n, 2);
            ASSERT_FALSE(labels.isEmpty());
            // The first frame's label doubles as the group's name.
            const QString group = labels.first();
            // the parts of one group switch together, so they have the same frame count
            if (mine.count(group)) {
                EXPECT_EQ(mine[group], n) << group.toStdString();
            }
            mine[group] = n;
        }
        if (!mine.empty()) ++puppetsWithVariants;
        // Keeps the largest count over all puppets: 3 frames in one and 5 in another give 5. A new
        // entry starts at 0.
        for (const auto& [g, n] : mine) groupFrames[g] = std::max(groupFrames[g], n);
    }
    EXPECT_GE(puppetsWithVariants, 10);
    for (const char* g : {"espressione", "manodx", "manosx", "vestito", "testa"})
        EXPECT_TRUE(groupFrames.count(QString::fromUtf8(g))) << g;
    // A group that was never seen reads as 0 here and fails the check.
    EXPECT_GE(groupFrames[QStringLiteral("espressione")], 3);
    EXPECT_GE(groupFrames[QStringLiteral("manodx")], 4);  // open, fist, pointing, holding
}

TEST(PuppetArt, HandleIsAFingerSizedMarkerWithItsReference)
{
    QSvgRenderer svg(kRoot + QStringLiteral("/assets/clips/Handle.svg"));
    ASSERT_TRUE(svg.isValid());
    ASSERT_TRUE(svg.elementExists(QStringLiteral("handleRif")));
    const QRectF r = svg.boundsOnElement(QStringLiteral("handleRif"));
    // The lower bound keeps the marker large enough for a finger, the upper one keeps it from
    // growing beyond a marker.
    EXPECT_GE(r.width(), 44.0);
    EXPECT_LE(r.width(), 60.0);
    EXPECT_NEAR(r.center().x(), 0.0, 0.5);  // centred on the handle's origin
    EXPECT_NEAR(r.center().y(), 0.0, 0.5);
}
