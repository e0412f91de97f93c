// The help screen's clips: the home face, the footer band and the dot
// strip's backing. The footer is scaled by its height and must then cover
// the width of any portrait screen; the strip's caps and middle are placed
// and stretched by name; the home face is wrapped with tint feedback, so it
// must be solid under its middle.
#include "assets/ClipSvgChecks.h"

namespace {

using namespace cliptest;

std::vector<ClipSpec> helpClips()
{
    return {
        {"flButtonHelpHome", 1, {}},
        {"flHelpFooter", 1, {}},
        {"flHelpDotsStrip", 1, {{"capSx", 1, false}, {"centro", 1, false}, {"capDx", 1, false}}},
    };
}

class HelpClip : public ::testing::TestWithParam<ClipSpec> {};

TEST_P(HelpClip, HasThePartsTheCodeAddressesAndDrawsInsideItsBox)
{
    checkPartsAndFrames(GetParam());
    checkDrawsInsideBox(GetParam());
}

std::string specName(const ::testing::TestParamInfo<ClipSpec>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Shipped, HelpClip, ::testing::ValuesIn(helpClips()), specName);

TEST(HelpClips, TheHomeFaceIsASolidEightyUnitFace) { checkSolidEightyFace("flButtonHelpHome"); }

TEST(HelpClips, TheFooterAndTheStripHaveTheSizesTheLayoutScalesBy)
{
    // HelpViewLayout.cpp: the band 1600 x 160, ten times as wide as high;
    // the strip 32 high, its caps 16 wide round a 100-unit middle.
    EXPECT_EQ(viewBoxOf(loadClip(QStringLiteral("flHelpFooter"))), QRectF(0, 0, 1600, 160));
    const QDomDocument strip = loadClip(QStringLiteral("flHelpDotsStrip"));
    EXPECT_EQ(viewBoxOf(strip), QRectF(0, 0, 132, 32));
    EXPECT_EQ(topLevel(strip, QStringLiteral("centro")).attribute(QStringLiteral("transform")),
              QStringLiteral("translate(16 0)"));
    EXPECT_EQ(topLevel(strip, QStringLiteral("capDx")).attribute(QStringLiteral("transform")),
              QStringLiteral("translate(116 0)"));
}

}  // namespace
