/*
 * Checks the size calculation behind a turn: landscape puts the longer side across and portrait
 * puts it upright, so a square, or a size already in the requested shape, comes back unchanged.
 */
#include "Code/ScreenHost.h"

#include <gtest/gtest.h>

using Code::ScreenHost;
using AR = ScreenHost::AspectRatio;

TEST(ScreenHost, AComputerTurnsBySwappingWidthAndHeight)
{
    const struct {
        QSize current;
        AR ratio;
        QSize expected;
    } cases[] = {
        {{768, 1024}, AR::Landscape, {1024, 768}}, {{768, 1024}, AR::Portrait, {768, 1024}},
        {{1024, 768}, AR::Portrait, {768, 1024}},  {{1024, 768}, AR::Landscape, {1024, 768}},
        {{900, 900}, AR::Portrait, {900, 900}},    {{900, 900}, AR::Landscape, {900, 900}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScreenHost::sizeForAspectRatio(c.current, c.ratio), c.expected)
            << c.current.width() << "x" << c.current.height();
}
