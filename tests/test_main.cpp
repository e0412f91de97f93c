// One QApplication for the whole test binary, on the offscreen platform.
// Every test starts with the source tree as the application folder (the
// shipped assets and catalogue), whatever the test before it set.
#include "platform/AppPaths.h"

#include <gtest/gtest.h>
#include <QApplication>

namespace {

class ShippedAppDirEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        platform::AppPaths::setAppDir(QString::fromUtf8(VORLANI_SOURCE_DIR));
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ShippedAppDirEachTest);
    return RUN_ALL_TESTS();
}
