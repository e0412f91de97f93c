// The clips of the background-position, photo-source and share menus and the
// pickers' new faces. The menus find their buttons and caption fields by
// name (captions may sit inside their button), wrap each button for press
// feedback and lay the panel out by its bounds, so each of those facts is
// checked against the files, and on a stage with the app's own loader.
//
// VORLANI_CLIP_PNG_DIR=dir also writes every clip, drawn by the app's
// renderer at twice its size, into dir, to look at.
#include "TestEnv.h"
#include "assets/ClipSvgChecks.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/display/PixelBuffer.h"
#include "platform/input/Stage.h"
#include "platform/text/TextField.h"

#include <QDir>

namespace {

using namespace cliptest;

// A button and the caption field it holds ("" for none).
struct Button {
    const char* name;
    const char* caption;
};

struct Panel {
    const char* name;
    std::vector<Button> buttons;
    std::vector<const char*> captions;  // fields outside the buttons
};

const std::vector<Panel>& panels()
{
    static const std::vector<Panel> list = {
        {"flEditBackgroundBox",
         {{"btMoveLeft", ""},
          {"btMoveRight", ""},
          {"btMoveUp", ""},
          {"btMoveDown", ""},
          {"btZoomIn", ""},
          {"btZoomOut", ""},
          {"btOk", ""}},
         {"titolo"}},
        {"flMenuNewPhoto", {{"btCamera", "lbScattaFoto"}, {"btGalleria", "lbScegliFoto"}, {"btClose", ""}}, {"titolo"}},
        {"flMenuShareScena",
         {{"btSalva", "lbSalvaFoto"},
          {"btEmail", "lbInviaEmail"},
          {"btFacebook", "lbFacebook"},
          {"btTwitter", "lbTwitter"},
          {"btClose", ""}},
         {"titolo"}},
        {"flMenuShareScena_android",
         {{"btSalva", "lbSalvaFoto"}, {"btEmail", "lbInviaEmail"}, {"btShare", "lbShare"}, {"btClose", ""}},
         {"titolo"}},
    };
    return list;
}

std::vector<ClipSpec> clipSpecs()
{
    std::vector<ClipSpec> specs;
    for (const Panel& p : panels()) {
        ClipSpec spec{p.name, 1, {}};
        for (const Button& b : p.buttons) spec.parts.push_back({b.name, 1, false});
        for (const char* c : p.captions) spec.parts.push_back({c, 1, true});
        specs.push_back(spec);
    }
    for (const char* name : {"flBtMenuClose", "flButtonGridNewPhoto", "flSfondoSfondi", "flSfondoOggetti"})
        specs.push_back({name, 1, {}});
    return specs;
}

class MenuClip : public ::testing::TestWithParam<ClipSpec> {};

TEST_P(MenuClip, HasThePartsTheCodeAddresses) { checkPartsAndFrames(GetParam()); }
TEST_P(MenuClip, TextFieldsAreComicFieldsWithTheirBox) { checkTextFields(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Shipped, MenuClip, ::testing::ValuesIn(clipSpecs()),
                         [](const auto& info) { return std::string(info.param.name); });

// The menus are laid out by their panel's bounds and the bar by its faces';
// the screen backgrounds are scaled to cover, so they may spill.
class BoxedMenuClip : public ::testing::TestWithParam<ClipSpec> {};

TEST_P(BoxedMenuClip, DrawsInsideItsBox) { checkDrawsInsideBox(GetParam()); }

std::vector<ClipSpec> boxedSpecs()
{
    auto specs = clipSpecs();
    std::erase_if(specs,
                  [](const ClipSpec& s) { return QString::fromLatin1(s.name).startsWith(QLatin1String("flSfondo")); });
    return specs;
}

INSTANTIATE_TEST_SUITE_P(Shipped, BoxedMenuClip, ::testing::ValuesIn(boxedSpecs()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MenuClips, ThePickersNewPhotoFaceIsShapedLikeTheOtherBarButtons)
{
    const QRectF mine = viewBoxOf(loadClip(QStringLiteral("flButtonGridNewPhoto")));
    EXPECT_EQ(mine, viewBoxOf(loadClip(QStringLiteral("flButtonGridSelect"))));
    EXPECT_FALSE(topLevel(loadClip(QStringLiteral("flButtonGridNewPhoto")), QStringLiteral("titolo")).isNull())
        << "the bar writes its caption into titolo";
}

// Each panel as the app makes it, on a stage.
class MenuPanelOnStage : public FreshEnvTest {
protected:
    platform::ClipPtr make(const char* name)
    {
        auto clip = platform::ClipLibrary::instance().create(QString::fromLatin1(name));
        if (clip) {
            clip->setPosition(30, 40);
            stage->addChild(clip);
        }
        return clip;
    }
    // The top-level part under the stage point of a panel point, or "".
    QString pressed(const platform::Clip& panel, QPointF p) const
    {
        const platform::DisplayObjectPtr hit = stage->targetAt(panel.localToGlobal(p));
        for (const platform::DisplayObject* n = hit.get(); n; n = n->parent())
            if (n->parent() == &panel) return n->name();
        return {};
    }

    platform::StagePtr stage = platform::Stage::create(900, 500);
};

TEST_F(MenuPanelOnStage, EveryButtonTakesPressesOverItsWholeCellCaptionIncluded)
{
    for (const Panel& spec : panels()) {
        SCOPED_TRACE(spec.name);
        const auto panel = make(spec.name);
        ASSERT_TRUE(panel);
        for (const Button& b : spec.buttons) {
            SCOPED_TRACE(b.name);
            const auto part = panel->getChildByName(QString::fromLatin1(b.name));
            ASSERT_TRUE(part);
            const QRectF cell = part->getRect(panel.get());
            EXPECT_GE(std::min(cell.width(), cell.height()), 56) << "a finger-sized button";
            for (QPointF p : {cell.center(), cell.topLeft() + QPointF(3, 3), cell.bottomRight() - QPointF(3, 3),
                              QPointF(cell.left() + 3, cell.bottom() - 3), QPointF(cell.right() - 3, cell.top() + 3)})
                EXPECT_EQ(pressed(*panel, p), QString::fromLatin1(b.name)) << p.x() << ", " << p.y();
            if (*b.caption) {
                const auto field = std::dynamic_pointer_cast<platform::TextField>(
                    panel->findDescendant(QString::fromLatin1(b.caption)));
                ASSERT_TRUE(field) << b.caption;
                const QRectF box = field->getRect(panel.get());
                EXPECT_TRUE(cell.contains(box)) << b.caption << " lies inside its button";
                EXPECT_EQ(pressed(*panel, box.center()), QString::fromLatin1(b.name)) << "a press on " << b.caption;
            }
        }
        for (const char* c : spec.captions)
            EXPECT_TRUE(std::dynamic_pointer_cast<platform::TextField>(panel->getChildByName(QString::fromLatin1(c))))
                << c;
        stage->removeChildren();
    }
}

TEST_F(MenuPanelOnStage, NoTwoButtonsOverlap)
{
    for (const Panel& spec : panels()) {
        SCOPED_TRACE(spec.name);
        const auto panel = make(spec.name);
        ASSERT_TRUE(panel);
        std::vector<QRectF> cells;
        for (const Button& b : spec.buttons)
            cells.push_back(panel->getChildByName(QString::fromLatin1(b.name))->getRect(panel.get()));
        for (std::size_t i = 0; i < cells.size(); ++i)
            for (std::size_t j = i + 1; j < cells.size(); ++j)
                EXPECT_FALSE(cells[i].intersects(cells[j])) << spec.buttons[i].name << " / " << spec.buttons[j].name;
        stage->removeChildren();
    }
}

// The app's renderer draws each clip solid over most of its box (panels and
// faces are opaque). With VORLANI_CLIP_PNG_DIR set the pictures are written.
TEST_F(FreshEnvTest, MenuClipsDrawWithTheAppsRenderer)
{
    const QString dir = qEnvironmentVariable("VORLANI_CLIP_PNG_DIR");
    if (!dir.isEmpty()) QDir().mkpath(dir);
    for (const ClipSpec& spec : clipSpecs()) {
        SCOPED_TRACE(spec.name);
        auto clip = platform::ClipLibrary::instance().create(QString::fromLatin1(spec.name));
        ASSERT_TRUE(clip);
        auto holder = platform::DisplayContainer::create();
        holder->addChild(clip);
        const QRectF box = viewBoxOf(loadClip(QString::fromLatin1(spec.name)));
        const double k = box.width() > 1000 ? 0.5 : 2;
        auto picture = platform::PixelBuffer::create(box.width() * k, box.height() * k, true, 0x00FFFFFF);
        picture->draw(*holder, QTransform::fromScale(k, k), {}, true);
        int solid = 0;
        const auto pixels = picture->pixelsArgb();
        for (std::uint32_t p : pixels) solid += (p >> 24) == 255;
        EXPECT_GT(solid, int(pixels.size() * 0.6));
        if (!dir.isEmpty()) {
            EXPECT_TRUE(picture->toImage().save(QStringLiteral("%1/%2.png").arg(dir).arg(spec.name)));
        }
    }
}

}  // namespace
