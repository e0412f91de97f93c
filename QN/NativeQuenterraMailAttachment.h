#pragma once
// One attachment of `NativeQuenterra::sendMail`, in the form the native mail
// composer reads: four fields joined by "|": the file's name inside the
// folder, a keyword naming the folder, the MIME type, and the file name the
// attachment carries in the mail.
#include <QString>
#include <optional>

namespace QN {

struct NativeQuenterraMailAttachment {
    static inline const QString DOCUMENTS_FOLDER = QStringLiteral("documents");
    static inline const QString SHARED_PICTURE_NAME = QStringLiteral("vorlani_creation.jpg");

    QString fileName;
    QString folder;
    QString mimeType;
    QString attachmentName;

    // The scene picture the editor shares:
    // "vorlani_creation.jpg|documents|image/jpg|vorlani_creation.jpg".
    static NativeQuenterraMailAttachment sharedPicture();

    QString descriptor() const;
    // None unless the text has exactly four fields.
    static std::optional<NativeQuenterraMailAttachment> parse(const QString& descriptor);

    bool operator==(const NativeQuenterraMailAttachment&) const = default;
};

}  // namespace QN
