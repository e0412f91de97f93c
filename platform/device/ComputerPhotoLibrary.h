#pragma once
// The photo library of a computer: the user's Pictures folder.
// - Pick: the system's file dialog (through a PictureFileChooser) over the
//   Pictures folder for one JPEG or PNG, read off the app thread with the
//   bounds of PictureFileReader. A cancel reports as a cancel; a file that
//   cannot be read as a failure. One pick at a time: a second pick while
//   the dialog is open fails.
// - Add: the picture laid over white and written as JPEG (quality 90) into
//   the "Vorlani" subfolder of the Pictures folder under a new name
//   "vorlani-YYYYMMDD-HHMMSS-N.jpg" (local time of the request), never
//   replacing a file (NewPictureFiles); encoding and writing run off the
//   app thread.
// Both answer yes to browsing and adding; a folder that cannot be written
// shows as a failure of the add, with the reason.
#include "platform/device/PhotoLibrary.h"
#include "platform/device/PictureFileChooser.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>

namespace platform::device {

class ComputerPhotoLibrary : public PhotoLibrary {
public:
    static inline const QString kSubfolder = QStringLiteral("Vorlani");
    static constexpr int kJpegQuality = 90;

    explicit ComputerPhotoLibrary(std::shared_ptr<PictureFileChooser> chooser);

    bool canBrowse() const override { return true; }
    bool acceptsAddedPictures() const override { return true; }
    void pickPicture(PictureHandlers handlers, std::weak_ptr<const void> guard = {}) override;
    void addPicture(const PixelBuffer& picture, AddPictureHandlers handlers,
                    std::weak_ptr<const void> guard = {}) override;

    // Where added pictures go: the Pictures folder's "Vorlani".
    static QString folder();
    // "vorlani-YYYYMMDD-HHMMSS", the name before the number.
    static QString nameStem(const QDateTime& localTime);
    static QStringList nameFilters();

private:
    std::shared_ptr<PictureFileChooser> chooser_;
    std::shared_ptr<bool> choosing_ = std::make_shared<bool>(false);
};

}  // namespace platform::device
