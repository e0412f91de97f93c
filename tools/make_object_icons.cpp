// Makes the icon of every shipped object clip with the app's own clip
// renderer:
//   assets/objects/<category>/<name>.svg -> assets/objects/<category>/<name>_icon.png
// Each icon is a transparent 120 x 120 square (the object picker's cell
// size) with the clip's drawn bounds fitted inside, never enlarged, and
// centred. Output is deterministic: rerunning reproduces the files.
//
// Usage: make_object_icons [--app-dir DIR]   (default: the source tree)
#include "platform/AppPaths.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/display/PixelBuffer.h"
#include "platform/pictures/PictureEncoder.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kIconSide = 120;

platform::PixelBufferPtr renderIcon(const platform::DisplayObject& clip)
{
    auto icon = platform::PixelBuffer::create(kIconSide, kIconSide, true, 0x00FFFFFF);
    const QRectF b = clip.getBounds(&clip);
    if (!icon || b.width() <= 0 || b.height() <= 0) return nullptr;
    const double s = std::min({kIconSide / b.width(), kIconSide / b.height(), 1.0});
    QTransform m = QTransform::fromTranslate(-b.center().x(), -b.center().y());
    m *= QTransform::fromScale(s, s);
    m *= QTransform::fromTranslate(kIconSide / 2.0, kIconSide / 2.0);
    icon->draw(clip, m, {}, true);
    return icon;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QString appDir = QString::fromUtf8(VORLANI_SOURCE_DIR);
    const int at = int(args.indexOf(QStringLiteral("--app-dir")));
    if (at > 0 && at + 1 < args.size()) appDir = args[at + 1];
    platform::AppPaths::setAppDir(appDir);

    QStringList files;
    QDirIterator it(QDir(appDir).filePath(QStringLiteral("assets/objects")), {QStringLiteral("*.svg")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
    files.sort();

    int made = 0;
    for (const QString& file : files) {
        const platform::ClipPtr clip = platform::ClipLibrary::instance().loadFile(file);
        const platform::PixelBufferPtr icon = clip ? renderIcon(*clip) : nullptr;
        if (!icon) {
            std::fprintf(stderr, "no icon for %s\n", qPrintable(file));
            return 1;
        }
        QString name = QFileInfo(file).completeBaseName();
        if (name.startsWith(QLatin1String("o_"))) name = name.mid(2);  // the "new" mark is not part of the name
        const QString out = QFileInfo(file).dir().filePath(name + QStringLiteral("_icon.png"));
        if (!platform::PictureEncoder::writeFile(out, platform::PictureEncoder::png(*icon))) return 1;
        ++made;
    }
    std::printf("%d object icons\n", made);
    return made > 0 ? 0 : 1;
}
