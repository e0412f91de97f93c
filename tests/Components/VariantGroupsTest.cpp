// A puppet's variant groups: which parts form them, by which name, what a
// custom puppet drops, switching, lookup, and the previews (drawn when first
// asked for; a custom puppet's while it loads).
#include "Code/VariantePuppet.h"
#include "PuppetCtrlTestEnv.h"
#include "platform/AppPaths.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/clips/StaticShape.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <functional>

using Code::VariantePuppet;
using Components::PuppetCtrl;

namespace {

// Loads puppets outside any scene and examines the variant groups built from their clip parts. A
// group ties together the parts that share a name, moves them all to one frame number counted from
// 1, and keeps one preview per variant. The tests follow that path from discovery and lookup
// through switching and preview drawing to disposal. Most use the built-in clips, while one writes
// a reworked clip folder and points the shared clip library at it, which is why the fixture resets
// that folder after each test.
class VariantGroupsTest : public PuppetCtrlTestEnv {
protected:
    // The clip library is one instance for the whole process, so a folder set by one test would
    // otherwise still be in force for the next.
    void TearDown() override
    {
        platform::ClipLibrary::instance().setClipsDir({});
        PuppetCtrlTestEnv::TearDown();
    }

    // Builds the puppet directly from its record, without a scene or the factory. The advanced
    // frame lets loading finish; before it the groups cannot be relied on. The caller holds the
    // returned pointer, and with it the puppet that the groups point back to.
    std::shared_ptr<PuppetCtrl> loaded(const std::shared_ptr<Code::InfoPuppet>& info)
    {
        auto p = std::make_shared<PuppetCtrl>(info);
        p->loadPuppet();
        rt().advanceFrames(1);
        return p;
    }
    std::shared_ptr<PuppetCtrl> loaded(const QString& className) { return loaded(record(className)); }

    // Lists the group names in stored order, which lets a test compare content and order at once.
    // The list pointer is dereferenced unchecked, so the puppet must have been loaded.
    static std::vector<QString> names(const PuppetCtrl& p)
    {
        std::vector<QString> out;
        for (const auto& g : *p.getVarianti()) out.push_back(g->nome);
        return out;
    }

    // The bounding box of the pixels a preview draws (alpha above 0).
    static QRect drawnBox(const platform::PixelBuffer& b)
    {
        // Starts as a null rectangle, which a union ignores, so the first drawn pixel sets the
        // box. A buffer with nothing drawn returns the null rectangle, and isEmpty() is true for
        // it.
        QRect box;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                if (qAlpha(b.pixel(x, y)) > 0) box |= QRect(x, y, 1, 1);
        return box;
    }
};

TEST_F(VariantGroupsTest, GroupsAreFoundInChildOrderWithTheirPartsFrameCountAndCurrentFrame)
{
    struct Case {
        const char* className;
        std::vector<QString> groups;
        std::vector<int> variants;
        std::vector<size_t> parts;
    } cases[] = {
        {"puppet_boy", {"vestito", "espressione"}, {3, 4}, {9, 1}},
        {"puppet_cheer", {"manosx", "manodx"}, {4, 4}, {1, 1}},
        {"puppet_cowboy", {"testa", "manodx"}, {2, 4}, {1, 1}},
        {"puppet_basket", {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        auto p = loaded(QString::fromLatin1(c.className));
        ASSERT_NE(p->getVarianti(), nullptr);
        EXPECT_EQ(names(*p), c.groups);
        // A wrong group list fails the check above without stopping the test, so the loop is also
        // bounded by the real size to keep the index in range.
        for (size_t i = 0; i < c.groups.size() && i < p->getVarianti()->size(); ++i) {
            const auto& g = (*p->getVarianti())[i];
            EXPECT_EQ(g->NumeroVarianti, c.variants[i]);
            EXPECT_EQ(g->partiCoinvolte.size(), c.parts[i]);
            EXPECT_EQ(g->VarianteCorrente, 1);
            EXPECT_EQ(g->puppet, p.get());
        }
    }
}

TEST_F(VariantGroupsTest, SetVarianteMovesEveryPartAndTheNextOneCyclesBackToTheFirst)
{
    auto p = loaded(QStringLiteral("puppet_boy"));
    auto vestito = p->GetVarianteByName(QStringLiteral("vestito"));
    ASSERT_NE(vestito, nullptr);
    // ProssimaVariante only tells the number that would come next. The group stays on its variant
    // until setVariante is called, as the later frame check at 3 shows after the method has
    // answered 1.
    EXPECT_EQ(vestito->ProssimaVariante(), 2);
    vestito->setVariante(3);
    EXPECT_EQ(vestito->VarianteCorrente, 3);
    EXPECT_EQ(vestito->ProssimaVariante(), 1) << "after the last comes the first";
    for (const auto& part : vestito->partiCoinvolte) EXPECT_EQ(part->currentFrame(), 3);
    // The other group stays where it was.
    EXPECT_EQ(p->GetVarianteByName(QStringLiteral("espressione"))->partiCoinvolte[0]->currentFrame(), 1);
}

TEST_F(VariantGroupsTest, AVariantOutOfRangeIsBroughtIntoRangeWithALogEntry)
{
    auto p = loaded(QStringLiteral("puppet_boy"));
    auto vestito = p->GetVarianteByName(QStringLiteral("vestito"));
    // With three variants, 7 comes down to 3, while 0 and -2 come up to 1. The parts must show the
    // corrected number, not the one asked for.
    for (const auto& [asked, shown] : std::vector<std::pair<int, int>>{{7, 3}, {0, 1}, {-2, 1}}) {
        vestito->setVariante(asked);
        EXPECT_EQ(vestito->VarianteCorrente, shown) << asked;
        for (const auto& part : vestito->partiCoinvolte) EXPECT_EQ(part->currentFrame(), shown);
        // The number after a corrected variant must itself be valid: from 3 it wraps to 1, and
        // from 1 it goes to 2, so a preview exists for both.
        EXPECT_NE(vestito->miniatura(vestito->ProssimaVariante()), nullptr);
    }
    // One entry for each of the three bad requests; switching to a corrected number adds no
    // further entry.
    EXPECT_EQ(logCount(QStringLiteral("does not exist (1 to 3)")), 3);
}

TEST_F(VariantGroupsTest, LookupIgnoresCaseAndCreatesOnlyWhenAsked)
{
    auto p = loaded(QStringLiteral("puppet_boy"));
    const auto vestito = p->GetVarianteByName(QStringLiteral("VeStItO"));
    ASSERT_NE(vestito, nullptr);
    EXPECT_EQ(vestito->nome, QStringLiteral("vestito"));
    EXPECT_EQ(p->GetVarianteByName(QStringLiteral("cappello")), nullptr);
    EXPECT_EQ(p->getVarianti()->size(), 2u) << "a plain lookup adds nothing";
    EXPECT_EQ(p->GetVarianteByName(QStringLiteral("vestito"), true), vestito) << "an existing group is not doubled";
    // The name is stored in lower case even when the group is created on request, so it follows
    // the same rule as groups found in the clip and later lookups match it in any case.
    const auto made = p->GetVarianteByName(QStringLiteral("Cappello"), true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->nome, QStringLiteral("cappello"));
    EXPECT_EQ(made->puppet, p.get());
    EXPECT_EQ(p->getVarianti()->back(), made);
}

TEST_F(VariantGroupsTest, ACustomPuppetListsNoGroupThatHoldsItsHeadAndKeepsTheOthers)
{
    // The face picture replaces the drawn head, so switching the head's
    // frames would change nothing the user can see.
    struct Case {
        const char* className;
        std::vector<QString> builtIn, custom;
    } cases[] = {
        {"puppet_boy", {"vestito", "espressione"}, {"vestito"}},
        {"puppet_cowboy", {"testa", "manodx"}, {"manodx"}},
        {"puppet_snowman", {"testa"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        auto info = record(QString::fromLatin1(c.className));
        // The plain puppet is loaded first to show that the dropped group does exist in the clip,
        // and that being custom is what removes it. The temporary puppet lives until the whole
        // comparison is done.
        EXPECT_EQ(names(*loaded(info)), c.builtIn);
        auto customInfo = record(QString::fromLatin1(c.className));
        customInfo->setCustom(true);
        auto p = loaded(customInfo);
        EXPECT_EQ(names(*p), c.custom);
        // Read from the stored list rather than through miniatura(), which would draw a missing
        // preview on demand and hide that loading had not made them.
        for (const auto& g : *p->getVarianti()) EXPECT_EQ(g->miniature.size(), size_t(g->NumeroVarianti));
    }
}

TEST_F(VariantGroupsTest, OnlyPartsWithSeveralFramesAndALabelFormGroupsNamedInLowerCase)
{
    // A copy of a built-in puppet's drawing with its parts reworked: one
    // with two unlabelled frames, one with a single labelled frame, and
    // two with three frames whose first labels differ only in case.
    QDomDocument doc;
    QFile source(platform::AppPaths::appDir() + QStringLiteral("/assets/clips/puppet_basket.svg"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    ASSERT_TRUE(doc.setContent(&source));
    std::vector<QDomElement> parts;
    // Collects the top-level groups that carry no data-class attribute, in document order. The
    // four cases below rely on that order, as do the name checks at the end.
    for (QDomElement e = doc.documentElement().firstChildElement(QStringLiteral("g")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("g")))
        if (!e.hasAttribute(QStringLiteral("data-class"))) parts.push_back(e);
    ASSERT_GE(parts.size(), 4u);
    // Turns one part into a multi-frame part. Its drawing is moved into a detached group, then a
    // copy goes into each numbered frame, so the frames look alike and differ just in label. The
    // element is passed by value, yet it is a handle to the same node, so the document itself
    // changes.
    const auto makeFrames = [&](QDomElement part, std::vector<QString> labels) {
        QDomElement drawing = doc.createElement(QStringLiteral("g"));
        while (part.hasChildNodes()) drawing.appendChild(part.firstChild());
        part.setAttribute(QStringLiteral("data-frames"), int(labels.size()));
        for (size_t i = 0; i < labels.size(); ++i) {
            QDomElement frame = doc.createElement(QStringLiteral("g"));
            frame.setAttribute(QStringLiteral("data-frame"), int(i + 1));
            // An empty label is left out altogether, so the part has frames without a label
            // attribute rather than with an empty one.
            if (!labels[i].isEmpty()) frame.setAttribute(QStringLiteral("data-label"), labels[i]);
            // A clone is needed because appending the same node again would move it out of the
            // previous frame.
            frame.appendChild(drawing.cloneNode(true));
            part.appendChild(frame);
        }
    };
    makeFrames(parts[0], {QString(), QString()});
    makeFrames(parts[1], {QStringLiteral("solo")});
    makeFrames(parts[2], {QStringLiteral("Cappa"), QStringLiteral("b"), QStringLiteral("c")});
    makeFrames(parts[3], {QStringLiteral("CAPPA"), QStringLiteral("x"), QStringLiteral("y")});
    const QString dir = tempPath(QStringLiteral("clips"));
    QDir().mkpath(dir);
    QFile out(dir + QStringLiteral("/puppet_basket.svg"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(doc.toByteArray());
    // Closing writes out the buffered text before the clip library reads the file.
    out.close();
    // The handles' marker comes from the same folder.
    ASSERT_TRUE(QFile::copy(platform::AppPaths::appDir() + QStringLiteral("/assets/clips/Handle.svg"),
                            dir + QStringLiteral("/Handle.svg")));
    // Must come before the puppet is loaded, since its clip is looked up in the folder set at that
    // time.
    platform::ClipLibrary::instance().setClipsDir(dir);

    auto p = loaded(QStringLiteral("puppet_basket"));
    // The first part is left out for lack of a label and the second for having a single frame.
    // "Cappa" and "CAPPA" both become "cappa", so the last two parts share one group.
    ASSERT_EQ(names(*p), std::vector<QString>{QStringLiteral("cappa")});
    const auto& g = p->getVarianti()->front();
    EXPECT_EQ(g->NumeroVarianti, 3);
    ASSERT_EQ(g->partiCoinvolte.size(), 2u);
    EXPECT_EQ(g->partiCoinvolte[0]->name(), parts[2].attribute(QStringLiteral("id")));
    EXPECT_EQ(g->partiCoinvolte[1]->name(), parts[3].attribute(QStringLiteral("id")));
    EXPECT_EQ(p->GetVarianteByName(QStringLiteral("CaPpA")), g);
}

TEST_F(VariantGroupsTest, EveryVariantHasAClear80By80PreviewAndThePartsGoBackToTheCurrentOne)
{
    auto p = loaded(QStringLiteral("puppet_boy"));
    for (const auto& g : *p->getVarianti()) {
        SCOPED_TRACE(g->nome.toStdString());
        EXPECT_TRUE(g->miniature.empty()) << "loading draws no preview";
        for (int v = 1; v <= g->NumeroVarianti; ++v) {
            const auto m = g->miniatura(v);
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->size(), QSize(VariantePuppet::MiniaturaSize, VariantePuppet::MiniaturaSize));
            EXPECT_TRUE(m->transparent());
            EXPECT_EQ(m->pixel(0, 0), 0x00FFFFFFu) << "the corners stay clear";
            EXPECT_FALSE(drawnBox(*m).isEmpty());
            // Compares pointers, not pixels: the second request must hand back the same buffer.
            EXPECT_EQ(g->miniatura(v), m) << "drawn once, then kept";
        }
        EXPECT_EQ(g->miniatura(0), nullptr);
        EXPECT_EQ(g->miniatura(g->NumeroVarianti + 1), nullptr);
        // Drawing a preview has to put the parts on another frame for a moment. After all previews
        // are drawn they must be back on the current variant, or the puppet would change on
        // screen.
        for (const auto& part : g->partiCoinvolte) EXPECT_EQ(part->currentFrame(), g->VarianteCorrente);
    }
    // The variants look different from each other.
    const auto e = p->GetVarianteByName(QStringLiteral("espressione"));
    EXPECT_NE(e->miniatura(1)->pixelsArgb(), e->miniatura(2)->pixelsArgb());
}

// Previews are drawn at another scale than the scene's: the parts keep the
// pictures they have for the screen, and the pose handles of edit mode stay
// out of them.
TEST_F(VariantGroupsTest, APreviewLeavesThePartsPicturesAndShowsNoHandles)
{
    auto p = loaded(QStringLiteral("puppet_boy"));
    auto holder = platform::DisplayContainer::create();
    holder->addChild(p);
    p->setScale(2);
    p->setPosition(300, 400);
    auto screen = platform::PixelBuffer::create(600, 800, true, 0x00FFFFFF);
    screen->draw(*holder);
    std::vector<std::pair<const platform::StaticShape*, std::uint64_t>> pictures;
    // Visits the whole display tree and notes each static shape that holds a cached picture, with
    // its render count. The raw pointers stay good because the puppet owns the shapes throughout
    // the test.
    std::function<void(const platform::DisplayObject&)> walk = [&](const platform::DisplayObject& n) {
        if (const auto* s = dynamic_cast<const platform::StaticShape*>(&n); s && s->rasterCache().holdsPicture())
            pictures.emplace_back(s, s->rasterCache().renderCount());
        if (const auto* c = dynamic_cast<const platform::DisplayContainer*>(&n))
            for (const auto& child : c->children()) walk(*child);
    };
    walk(*p);
    // Guards against an empty list, for which the comparison after the preview would pass without
    // checking anything.
    ASSERT_GT(pictures.size(), 10u);

    const auto vestito = p->GetVarianteByName(QStringLiteral("vestito"));
    const auto before = vestito->miniatura(2)->pixelsArgb();
    // A picture still held with an unchanged count was neither thrown away nor drawn again at the
    // preview's scale.
    for (const auto& [shape, renders] : pictures) {
        EXPECT_TRUE(shape->rasterCache().holdsPicture());
        EXPECT_EQ(shape->rasterCache().renderCount(), renders);
    }

    p->setTrasformazioneAttiva(true);  // pose mode shows the handles
    std::vector<bool> shown;
    for (const auto& h : p->handles()) shown.push_back(h->visible());
    ASSERT_TRUE(std::count(shown.begin(), shown.end(), true) > 0);
    // Asking miniatura(2) alone would return the picture kept from before pose mode, so the
    // previews are made afresh while the handles are showing.
    vestito->CreaMiniature();
    EXPECT_EQ(vestito->miniatura(2)->pixelsArgb(), before) << "no handle in the preview";
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(p->handles()[i]->visible(), shown[i]) << "shown again after";
}

TEST_F(VariantGroupsTest, APreviewCentresTheGroupsPartsWithTheLongerSideFilling1Over13WhateverTheScale)
{
    auto p = loaded(QStringLiteral("puppet_boy"));
    const auto vestito = p->GetVarianteByName(QStringLiteral("vestito"));
    // Alone, the group's parts are all that the preview shows.
    for (const auto& part : p->rigClip()->children()) part->setVisible(false);
    // Has to follow the hiding loop, because the group's parts are among the children it has just
    // hidden.
    for (const auto& part : vestito->partiCoinvolte) part->setVisible(true);

    std::vector<std::vector<std::uint32_t>> atScale;
    for (double scale : {1.0, 3.0}) {
        SCOPED_TRACE(scale);
        p->setScale(scale);
        p->setPosition(300 * scale, 200);
        vestito->CreaMiniature();
        ASSERT_EQ(vestito->miniature.size(), 3u);
        for (const auto& m : vestito->miniature) {
            const QRect box = drawnBox(*m);
            // QRect::center() works on whole pixel indexes, so half a pixel is added to get the
            // middle of the drawn area. A box over columns 9 to 70 gives 39 + 0.5 = 39.5, within
            // tolerance of 40.
            EXPECT_NEAR(box.center().x() + 0.5, 40, 1.5);
            EXPECT_NEAR(box.center().y() + 0.5, 40, 1.5);
            // The longer side takes 80 / 1.3, about 61.5 pixels, which leaves roughly 9 clear on
            // either side. The tolerance covers edge pixels that are partly drawn.
            EXPECT_NEAR(std::max(box.width(), box.height()), 80 / 1.3, 2.0);
        }
        atScale.push_back(vestito->miniature[1]->pixelsArgb());
    }
    // Not pixel-exact across scales (the stage bounds are rounded
    // differently), but nearly: compare the drawn areas.
    int differ = 0;
    for (size_t i = 0; i < atScale[0].size(); ++i)
        differ += (qAlpha(atScale[0][i]) > 0) != (qAlpha(atScale[1][i]) > 0) ? 1 : 0;
    // A preview has 80 x 80 = 6400 pixels, so fewer than 80 differences means less than 1.25
    // percent of the area.
    EXPECT_LT(differ, 80) << "the preview does not depend on the item's size on the stage";
}

TEST_F(VariantGroupsTest, ACustomPuppetsPreviewsShowTheDrawnBodyNotTheFacePicture)
{
    auto info = record(QStringLiteral("puppet_boy"));
    info->setCustom(true);
    QImage face(40, 50, QImage::Format_ARGB32);
    // Pure opaque green serves as a marker that can be searched for in the previews; the mask
    // below drops alpha so that faint edge pixels count too.
    face.fill(0xFF00FF00);
    info->TestaBitmapData = face;
    auto p = loaded(info);
    // Shows that the face did arrive on the puppet, so its absence from the previews is not due to
    // a missing picture.
    ASSERT_NE(p->btTesta(), nullptr);
    const auto vestito = p->GetVarianteByName(QStringLiteral("vestito"));
    ASSERT_NE(vestito, nullptr);
    for (const auto& m : vestito->miniature)
        for (std::uint32_t px : m->pixelsArgb()) ASSERT_NE(px & 0xFFFFFF, 0x00FF00u) << "made before the face came";
}

TEST_F(VariantGroupsTest, DisposeFreesThePreviewsAndReleasingThePuppetDisposesItsGroups)
{
    auto p = loaded(QStringLiteral("puppet_boy"));
    // A copy of the list, because Dispose empties the puppet's own. The shared pointers keep the
    // groups alive so that they can be inspected afterwards.
    const auto groups = *p->getVarianti();
    std::vector<platform::PixelBufferPtr> previews;
    for (const auto& g : groups)
        for (int v = 1; v <= g->NumeroVarianti; ++v) previews.push_back(g->miniatura(v));
    ASSERT_FALSE(previews.empty());
    p->Dispose();
    EXPECT_TRUE(p->getVarianti()->empty());
    // The buffers are still referenced here, so they must have been disposed explicitly rather
    // than freed by the last pointer going away.
    for (const auto& m : previews) EXPECT_TRUE(m->isDisposed());
    for (const auto& g : groups) {
        EXPECT_TRUE(g->miniature.empty());
        EXPECT_TRUE(g->partiCoinvolte.empty());
        // The link back to the puppet is cleared too, so a group that outlives its puppet holds no
        // stale pointer.
        EXPECT_EQ(g->puppet, nullptr);
    }
}

}  // namespace
