#pragma once
// Doubles of the device services for tests: a photo library, a camera, a
// file chooser and a URL opener that record what they are asked and answer
// from a script, on the next frame as the real ones do. Install them for one
// test with `Installed`:
//
//   harness::Installed<platform::device::PhotoLibrary, harness::FakePhotoLibrary> library;
//   library->accepting = false;
//   ... code under test calls PhotoLibrary::current() ...
//   EXPECT_EQ(library->addedPictures.size(), 0u);
#include "platform/Lifetime.h"
#include "platform/device/CameraCapture.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/device/PictureFileChooser.h"
#include "platform/device/UrlOpener.h"

#include <QImage>
#include <QUrl>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace harness {

// Installs a fresh `Fake` as the run's `Service` and puts the one before back.
template <typename Service, typename Fake>
class Installed {
public:
    Installed() : fake_(std::make_shared<Fake>()), previous_(Service::installed()) { Service::install(fake_); }
    ~Installed() { Service::install(previous_); }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;
    Fake* operator->() const { return fake_.get(); }
    Fake& operator*() const { return *fake_; }
    const std::shared_ptr<Fake>& fake() const { return fake_; }

private:
    std::shared_ptr<Fake> fake_;
    std::shared_ptr<Service> previous_;
};

// What a pick or capture answers: a picture, a cancel (the default) or a failure.
class PictureAnswer {
public:
    void picture(platform::PixelBufferPtr p);
    void cancel();
    void fail(const QString& message);
    // Runs the matching handler on the next frame.
    void deliver(platform::device::PictureHandlers handlers, std::weak_ptr<const void> guard) const;

private:
    enum class Kind { Picture, Cancel, Fail };
    Kind kind_ = Kind::Cancel;
    platform::PixelBufferPtr picture_;
    QString message_;
};

class FakePhotoLibrary : public platform::device::PhotoLibrary {
public:
    bool browsable = true;
    bool accepting = true;
    // Adds complete on the next frame, at the path below, unless held.
    bool holdAdds = false;
    QString addedPath = QStringLiteral("/fake/pictures/added.jpg");
    PictureAnswer pickAnswer;

    // Every picture asked to be added, as it was when asked.
    std::vector<QImage> addedPictures;
    int pickCount = 0;

    bool canBrowse() const override { return browsable; }
    bool acceptsAddedPictures() const override { return accepting; }
    void pickPicture(platform::device::PictureHandlers handlers, std::weak_ptr<const void> guard) override;
    void addPicture(const platform::PixelBuffer& picture, platform::device::AddPictureHandlers handlers,
                    std::weak_ptr<const void> guard) override;

    // Held adds, oldest first: each call answers one on the next frame;
    // false when none is held.
    std::size_t heldAddCount() const { return held_.size(); }
    bool completeHeldAdd();
    bool failHeldAdd(const QString& message);

private:
    struct Held {
        platform::device::AddPictureHandlers handlers;
        std::weak_ptr<const void> guard;
    };
    std::deque<Held> held_;
};

class FakeCamera : public platform::device::CameraCapture {
public:
    bool available = true;
    PictureAnswer answer;
    int captureCount = 0;

    bool isAvailable() const override { return available; }
    void takePicture(platform::device::PictureHandlers handlers, std::weak_ptr<const void> guard) override;
};

// Stands in for the system's file dialog.
class FakePictureFileChooser : public platform::device::PictureFileChooser {
public:
    std::optional<QString> answer;  // none: the user cancels
    // Keeps the dialog "open" until answerHeld().
    bool hold = false;

    int chooseCount = 0;
    QString lastFolder;
    QStringList lastFilters;

    void choose(const QString& folder, const QStringList& nameFilters, Chosen chosen) override;
    // Answers the held dialog with `answer` at once; false when none is open.
    bool answerHeld();

private:
    Chosen held_;
    platform::Lifetime lifetime_;
};

// Records the URLs the app opens; answers `accepted`.
class RecordingUrlOpener : public platform::device::UrlOpener {
public:
    bool accepted = true;
    std::vector<QUrl> opened;

protected:
    bool openAllowed(const QUrl& url) override;
};

// Counts the reports one request gets and keeps what they said; hand its
// handlers to the request.
struct ReportLog {
    int count = 0;
    QString path;                      // added, written
    platform::PixelBufferPtr picture;  // picked, taken
    bool cancelled = false;
    QString error;  // failed

    std::function<void(const QString&)> onPath();
    std::function<void(const QString&)> onError();
    platform::device::AddPictureHandlers addHandlers() { return {onPath(), onError()}; }
    platform::device::PictureHandlers pictureHandlers();
};

// Delivers what background work has found: waits for the workers, takes
// their queued reports and runs a frame, `rounds` times (work that starts
// more work needs a round each).
void settleBackgroundWork(int rounds = 3);

}  // namespace harness
