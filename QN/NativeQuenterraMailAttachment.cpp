#include "QN/NativeQuenterraMailAttachment.h"

#include <QStringList>

namespace QN {
namespace {
const QChar kSeparator = QLatin1Char('|');
}

NativeQuenterraMailAttachment NativeQuenterraMailAttachment::sharedPicture()
{
    return {SHARED_PICTURE_NAME, DOCUMENTS_FOLDER, QStringLiteral("image/jpg"), SHARED_PICTURE_NAME};
}

QString NativeQuenterraMailAttachment::descriptor() const
{
    return QStringList{fileName, folder, mimeType, attachmentName}.join(kSeparator);
}

std::optional<NativeQuenterraMailAttachment> NativeQuenterraMailAttachment::parse(const QString& descriptor)
{
    const QStringList fields = descriptor.split(kSeparator);
    if (fields.size() != 4) return std::nullopt;
    return NativeQuenterraMailAttachment{fields[0], fields[1], fields[2], fields[3]};
}

}  // namespace QN
