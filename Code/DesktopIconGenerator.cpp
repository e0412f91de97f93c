/*
 * Loads a clip or picture and writes two files to storage: a copy of the source and a scaled-down
 * icon. CreaIcona picks the loader by extension, and each loader wraps its result as bounds plus a
 * drawing function, so makeIcon handles both kinds alike. makeIcon runs inside the load callback,
 * while the loaded content is still alive. The copy is written before the icon, so it can exist
 * without one.
 */
#include "Code/DesktopIconGenerator.h"

#include "Code/DesktopIconRules.h"
#include "Code/LibreriaRecords.h"
#include "QN/Util/QNLog.h"
#include "platform/AppPaths.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/display/PixelBuffer.h"
#include "platform/pictures/PictureEncoder.h"
#include "platform/pictures/PictureLoader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRectF>
#include <QTransform>
#include <functional>

namespace Code {

using platform::AppPaths;
using QN::QNLog;

namespace {

const QString kLogGroup = QStringLiteral("CreaIcona");

// Loaded content: its bounds in its own coordinates and how to draw it.
struct Content {
    QRectF bounds;
    // Refers to the loaded clip or picture without owning it, so it must not be called after the
    // load callback returns.
    std::function<void(platform::PixelBuffer&, const QTransform&)> drawInto;
};

void logSkipped(const QString& file, const QString& why)
{
    QNLog::Log(QStringLiteral("No icon for %1: %2").arg(file, why), QNLog::ALARM, kLogGroup);
}

// creaIconaLoadComplete: copies the source and writes its icon.
void makeIcon(const QString& file, const Content& content)
{
    const DesktopIconRules::Kind kind = DesktopIconRules::kindFor(file);
    const QString base = DesktopIconRules::baseName(file);
    const QString copyName = base + DesktopIconRules::extension(file);
    const QString iconName = DesktopIconRules::iconFileName(base, kind);
    // Both names are checked before the folder is made or a file written, so a rejected name
    // leaves nothing behind.
    if (!AppPaths::isPlainFileName(copyName) || !AppPaths::isPlainFileName(iconName)) {
        logSkipped(file, QStringLiteral("its name gives no plain file name"));
        return;
    }

    const QString folder = AppPaths::inStorage(kind.folder);
    if (!QDir().mkpath(folder)) {
        logSkipped(file, QStringLiteral("could not create %1").arg(folder));
        return;
    }

    QFile source(AppPaths::inAppDir(file));
    if (!source.open(QIODevice::ReadOnly)) {
        logSkipped(file, QStringLiteral("could not read it (%1)").arg(source.errorString()));
        return;
    }
    // The bytes are copied as they are, not encoded again. If the copy cannot be written, no icon
    // is attempted.
    if (!platform::PictureEncoder::writeFile(QDir(folder).filePath(copyName), source.readAll())) return;

    const QSize size = DesktopIconRules::iconSize(content.bounds.width(), content.bounds.height(), kind.size);
    if (size.width() < 1 || size.height() < 1) return;  // too small to show: the copy alone
    const double s = DesktopIconRules::scale(content.bounds.width(), content.bounds.height(), kind.size);

    // JPEG has no alpha channel, so its buffer is opaque and starts white; the PNG buffer starts
    // fully transparent.
    const platform::PixelBufferPtr icon =
        platform::PixelBuffer::create(size.width(), size.height(), !kind.jpeg, kind.jpeg ? 0xFFFFFFFF : 0x00000000);
    if (!icon) return;
    // Scaled by s, the bounds' top-left corner on the picture's top-left.
    const QTransform matrix(s, 0, 0, s, -content.bounds.left() * s, -content.bounds.top() * s);
    // Content may start away from its origin: with s = 0.5 and a left edge at -50, the matrix
    // shifts by +25, which puts that edge at x = 0.
    content.drawInto(*icon, matrix);

    const QByteArray bytes =
        kind.jpeg ? platform::PictureEncoder::jpeg(*icon, 80) : platform::PictureEncoder::png(*icon);
    // The pixels are needed until encoding is done; the file is then written from the encoded
    // bytes alone.
    icon->dispose();
    if (!bytes.isEmpty()) platform::PictureEncoder::writeFile(QDir(folder).filePath(iconName), bytes);
}

}  // namespace

void CreaIcona(const QString& file, const QString& fileMiniatura, bool isNew)
{
    if (!isNew && QFileInfo(AppPaths::inAppDir(fileMiniatura)).isFile()) return;

    const QString sourcePath = AppPaths::inAppDir(file);
    if (LibreriaRecords::hasExtension(file, LibreriaRecords::kClipExtension)) {
        // The file name is captured by value because CreaIcona may have returned by the time the
        // load reports.
        platform::ClipLibrary::instance().loadFileAsync(sourcePath, [file](platform::ClipPtr clip) {
            if (!clip) return;  // the library has reported why
            const platform::Clip& drawn = *clip;
            // The bounds are measured in the clip's own coordinates, the same ones that the matrix
            // maps from.
            makeIcon(file, {drawn.getBounds(&drawn), [&drawn](platform::PixelBuffer& icon, const QTransform& m) {
                                icon.draw(drawn, m, {}, false);
                            }});
        });
        return;
    }
    platform::PictureLoader::load(sourcePath, [file](platform::PixelBufferPtr picture) {
        if (!picture) return;
        const platform::PixelBuffer& pixels = *picture;
        makeIcon(file,
                 {QRectF(0, 0, pixels.width(), pixels.height()),
                  [&pixels](platform::PixelBuffer& icon, const QTransform& m) { icon.draw(pixels, m, {}, false); }});
        // Released after makeIcon returns, since the drawing function reads these pixels.
        picture->dispose();
    });
}

}  // namespace Code
