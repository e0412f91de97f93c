#include "platform/device/ComputerPhotoLibrary.h"

#include "platform/AppPaths.h"
#include "platform/BackgroundWork.h"
#include "platform/Diagnostics.h"
#include "platform/Runtime.h"
#include "platform/device/NewPictureFile.h"
#include "platform/device/PictureFileReader.h"
#include "platform/pictures/JpegBytes.h"
#include "platform/pictures/PictureEncoder.h"

namespace platform::device {
namespace {

// Reports a failure found off the app thread, now that it is on it.
void fail(const std::function<void(const QString&)>& failed, const QString& message)
{
    reportError(message);
    if (failed) failed(message);
}

// The chooser's answer: a cancel, or the file to read off the app thread.
void readChosenFile(const std::optional<QString>& path, PictureHandlers handlers, std::weak_ptr<const void> guard)
{
    if (!path) {
        Runtime::instance().callLater(
            [cancelled = std::move(handlers.cancelled)] {
                if (cancelled) cancelled();
            },
            std::move(guard));
        return;
    }
    auto failed = handlers.failed;
    BackgroundWork::start(
        [file = *path, handlers = std::move(handlers)]() -> BackgroundWork::AppThreadStep {
            PictureFileRead read = PictureFileReader::read(file);
            return [read = std::move(read), handlers] {
                if (!read.picture) return fail(handlers.failed, read.error);
                if (handlers.picked) handlers.picked(read.picture);
            };
        },
        [failed](const QString& reason) {
            if (failed) failed(QStringLiteral("Cannot read the picture: ") + reason);
        },
        std::move(guard));
}

}  // namespace

ComputerPhotoLibrary::ComputerPhotoLibrary(std::shared_ptr<PictureFileChooser> chooser) : chooser_(std::move(chooser))
{
}

QString ComputerPhotoLibrary::folder() { return AppPaths::inPictures(kSubfolder); }

QString ComputerPhotoLibrary::nameStem(const QDateTime& localTime)
{
    return QStringLiteral("vorlani-") + localTime.toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

QStringList ComputerPhotoLibrary::nameFilters()
{
    return {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.png"),
            QStringLiteral("*.JPG"), QStringLiteral("*.JPEG"), QStringLiteral("*.PNG")};
}

void ComputerPhotoLibrary::pickPicture(PictureHandlers handlers, std::weak_ptr<const void> guard)
{
    if (*choosing_) {
        failLater(std::move(handlers.failed), QStringLiteral("A picture is being picked already"), std::move(guard));
        return;
    }
    if (!chooser_) {
        failLater(std::move(handlers.failed), QStringLiteral("No file chooser to pick a picture with"),
                  std::move(guard));
        return;
    }
    *choosing_ = true;
    chooser_->choose(AppPaths::picturesDir(), nameFilters(),
                     [choosing = choosing_, handlers = std::move(handlers), guard](std::optional<QString> path) {
                         *choosing = false;
                         readChosenFile(path, handlers, guard);
                     });
}

void ComputerPhotoLibrary::addPicture(const PixelBuffer& picture, AddPictureHandlers handlers,
                                      std::weak_ptr<const void> guard)
{
    if (picture.isDisposed()) {
        failLater(std::move(handlers.failed), QStringLiteral("Cannot save the picture: it was freed"),
                  std::move(guard));
        return;
    }
    // A shared copy: the caller may free or redraw its buffer meanwhile.
    const PixelBuffer pixels(picture.image(), picture.transparent());
    const QString target = folder();
    const QString stem = nameStem(QDateTime::fromMSecsSinceEpoch(Runtime::instance().wallClockMs()));
    auto failed = handlers.failed;
    BackgroundWork::start(
        [pixels, target, stem, handlers = std::move(handlers)]() -> BackgroundWork::AppThreadStep {
            QString error;
            const QByteArray bytes = jpegBytes(PictureEncoder::onWhite(pixels), kJpegQuality, &error);
            const NewPictureFile file =
                bytes.isEmpty()
                    ? NewPictureFile{{}, QStringLiteral("Cannot save the picture: JPEG encoding failed: ") + error}
                    : NewPictureFiles::write(target, stem, QStringLiteral(".jpg"), bytes);
            return [file, handlers] {
                if (!file.ok()) return fail(handlers.failed, file.error);
                if (handlers.added) handlers.added(file.path);
            };
        },
        [failed](const QString& reason) {
            if (failed) failed(QStringLiteral("Cannot save the picture: ") + reason);
        },
        std::move(guard));
}

}  // namespace platform::device
