// The splash picture and the app icon, drawn with the app's own renderer:
// the generated backdrops (tools/splash/*.svg, made by
// tools/gen_screen_clips.py) with real puppet clips standing in them.
//
//   make_splash [--assets DIR] [--icon FILE]
//
// writes DIR/splash.jpg (2048 x 2048, JPEG 90: the editor screen shows it
// zoomed to cover the screen in either orientation) and FILE, the launcher's
// icon (256 x 256 PNG). Defaults: the source tree's assets/ and
// packaging/vorlani.png. Reruns reproduce both files.
#include "platform/Diagnostics.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/ik/Rig.h"
#include "rigs/PuppetClip.h"
#include "rigs/PuppetPicture.h"
#include "rigs/RigCatalogue.h"
#include "tools/ToolArgs.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>
#include <functional>

namespace {

struct Reach {
    QString kind, side;  // the handle, as the rig data names it
    double dx, dy;       // where the limb points
};

// A puppet standing with its feet's middle at (x, feet), `height` tall.
struct Standing {
    QString className;
    double x, feet, height;
    bool mirrored = false;
    std::vector<Reach> pose;
};

void pose(rigs::PuppetClip& clip, const QString& className, const std::vector<Reach>& reaches)
{
    platform::ik::Rig* rig = clip.rig();
    if (!rig) return;
    const rigs::RigData& data = rigs::RigCatalogue::builtIn().require(className);
    for (const Reach& r : reaches)
        for (std::size_t i = 0; i < data.definition.joints.size(); ++i)
            if (data.info[i].kind == r.kind && data.info[i].side == r.side)
                if (platform::ik::Joint* j = rig->joint(data.definition.joints[i].part))
                    rigs::reachOut(*rig, *j, r.dx, r.dy);
}

void drawStanding(platform::PixelBuffer& target, const Standing& s)
{
    rigs::PuppetClipPtr clip = rigs::createPuppet(s.className);
    rigs::setHandlesVisible(*clip, false);
    pose(*clip, s.className, s.pose);
    const QRectF b = rigs::visiblePartBounds(*clip);
    const double k = s.height / b.height();
    const double sx = s.mirrored ? -k : k;
    clip->setScaleX(sx);
    clip->setScaleY(k);
    clip->setPosition(s.x - b.center().x() * sx, s.feet - b.bottom() * k);
    auto holder = platform::DisplayContainer::create();
    holder->addChild(clip);
    target.draw(*holder, QTransform(), {}, true);
}

platform::PixelBufferPtr backdrop(const QString& file, int side, bool transparent)
{
    auto picture = platform::PixelBuffer::create(side, side, transparent, transparent ? 0x00FFFFFF : 0xFFFFFFFF);
    platform::ClipPtr art = platform::ClipLibrary::instance().loadFile(QStringLiteral("tools/splash/") + file);
    if (!art) throw platform::Error(QStringLiteral("missing backdrop ") + file);
    picture->draw(*art, QTransform(), {}, true);
    return picture;
}

const Reach kWave{QStringLiteral("handHandle"), QStringLiteral("right"), 0.55, -0.85};
const Reach kHandOut{QStringLiteral("handHandle"), QStringLiteral("left"), -0.95, 0.2};
const Reach kStep{QStringLiteral("footHandle"), QStringLiteral("right"), 0.35, 0.94};

}  // namespace

int main(int argc, char** argv)
{
    tools::prepareHeadlessTool();
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString assets =
        tools::argValue(args, QStringLiteral("--assets"), QStringLiteral(VORLANI_SOURCE_DIR "/assets"));
    const QString iconFile =
        tools::argValue(args, QStringLiteral("--icon"), QStringLiteral(VORLANI_SOURCE_DIR "/packaging/vorlani.png"));
    try {
        // The title balloon's tail points at the waving boy; the rest of the
        // cast stands on the hill, all inside the middle that every screen shows.
        auto splash = backdrop(QStringLiteral("backdrop.svg"), 2048, false);
        const std::vector<Standing> cast = {
            {QStringLiteral("puppet_boy"), 520, 1600, 640, false, {kWave, kHandOut}},
            {QStringLiteral("puppet_panda"), 880, 1580, 600, false, {kStep}},
            {QStringLiteral("puppet_clown"), 1220, 1600, 650, true, {kWave}},
            {QStringLiteral("puppet_robot"), 1550, 1620, 600, true, {kHandOut}},
        };
        for (const Standing& s : cast) drawStanding(*splash, s);
        const QString splashFile = QDir(assets).filePath(QStringLiteral("splash.jpg"));
        if (!splash->toImage().save(splashFile, "JPG", 90))
            throw platform::Error(QStringLiteral("cannot write ") + splashFile);

        auto icon = backdrop(QStringLiteral("icon_backdrop.svg"), 512, true);
        drawStanding(*icon, {QStringLiteral("puppet_boy"), 350, 470, 330, true, {kWave}});
        const QImage small = icon->toImage().scaled(256, 256, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (!small.save(iconFile, "PNG")) throw platform::Error(QStringLiteral("cannot write ") + iconFile);
        QTextStream(stdout) << "wrote " << splashFile << " and " << iconFile << "\n";
    } catch (const platform::Error& e) {
        QTextStream(stderr) << e.message() << "\n";
        return 1;
    }
    return 0;
}
