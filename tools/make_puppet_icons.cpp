// Renders the icon of every built-in puppet with the app's own renderer:
// the rest pose, handles hidden, fitted and centred on a transparent square
// of rigs::kPuppetIconSide pixels, written as PNG to
//   <app dir>/assets/puppets/<name>_icon.png   (name = class name without "puppet_")
//
//   make_puppet_icons [--app-dir DIR] [--out DIR] [className ...]
//
// Reruns reproduce the files byte for byte; it prints how many changed.
#include "platform/AppPaths.h"
#include "platform/Diagnostics.h"
#include "platform/pictures/PictureEncoder.h"
#include "rigs/PuppetClip.h"
#include "rigs/PuppetPicture.h"
#include "rigs/RigCatalogue.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

namespace {

QString argValue(QStringList& args, const QString& name, const QString& fallback)
{
    const int i = args.indexOf(name);
    if (i < 0 || i + 1 >= args.size()) return fallback;
    const QString value = args.at(i + 1);
    args.remove(i, 2);
    return value;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QTextStream err(stderr), out(stdout);
    platform::setDiagnosticSink([&err](const QString& message) { err << message << "\n"; });
    platform::AppPaths::setAppDir(argValue(args, QStringLiteral("--app-dir"), QStringLiteral(VORLANI_SOURCE_DIR)));
    const QString outDir =
        argValue(args, QStringLiteral("--out"), platform::AppPaths::inAppDir(QStringLiteral("assets/puppets")));
    const QStringList classes = args.isEmpty() ? rigs::RigCatalogue::builtIn().classNames() : args;
    if (!QDir().mkpath(outDir)) {
        err << "cannot make " << outDir << "\n";
        return 1;
    }

    int changed = 0, failed = 0;
    for (const QString& className : classes) {
        try {
            rigs::PuppetClipPtr clip = rigs::createPuppet(className);
            rigs::setHandlesVisible(*clip, false);
            platform::PixelBufferPtr icon = rigs::renderFitted(*clip, rigs::kPuppetIconSide, rigs::kPuppetIconMargin);
            if (!icon) throw platform::Error(QStringLiteral("%1 draws nothing").arg(className));
            const QByteArray png = platform::PictureEncoder::png(*icon);
            const QString path = QDir(outDir).filePath(className.mid(7) + QStringLiteral("_icon.png"));
            if (readAll(path) == png) continue;
            if (!platform::PictureEncoder::writeFile(path, png))
                throw platform::Error(QStringLiteral("cannot write ") + path);
            ++changed;
        } catch (const platform::Error& e) {
            err << e.message() << "\n";
            ++failed;
        }
    }
    out << classes.size() - failed << " icons, " << changed << " files changed\n";
    return failed ? 1 : 0;
}
