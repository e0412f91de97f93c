/*
 * Encodes pixel buffers to JPEG or PNG bytes and writes such bytes to disk. Both formats share one
 * encode step, but JPEG is first laid over white. Encoding failures are reported and come back as
 * empty bytes, which writeFile refuses, so a result can be passed straight on to it.
 */
#include "platform/pictures/PictureEncoder.h"

#include "platform/Diagnostics.h"
#include "platform/files/StagedFile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>

namespace platform {

namespace {
QByteArray encode(const QImage& image, const char* format, int quality)
{
    QByteArray bytes;
    QBuffer device(&bytes);
    device.open(QIODevice::WriteOnly);
    QImageWriter writer(&device, format);
    // A negative quality keeps the writer's default, which is what png asks for with -1.
    if (quality >= 0) writer.setQuality(quality);
    if (!writer.write(image)) {
        reportError(QStringLiteral("Encoding %1 failed: %2").arg(QString::fromLatin1(format), writer.errorString()));
        return {};
    }
    return bytes;
}
}  // namespace

QImage PictureEncoder::onWhite(const PixelBuffer& buffer)
{
    // RGB32 stores no alpha, so drawing blends with the fill: black at half opacity becomes mid
    // grey.
    QImage out(buffer.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(0, 0, buffer.image());
    return out;
}

QByteArray PictureEncoder::jpeg(const PixelBuffer& buffer, int quality)
{
    if (buffer.isDisposed()) {
        reportError(QStringLiteral("JPEG: the buffer was disposed"));
        return {};
    }
    return encode(onWhite(buffer), "jpeg", std::clamp(quality, 0, 100));
}

QByteArray PictureEncoder::png(const PixelBuffer& buffer)
{
    if (buffer.isDisposed()) {
        reportError(QStringLiteral("PNG: the buffer was disposed"));
        return {};
    }
    return encode(buffer.toImage(), "png", -1);
}

bool PictureEncoder::writeFile(const QString& path, const QByteArray& bytes)
{
    // Silent, because the encoders have reported by then; a file already at the path is left
    // alone.
    if (bytes.isEmpty()) return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString why = writeFileAtomically(path, bytes);
    if (!why.isEmpty()) {
        reportError(QStringLiteral("Cannot write %1: %2").arg(path, why));
        return false;
    }
    return true;
}

}  // namespace platform
