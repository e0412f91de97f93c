#include "QN/NativeQuenterraPicturePaths.h"

#include "QN/NativeQuenterraMailAttachment.h"
#include "platform/AppPaths.h"

#include <QDir>
#include <QFileInfo>

namespace QN::NativeQuenterraPicturePaths {
namespace {

std::optional<QString> refuseCanonical(const QString& shown, const QString& path)
{
    const QString documents = QFileInfo(platform::AppPaths::documentsDir()).canonicalFilePath();
    if (documents.isEmpty())
        return QStringLiteral("the documents folder %1 does not exist").arg(platform::AppPaths::documentsDir());
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    if (canonical.isEmpty()) return QStringLiteral("\"%1\" does not exist").arg(shown);
    if (QFileInfo(canonical).absolutePath() != documents)
        return QStringLiteral("\"%1\" does not lie in the documents folder").arg(shown);
    if (!QFileInfo(canonical).isFile()) return QStringLiteral("\"%1\" is not a file").arg(shown);
    return std::nullopt;
}

}  // namespace

std::optional<QString> refuseFileName(const QString& name)
{
    if (!platform::AppPaths::isPlainFileName(name)) return QStringLiteral("\"%1\" is not a plain file name").arg(name);
    return refuseCanonical(name, platform::AppPaths::inDocuments(name));
}

std::optional<QString> refuseFilePath(const QString& path)
{
    if (path.contains(QChar(0))) return QStringLiteral("the path holds a NUL character");
    if (!QDir::isAbsolutePath(path)) return QStringLiteral("\"%1\" is not a full path").arg(path);
    return refuseCanonical(path, path);
}

std::optional<QString> refuseAttachment(const QString& descriptor)
{
    const auto attachment = NativeQuenterraMailAttachment::parse(descriptor);
    if (!attachment) return QStringLiteral("\"%1\" is not an attachment descriptor of four fields").arg(descriptor);
    if (attachment->folder != NativeQuenterraMailAttachment::DOCUMENTS_FOLDER)
        return QStringLiteral("the attachment folder \"%1\" is not \"documents\"").arg(attachment->folder);
    if (!platform::AppPaths::isPlainFileName(attachment->attachmentName))
        return QStringLiteral("the attachment name \"%1\" is not a plain file name").arg(attachment->attachmentName);
    return refuseFileName(attachment->fileName);
}

}  // namespace QN::NativeQuenterraPicturePaths
