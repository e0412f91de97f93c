/*
 * Turns a stage through its host: asking for landscape makes 768 x 1024 into 1024 x 768 and tells
 * the listener once, while asking again changes nothing and reports nothing.
 */
#include "Code/StageScreenHost.h"

#include "TestEnv.h"
#include "platform/DeviceProfile.h"
#include "platform/input/Stage.h"

class StageScreenHostTest : public FreshEnvTest {};

TEST_F(StageScreenHostTest, TurningAStageWithoutHostSwapsItsSidesAndReportsTheResize)
{
    auto stage = platform::Stage::create(768, 1024);
    Code::StageScreenHost host(stage);
    int resizes = 0;
    host.addResizeListener([&] { ++resizes; });
    EXPECT_EQ(host.stagePixels(), QSize(768, 1024));
    EXPECT_EQ(host.densityClass(), platform::DeviceProfile::current().densityClass);

    host.requestAspectRatio(Code::ScreenHost::AspectRatio::Landscape);
    // Frames run before the count is read, so the report need not come inside the call.
    rt().advanceFrames(2);
    EXPECT_EQ(host.stagePixels(), QSize(1024, 768));
    EXPECT_EQ(resizes, 1);

    host.requestAspectRatio(Code::ScreenHost::AspectRatio::Landscape);  // already landscape
    rt().advanceFrames(2);
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(host.inputStage(), stage.get());
}
