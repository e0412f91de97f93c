// What the run has before start-up installs its services, and installing.
#include "DeviceTestEnv.h"

using namespace platform::device;

using DeviceServicesTest = DeviceTest;

TEST_F(DeviceServicesTest, WithoutInstalledServicesNothingIsOfferedOpenedOrAdded)
{
    // The installed services are shared by the process, so they are kept here and put back at the
    // end; the checks between do not return early, so the last three lines are reached.
    const auto library = PhotoLibrary::installed();
    const auto camera = CameraCapture::installed();
    const auto opener = UrlOpener::installed();
    PhotoLibrary::install(nullptr);
    CameraCapture::install(nullptr);
    UrlOpener::install(nullptr);

    EXPECT_FALSE(PhotoLibrary::current().canBrowse());
    EXPECT_FALSE(PhotoLibrary::current().acceptsAddedPictures());
    EXPECT_FALSE(CameraCapture::current().isAvailable());
    QStringList failures;
    const auto failed = [&](const QString& m) { failures << m; };
    // Only the failure handler is filled in; the other handlers stay empty.
    PhotoLibrary::current().pickPicture({{}, {}, failed});
    PhotoLibrary::current().addPicture(*platform::PixelBuffer::create(4, 4), {{}, failed});
    CameraCapture::current().takePicture({{}, {}, failed});
    EXPECT_TRUE(failures.isEmpty()) << "never inside the call";
    rt().advanceFrames(1);
    EXPECT_EQ(failures.size(), 3);
    EXPECT_EQ(reports, failures) << "each failure is logged";
    reports.clear();
    EXPECT_FALSE(UrlOpener::current().open(QUrl(QStringLiteral("mailto:?subject=x")))) << "nothing leaves the process";
    // One refused link makes two reports.
    EXPECT_EQ(reports.size(), 2);

    PhotoLibrary::install(library);
    CameraCapture::install(camera);
    UrlOpener::install(opener);
}

TEST_F(DeviceServicesTest, AnInstalledFakeServesUntilItsScopeEndsAndThePreviousOneIsBack)
{
    const auto before = PhotoLibrary::installed();
    {
        harness::Installed<PhotoLibrary, harness::FakePhotoLibrary> library;
        library->accepting = false;
        // Comparing addresses shows that current() hands out the very fake of this scope, so a
        // change to its accepting flag is seen at once.
        EXPECT_EQ(&PhotoLibrary::current(), library.fake().get());
        EXPECT_FALSE(PhotoLibrary::current().acceptsAddedPictures());
    }
    // The inner block has ended, so the former pointer must be back.
    EXPECT_EQ(PhotoLibrary::installed(), before);
}
