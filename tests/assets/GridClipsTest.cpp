// The thumbnail grids' clips: the cell frames, whose parts the cells find by
// name and render once per size; the faces of the pickers' and the
// gallery's buttons, whose caption field the button wrapper fills; and the
// screens' backgrounds, drawn to cover the screen.
#include "Components/grid/CellFrameArt.h"
#include "TestEnv.h"
#include "assets/ClipSvgChecks.h"

namespace {

using namespace cliptest;

// A single-frame text part: the check wants a `text` element with this id directly under the root,
// so a caption nested in a group would fail.
const Part kCaption{"titolo", 1, true};

std::vector<ClipSpec> gridClips()
{
    std::vector<ClipSpec> specs;
    // Flag false means each of the four must be a top-level `g`; a bare rect or path with the
    // right id fails.
    for (const char* cell : {"flIconCell", "flIconCellPuppet", "flIconCellScena"})
        specs.push_back(
            {cell,
             1,
             {{"ingombro", 1, false}, {"cornice", 1, false}, {"evidenza", 1, false}, {"areaImmagine", 1, false}}});
    for (const char* face : {"flButtonGridSelect", "flButtonGridDelete", "flButtonGridNewPuppet",
                             "flButtonGridNewPortrait", "flButtonGridNewLandscape"})
        specs.push_back({face, 1, {kCaption}});
    // No parts listed, so no name is demanded, but the element, duplicate-id, text field and box
    // checks still apply.
    for (const char* other : {"flButtonGridClose", "flSfondoMarionette", "flSfondoGalleria"})
        specs.push_back({other, 1, {}});
    return specs;
}

// Becomes the suffix of each test's name, so clip names must be unique and hold only letters,
// digits and underscores, as GoogleTest requires.
std::string specName(const ::testing::TestParamInfo<ClipSpec>& info) { return info.param.name; }

class GridClip : public ::testing::TestWithParam<ClipSpec> {};

TEST_P(GridClip, HasThePartsTheCodeFindsAndDrawsInsideItsBox)
{
    // An ASSERT that fails inside a helper leaves only that helper, so the later checks still run
    // and one test can report several faults.
    checkPartsAndFrames(GetParam());
    checkTextFields(GetParam());
    checkDrawsInsideBox(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Shipped, GridClip, ::testing::ValuesIn(gridClips()), specName);

class GridCellArt : public FreshEnvTest {};

}  // namespace

TEST_F(GridCellArt, EachFrameHasItsDesignBoxAndAPictureAreaInsideIt)
{
    struct Case {
        const char* name;
        QSizeF box;
    } cases[] = {{"flIconCell", {200, 200}}, {"flIconCellPuppet", {200, 240}}, {"flIconCellScena", {200, 200}}};
    for (const Case& c : cases) {
        const auto& g = Components::CellFrameGeometry::of(QString::fromLatin1(c.name));
        ASSERT_TRUE(g.drawn) << c.name;
        EXPECT_EQ(g.designBox, QRectF(QPointF(0, 0), c.box)) << c.name;
        EXPECT_TRUE(g.designBox.contains(g.designImage)) << c.name;
        // For a 200-unit-wide cell the picture area must be wider than 150.
        EXPECT_GT(g.designImage.width(), 0.75 * c.box.width()) << c.name << ": the thumbnail is the cell's most";
    }
}

TEST_F(GridCellArt, TheCardIsSolidUnderThePictureAndTheHighlightRingsItsEdge)
{
    // Half the 200 x 240 design box in both directions, so (50, 60) below is the centre and (50,
    // 2) the middle of the top edge.
    const auto art = Components::CellFrameArt::get(QStringLiteral("flIconCellPuppet"), QSize(100, 120));
    ASSERT_TRUE(art);
    const auto& card = *art->card();
    const auto& highlight = *art->highlight();
    EXPECT_EQ(card.size(), QSize(100, 120));
    EXPECT_FALSE(card.transparent()) << "opaque, so every frame copies it";
    // The mask drops alpha, leaving only the colour to compare.
    EXPECT_EQ(card.pixel(0, 0) & 0xFFFFFF, 0xFFF8EAu) << "round corners on the pickers' paper";
    EXPECT_NE(card.pixel(50, 60) & 0xFFFFFF, 0xFFF8EAu) << "the well behind the picture";
    EXPECT_EQ(qAlpha(highlight.pixel(50, 60)), 0) << "the highlight leaves the picture alone";
    EXPECT_GT(qAlpha(highlight.pixel(50, 2)), 200) << "and rings the edge";
    // Compares the handles, not the pixels: a second equal rendering would fail.
    EXPECT_EQ(Components::CellFrameArt::get(QStringLiteral("flIconCellPuppet"), QSize(100, 120)), art)
        << "one rendering per kind and size";
    EXPECT_FALSE(Components::CellFrameArt::get(QStringLiteral("noSuchCell"), QSize(100, 120)));
}
