// The face cut: size (longer side = head size), alpha from the outline
// (opaque inside, transparent corners, soft edge), the photo as placed, the
// photo's mask put back, and outlines too thin to cut.
#include "../Code/CoreTestEnv.h"
#include "../platform/PixelCheck.h"
#include "Components/FaceCut.h"
#include "Components/FaceMask.h"
#include "Components/PhotoPlacement.h"
#include "platform/display/Bitmap.h"

#include <cmath>

using Components::FaceMask;

namespace {

constexpr std::uint32_t kRed = 0xFFDD2211, kBlue = 0xFF1133DD;

// The editor's working box: the photo layer with its holder and photo (left
// half red, right half blue), the outline layer with the fitted outline in
// edit mode masking the photo.
class FaceCutTest : public CoreTestEnv {
protected:
    void SetUp() override
    {
        CoreTestEnv::SetUp();
        auto pixels = platform::PixelBuffer::create(400, 300, false, kRed);
        pixels->fillRect(QRect(200, 0, 200, 300), kBlue);
        photo = platform::Bitmap::create(pixels, true);
        photo->setPosition(-200, -150);
        holder->addChild(photo);
        photoLayer->addChild(holder);
        box->addChild(photoLayer);
        box->addChild(maskLayer);
        place(Components::PhotoPlacement::coverPose(kBox, {400, 300}, false));
        outline = FaceMask::create(maskLayer);
        const auto fit = Components::PhotoPlacement::outlineFit(kBox);
        outline->SetRect(fit.dx, fit.dy, fit.scale);
        outline->editAttivo = true;
        outline->Aggiorna();
        photo->setMask(outline);
    }

    void place(const Components::PhotoPlacement::HolderPose& p)
    {
        holder->setPosition(p.x, p.y);
        holder->setRotation(p.rotation);
        holder->setScale(p.scale);
    }

    Components::FaceCutResult cut(int headSize)
    {
        return Components::cutFace(*photoLayer, photo.get(), *outline, headSize);
    }

    // Every point of the outline on one spot, or on one vertical line.
    void collapse(bool toLine)
    {
        for (int i = 0; i < FaceMask::kPunti; ++i) outline->setPunto(i, QPointF(200, toLine ? 100 + 20 * i : 250));
        outline->Aggiorna();
    }

    const QSizeF kBox{400, 500};
    platform::DisplayContainerPtr box = platform::DisplayContainer::create();
    platform::DisplayContainerPtr photoLayer = platform::DisplayContainer::create();
    platform::DisplayContainerPtr holder = platform::DisplayContainer::create();
    platform::DisplayContainerPtr maskLayer = platform::DisplayContainer::create();
    std::shared_ptr<platform::Bitmap> photo;
    std::shared_ptr<FaceMask> outline;
};

TEST_F(FaceCutTest, OpaqueInsideTransparentAtTheCornersAndSoftAtTheEdge)
{
    const auto result = cut(300);
    ASSERT_TRUE(result.face);
    const auto& face = *result.face;
    EXPECT_TRUE(result.complete);
    // The outline is taller than wide: its height becomes the head size.
    EXPECT_EQ(face.height(), 300);
    EXPECT_EQ(face.width(), int(std::floor(result.outlineBounds.width() * 300 / result.outlineBounds.height())));
    const int w = face.width(), h = face.height();
    // The photo's halves meet on the outline's axis.
    EXPECT_TRUE(pixelNear(face, w / 4, h / 2, kRed, 3, "facecut"));
    EXPECT_TRUE(pixelNear(face, 3 * w / 4, h / 2, kBlue, 3, "facecut"));
    for (QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
        EXPECT_EQ(face.pixel(corner.x(), corner.y()) >> 24, 0u) << corner.x() << ", " << corner.y();
    // Walking in from the left edge on the middle row: transparent, then a
    // soft pixel or two, then opaque.
    int soft = 0, firstOpaque = -1;
    for (int x = 0; x < w / 2 && firstOpaque < 0; ++x) {
        const int a = int(face.pixel(x, h / 2) >> 24);
        if (a == 255) firstOpaque = x;
        else if (a > 0) ++soft;
    }
    EXPECT_GT(firstOpaque, 0);
    EXPECT_GE(soft, 1) << "smoothing leaves grey on the mask's edge";
    EXPECT_LE(soft, 3);
}

TEST_F(FaceCutTest, PutsThePhotosMaskBackAndWorksOnAnUnmaskedPhotoToo)
{
    const auto masked = cut(120);
    EXPECT_EQ(photo->mask(), outline);
    photo->setMask(nullptr);
    const auto unmasked = Components::cutFace(*photoLayer, nullptr, *outline, 120);
    EXPECT_EQ(masked.face->pixelsArgb(), unmasked.face->pixelsArgb());
}

TEST_F(FaceCutTest, CutsThePhotoWhereItIsPlaced)
{
    const auto before = cut(200);
    auto pose = Components::PhotoPlacement::coverPose(kBox, {400, 300}, false);
    pose.x -= 40;  // the red/blue split moves 40 box units left of the axis
    place(pose);
    const auto after = cut(200);
    const int h = after.face->height(), splitShift = int(std::lround(40 * after.scale));
    const int axis = after.face->width() / 2;
    EXPECT_TRUE(pixelNear(*before.face, axis - splitShift / 2, h / 2, kRed, 3, "facecut-before"));
    EXPECT_TRUE(pixelNear(*after.face, axis - splitShift / 2, h / 2, kBlue, 3, "facecut-after"));
    EXPECT_TRUE(pixelNear(*after.face, axis - splitShift - 4, h / 2, kRed, 3, "facecut-after"));
}

TEST_F(FaceCutTest, GuideModeOutlineCutsTheSameFilledShape)
{
    const auto edit = cut(150);
    outline->editAttivo = false;
    outline->Aggiorna();
    const auto guide = cut(150);
    EXPECT_EQ(edit.face->size(), guide.face->size());
    EXPECT_EQ(edit.face->pixelsArgb(), guide.face->pixelsArgb());
}

struct SizeCase {
    int headSize;
    double stretchX;  // the outline made wider than tall when above about 1.4
};

class FaceCutSize : public FaceCutTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(FaceCutSize, LongerSideIsTheHeadSizeAndTheOtherKeepsTheOutlinesProportion)
{
    const auto [g, stretch] = GetParam();
    for (int i = 0; i < FaceMask::kPunti; ++i) {
        const QPointF p = outline->punto(i);
        outline->setPunto(i, QPointF(200 + (p.x() - 200) * stretch, p.y()));
    }
    const auto result = cut(g);
    const QRectF r = result.outlineBounds;
    const bool wide = r.width() > r.height();
    const int longer = wide ? result.face->width() : result.face->height();
    const int shorter = wide ? result.face->height() : result.face->width();
    EXPECT_EQ(longer, g);
    EXPECT_NEAR(shorter, g * std::min(r.width(), r.height()) / std::max(r.width(), r.height()), 1.0);
}

// Sizes where side * (G / side) falls a hair short of G are among them.
INSTANTIATE_TEST_SUITE_P(Sizes, FaceCutSize,
                         ::testing::Values(SizeCase{1, 1}, SizeCase{7, 1}, SizeCase{55, 1}, SizeCase{79, 1},
                                           SizeCase{100, 1}, SizeCase{158, 1}, SizeCase{313, 1}, SizeCase{527, 1},
                                           SizeCase{999, 1}, SizeCase{300, 3}, SizeCase{527, 2.5}),
                         [](const auto& info) {
                             return "head" + std::to_string(info.param.headSize) +
                                    (info.param.stretchX > 1 ? "_wide" : "_tall");
                         });

TEST_F(FaceCutTest, TabletHeadSizeFromCore)
{
    startCore();  // 1536 x 2048 pixels at density 320
    ASSERT_EQ(Code::Core::GetHeadSize(), 527);
    const auto result = cut(Code::Core::GetHeadSize());
    EXPECT_EQ(std::max(result.face->width(), result.face->height()), 527);
}

TEST_F(FaceCutTest, AnOutlineDraggedIntoALineGivesAOnePixelSliver)
{
    collapse(true);
    const auto result = cut(300);
    ASSERT_TRUE(result.face);
    EXPECT_FALSE(result.complete);
    EXPECT_EQ(result.face->width(), 1);
    EXPECT_EQ(result.face->height(), 300);
    for (std::uint32_t p : result.face->pixelsArgb()) EXPECT_EQ(p >> 24, 0u) << "a line has no inside";
    EXPECT_EQ(logCount(QStringLiteral("too thin")), 1);
    EXPECT_EQ(photo->mask(), outline);
}

TEST_F(FaceCutTest, AnOutlineDraggedIntoAPointOrNoHeadSizeGivesOneTransparentPixel)
{
    for (int g : {0, -3}) {
        const auto result = cut(g);
        ASSERT_TRUE(result.face);
        EXPECT_EQ(result.face->size(), QSize(1, 1));
        EXPECT_FALSE(result.complete);
    }
    collapse(false);
    const auto result = cut(300);
    ASSERT_TRUE(result.face);
    EXPECT_EQ(result.face->size(), QSize(1, 1));
    EXPECT_EQ(result.face->pixel(0, 0), 0x00FFFFFFu);
    EXPECT_EQ(logCount(QStringLiteral("one transparent pixel")), 3);
    EXPECT_EQ(photo->mask(), outline);
}

}  // namespace
