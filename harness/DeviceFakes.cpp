/*
 * Turns device requests into scripted answers, so a test decides what a photo library, camera,
 * file dialog or URL opener does. A request is counted or recorded at once, while picture and add
 * answers go through Runtime::callLater and need a later frame. Held requests keep their handlers
 * in the fake until the test releases them.
 */
#include "harness/DeviceFakes.h"

#include "platform/BackgroundWork.h"
#include "platform/Runtime.h"

#include <QCoreApplication>

namespace harness {

using platform::Runtime;

void PictureAnswer::picture(platform::PixelBufferPtr p)
{
    kind_ = Kind::Picture;
    picture_ = std::move(p);
}

void PictureAnswer::cancel() { kind_ = Kind::Cancel; }

void PictureAnswer::fail(const QString& message)
{
    kind_ = Kind::Fail;
    message_ = message;
}

void PictureAnswer::deliver(platform::device::PictureHandlers handlers, std::weak_ptr<const void> guard) const
{
    // Kind, picture and message are captured with the request, so changing the script afterwards
    // affects only later requests.
    Runtime::instance().callLater(
        [kind = kind_, picture = picture_, message = message_, handlers = std::move(handlers)] {
            switch (kind) {
            case Kind::Picture:
                if (handlers.picked) handlers.picked(picture);
                break;
            case Kind::Cancel:
                if (handlers.cancelled) handlers.cancelled();
                break;
            case Kind::Fail:
                if (handlers.failed) handlers.failed(message);
                break;
            }
        },
        std::move(guard));
}

void FakePhotoLibrary::pickPicture(platform::device::PictureHandlers handlers, std::weak_ptr<const void> guard)
{
    ++pickCount;
    pickAnswer.deliver(std::move(handlers), std::move(guard));
}

void FakePhotoLibrary::addPicture(const platform::PixelBuffer& picture, platform::device::AddPictureHandlers handlers,
                                  std::weak_ptr<const void> guard)
{
    addedPictures.push_back(picture.toImage());
    // Held or not, an add goes through the queue, and the front one is answered. With two adds
    // held, switching holdAdds off and adding a third answers the first and leaves two waiting.
    held_.push_back({std::move(handlers), std::move(guard)});
    if (!holdAdds) completeHeldAdd();
}

bool FakePhotoLibrary::completeHeldAdd()
{
    if (held_.empty()) return false;
    Held h = std::move(held_.front());
    held_.pop_front();
    Runtime::instance().callLater(
        [added = std::move(h.handlers.added), path = addedPath] {
            if (added) added(path);
        },
        std::move(h.guard));
    return true;
}

bool FakePhotoLibrary::failHeldAdd(const QString& message)
{
    if (held_.empty()) return false;
    Held h = std::move(held_.front());
    held_.pop_front();
    Runtime::instance().callLater(
        [failed = std::move(h.handlers.failed), message] {
            if (failed) failed(message);
        },
        std::move(h.guard));
    return true;
}

void FakeCamera::takePicture(platform::device::PictureHandlers handlers, std::weak_ptr<const void> guard)
{
    ++captureCount;
    answer.deliver(std::move(handlers), std::move(guard));
}

void FakePictureFileChooser::choose(const QString& folder, const QStringList& nameFilters, Chosen chosen)
{
    ++chooseCount;
    lastFolder = folder;
    lastFilters = nameFilters;
    held_ = std::move(chosen);
    // The answer is read when the callback runs, so a test can still change it after the request.
    // The callback captures this, hence the guard from lifetime_, which ends with the fake.
    if (!hold) Runtime::instance().callLater([this] { answerHeld(); }, lifetime_.weak());
}

bool FakePictureFileChooser::answerHeld()
{
    if (!held_) return false;
    Chosen chosen = std::move(held_);
    // Cleared before the call: a moved-from callback need not test as empty, and chosen may open
    // another dialog whose callback must stay held.
    held_ = nullptr;
    chosen(answer);
    return true;
}

bool RecordingUrlOpener::openAllowed(const QUrl& url)
{
    opened.push_back(url);
    return accepted;
}

std::function<void(const QString&)> ReportLog::onPath()
{
    // The handler holds a bare pointer to the log, so the log must outlive the request and stay at
    // the same address.
    return [this](const QString& p) {
        ++count;
        path = p;
    };
}

std::function<void(const QString&)> ReportLog::onError()
{
    return [this](const QString& e) {
        ++count;
        error = e;
    };
}

platform::device::PictureHandlers ReportLog::pictureHandlers()
{
    return {[this](platform::PixelBufferPtr p) {
                ++count;
                picture = std::move(p);
            },
            [this] {
                ++count;
                cancelled = true;
            },
            onError()};
}

void settleBackgroundWork(int rounds)
{
    for (int i = 0; i < rounds; ++i) {
        // Workers finish first so that what they posted is already queued for sendPostedEvents.
        platform::BackgroundWork::waitForWorkers();
        QCoreApplication::sendPostedEvents();
        Runtime::instance().advanceFrames(1);
    }
}

}  // namespace harness
