/*
 * Writes and deletes the photo and thumbnail files of an own background. Writing encodes the
 * capture, then draws a reduced copy and encodes that in the same way; failures are thrown as
 * platform::Error. Deleting works from a record's two file names and reports failures by the log
 * and a false result instead. Both directions check names before they build a path from them.
 */
#include "Code/OwnBackgroundFiles.h"

#include "Code/Core.h"
#include "Code/InfoBackground.h"
#include "Code/JpegEncoder.h"
#include "Code/ScenaBackgroundSource.h"
#include "QN/Util/QNLog.h"
#include "platform/AppPaths.h"
#include "platform/Diagnostics.h"
#include "platform/display/PixelBuffer.h"
#include "platform/pictures/PictureEncoder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Code {

namespace {
const QString kGroup = QStringLiteral("OwnBackground");
constexpr double kIconSide = 160;
constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFF;

// An empty encoding result counts as a failure and is thrown before the disk is touched, so an
// older picture is not replaced by an empty file.
void writeJpeg(const platform::PixelBuffer& picture, const QString& path)
{
    const QByteArray bytes = Core::JpegEncoder().encode(picture.toImage(), JpegEncoder::kStoredQuality);
    if (bytes.isEmpty()) throw platform::Error(QStringLiteral("JPEG encoding failed"), path);
    // Replaces an older file of the same name in one step.
    if (!platform::PictureEncoder::writeFile(path, bytes))
        throw platform::Error(QStringLiteral("cannot write the picture"), path);
}

// The capture fitted within 160 x 160 pixels, never enlarged, on white.
platform::PixelBufferPtr makeIcon(const platform::PixelBuffer& capture)
{
    // The smaller ratio fits both sides, and the 1.0 prevents enlarging. A 640 x 480 capture gives
    // min(0.25, 0.333, 1) = 0.25 and an icon of 160 x 120; a 100 x 50 capture keeps its size.
    // `kIconSide` is a double so that these divisions keep their fractions.
    const double k = std::min({kIconSide / capture.width(), kIconSide / capture.height(), 1.0});
    auto icon = platform::PixelBuffer::create(std::floor(capture.width() * k), std::floor(capture.height() * k), false,
                                              kOpaqueWhite);
    if (!icon) throw platform::Error(QStringLiteral("cannot make the icon buffer"));
    icon->draw(capture, QTransform::fromScale(k, k), {}, true);
    return icon;
}

// False (logged) when the file stays.
bool removeFile(const QString& folder, const QString& name)
{
    if (!platform::AppPaths::isPlainFileName(name)) {
        QN::QNLog::Log(QStringLiteral("Own background file name refused: \"%1\"").arg(name), QN::QNLog::ERRORE, kGroup);
        return false;
    }
    const QString path = folder + QLatin1Char('/') + name;
    const QFileInfo info(path);
    // exists() follows links, so a link whose target is gone looks missing; the second test keeps
    // it from being taken as already deleted.
    if (!info.exists() && !info.isSymLink()) return true;  // already gone
    // isDir() follows links too, so a link to a folder passes on to be removed as a link, while a
    // real folder is left in place.
    if (info.isDir() && !info.isSymLink()) {
        QN::QNLog::Log(QStringLiteral("Not deleting %1: it is a folder").arg(path), QN::QNLog::ERRORE, kGroup);
        return false;
    }
    QFile file(path);  // a link goes itself, never what it points at
    if (file.remove()) return true;
    QN::QNLog::Log(QStringLiteral("Cannot delete %1: %2").arg(path, file.errorString()), QN::QNLog::ERRORE, kGroup);
    return false;
}
}  // namespace

void writeOwnBackgroundFiles(const platform::PixelBuffer& capture, const QString& nome)
{
    // Checked before the folder is made, so a refused name leaves no trace on disk.
    if (!platform::AppPaths::isPlainFileName(nome))
        throw platform::Error(QStringLiteral("own background not written: \"%1\" is not a plain file name").arg(nome));
    const QString folder = customBackgroundFolder();
    if (!QDir().mkpath(folder)) throw platform::Error(QStringLiteral("cannot make the folder"), folder);
    const QDir dir(folder);
    writeJpeg(capture, dir.filePath(nome + QStringLiteral(".jpg")));
    writeJpeg(*makeIcon(capture), dir.filePath(nome + QStringLiteral("_icon.jpg")));
}

bool deleteOwnBackgroundFiles(const InfoBackground& record)
{
    if (!record.custom) return false;
    const QString folder = platform::AppPaths::inStorage(QStringLiteral("background"));
    // The thumbnail is tried only once the photo is gone. After a failure the call can be
    // repeated, since a file already gone counts as deleted.
    return removeFile(folder, record.file) && removeFile(folder, record.fileMiniatura);
}

}  // namespace Code
