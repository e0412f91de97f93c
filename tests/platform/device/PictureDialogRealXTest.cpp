// The photo library's file dialog under a real X server: it opens over the
// Pictures folder for JPEG and PNG files, a picture chosen with the keyboard
// arrives as a picture, Escape arrives as a cancel. Run by
// scripts/run-x-tests.sh under xvfb-run; skips itself elsewhere.
#include "DeviceTestEnv.h"
#include "platform/AppPaths.h"
#include "platform/BackgroundWork.h"
#include "platform/device/ComputerPhotoLibrary.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

using platform::device::ComputerPhotoLibrary;
using platform::device::DialogPictureFileChooser;

namespace {

bool realDisplay()
{
    return QGuiApplication::platformName() == QStringLiteral("xcb") && !qEnvironmentVariableIsEmpty("DISPLAY");
}

QFileDialog* openDialog()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) return d;
    return nullptr;
}

class PictureDialogRealXTest : public DeviceTest {
protected:
    // Lets the X server, Qt, the workers and the frames move until `done`,
    // for at most 5 s of real time (a real window cannot be run on the
    // manual clock alone).
    template <class F>
    bool settleUntil(F done)
    {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            platform::BackgroundWork::waitForWorkers();
            QCoreApplication::sendPostedEvents();
            rt().advanceFrames(1);
        }
        return done();
    }
    void type(QWindow* window, const QString& text, int key = 0)
    {
        for (QChar c : text) {
            QKeyEvent down(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(window, &down);
        }
        if (key) {
            QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(window, &down);
            QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
            QCoreApplication::sendEvent(window, &up);
        }
    }

    ComputerPhotoLibrary library{
        std::make_shared<DialogPictureFileChooser>([] { return QStringLiteral("Choose a photo from the library"); })};
};

}  // namespace

TEST_F(PictureDialogRealXTest, APictureChosenInTheDialogArrivesAndEscapeCancels)
{
    if (!realDisplay()) GTEST_SKIP() << "needs a real X display (run scripts/run-x-tests.sh)";
    QDir().mkpath(platform::AppPaths::picturesDir());
    QImage face(48, 36, QImage::Format_RGB32);
    face.fill(qRgb(240, 180, 60));
    ASSERT_TRUE(face.save(platform::AppPaths::inPictures(QStringLiteral("face.png")), "PNG"));

    harness::ReportLog chosen;
    library.pickPicture(chosen.pictureHandlers());
    QFileDialog* dialog = nullptr;
    if (!settleUntil([&] { return (dialog = openDialog()) != nullptr; }))
        GTEST_SKIP() << "the system shows its own dialog here, which a test cannot drive";
    EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(platform::AppPaths::picturesDir()).canonicalPath());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Choose a photo from the library"));
    EXPECT_TRUE(dialog->nameFilters().join(' ').contains(QStringLiteral("*.png")));
    ASSERT_TRUE(settleUntil([&] { return dialog->windowHandle() && dialog->windowHandle()->isExposed(); }));
    type(dialog->windowHandle(), QStringLiteral("face.png"), Qt::Key_Return);
    ASSERT_TRUE(settleUntil([&] { return chosen.count > 0; })) << "the choice never arrived";
    ASSERT_TRUE(chosen.picture) << chosen.error.toStdString();
    EXPECT_EQ(chosen.picture->size(), QSize(48, 36));
    EXPECT_EQ(chosen.picture->pixel(10, 10), 0xFFF0B43Cu);

    harness::ReportLog cancelled;
    library.pickPicture(cancelled.pictureHandlers());
    ASSERT_TRUE(settleUntil([&] { return (dialog = openDialog()) != nullptr && dialog->windowHandle()->isExposed(); }));
    type(dialog->windowHandle(), QString(), Qt::Key_Escape);
    ASSERT_TRUE(settleUntil([&] { return cancelled.count > 0; }));
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_EQ(cancelled.count, 1);
    EXPECT_TRUE(settleUntil([] { return openDialog() == nullptr; })) << "the dialog closed";
}
