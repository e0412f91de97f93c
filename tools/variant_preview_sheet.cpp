// A contact sheet of every built-in puppet's variant buttons, as the item
// menu shows them in pose mode on the two tablets (768 x 1024 at density 160
// and 1536 x 2048 at density 320): one row per variant group, and for each
// variant the button at both sizes, drawn by the app's renderer at the
// screen's pixels, then the puppet itself round the group's parts with its
// pose handles showing, as the scene shows the change a tap makes.
//
//   variant_preview_sheet [--out DIR]
//
// Writes DIR/variant_previews.png (DIR defaults to the executable's folder,
// the build tree: a sheet to look at, never a shipped asset), and names on
// stdout each group two of whose previews barely differ (a tap there would
// seem to change nothing).
#include "Code/Core.h"
#include "Code/InfoPuppet.h"
#include "Code/Libreria.h"
#include "Code/LibreriaListing.h"
#include "Code/Scena.h"
#include "Code/StageScreenHost.h"
#include "Code/VariantePuppet.h"
#include "Components/AppStartup.h"
#include "Components/ButtonVariante.h"
#include "Components/MenuOggettoLayout.h"
#include "Components/PuppetCtrl.h"
#include "platform/BackgroundWork.h"
#include "platform/DeviceProfile.h"
#include "platform/Runtime.h"
#include "platform/display/Renderer.h"
#include "platform/input/Stage.h"
#include "support/FixedScreenHost.h"
#include "support/InputInjector.h"
#include "tools/ToolArgs.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>

#include <functional>
#include <map>

namespace {

platform::Runtime& rt() { return platform::Runtime::instance(); }

struct Screen {
    QSize pixels;
    int density;
    QString name;
};

const std::vector<Screen> kScreens = {{{768, 1024}, 160, QStringLiteral("768 x 1024")},
                                      {{1536, 2048}, 320, QStringLiteral("1536 x 2048")}};

constexpr int kLabel = 150;  // the row's name column
constexpr int kCell = 230;   // one picture's square
constexpr int kGap = 8;

void settle(int frames = 4)
{
    for (int i = 0; i < frames; ++i) {
        Code::FolderLister::waitForWorkers();
        platform::BackgroundWork::waitForWorkers();
        QCoreApplication::sendPostedEvents();
        rt().advanceFrames(1);
    }
}

bool runUntil(const std::function<bool()>& ready, int frames = 600)
{
    for (int i = 0; i < frames && !ready(); ++i) settle(1);
    return ready();
}

// What one screen showed of one variant: the button and the scene round the parts.
struct Shot {
    QImage button, scene;
};
// By puppet class, group name and variant shown.
using Shots = std::map<QString, std::map<QString, std::vector<Shot>>>;

QImage drawStage(platform::Stage& stage, const QRectF& pixels)
{
    QImage picture(pixels.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(0xf4, 0xef, 0xe6));
    QPainter p(&picture);
    platform::Renderer::drawNode(p, stage, QTransform::fromTranslate(-pixels.x(), -pixels.y()), true);
    return picture;
}

QRectF partsOnStage(const Code::VariantePuppet& group)
{
    QRectF u;
    for (const auto& part : group.partiCoinvolte) u = u.united(part->getBounds(nullptr));
    return u;
}

// Every puppet on one screen: added to the scene as the user adds one, put
// in pose mode, and each of its groups' buttons tapped round once.
void shoot(const Screen& screen, const QStringList& classes, Shots& shots)
{
    platform::DeviceProfile device = platform::DeviceProfile::current();
    device.densityClass = screen.density;
    platform::DeviceProfile::setCurrent(device);
    rt().reset();
    auto stage = platform::Stage::create(screen.pixels.width(), screen.pixels.height());
    platform::InputInjector finger(*stage, platform::InputInjector::Source::Mouse);
    Code::StageScreenHost host(stage);
    Components::AppStartupOptions options;
    options.installSampleScenes = false;
    options.desktopIcons = false;
    auto core = std::make_unique<Code::Core>(host, Components::AppStartup::hooks(options));
    if (!runUntil([] { return Code::Core::scenaCorrente() && Code::Core::libreria() && Code::Core::libreria()->Ready(); }))
        throw platform::Error(QStringLiteral("the app did not start"));
    Code::Scena& scena = *Code::Core::scenaCorrente();
    stage->addChild(Code::Core::scene().front());

    for (const QString& className : classes) {
        auto info = std::make_shared<Code::InfoPuppet>();
        info->className = className;
        auto item = scena.AddPuppet(info);
        auto puppet = std::dynamic_pointer_cast<Components::PuppetCtrl>(item);
        runUntil([&] { return puppet && puppet->visible(); }, 120);
        if (!puppet) continue;
        if (!puppet->getVarianti() || puppet->getVarianti()->empty()) {
            scena.setSelezione(puppet);
            scena.Delete();
            continue;
        }
        scena.setSelezione(puppet);
        scena.EditObjectStart();
        settle();
        const auto groups = *puppet->getVarianti();
        // The menu's layout in pose mode: five buttons and OK along the top,
        // one variant button a group down the side.
        const Components::MenuLayout layout = Components::CalcolaPosizioneBottoni(
            Code::Core::ScalaIcone(), Code::Core::ScreenWidth(), Code::Core::ScreenHeight(), 6,
            static_cast<int>(groups.size()));
        // The menu lies on the editor screen, in units; the stage counts pixels.
        const double f = Code::Core::curScaleFactor();
        for (const auto& group : groups) {
            auto button = Components::ButtonVariante::create(group);
            button->setScale(layout.scaleButton / f);
            const double side = layout.side();
            button->setPosition((Code::Core::ScreenWidth() - side - layout.bordoBottoni) / f, layout.bordoBottoni / f);
            stage->addChild(button);
            std::vector<Shot>& row = shots[className][group->nome];
            row.resize(static_cast<std::size_t>(group->NumeroVarianti));
            for (int i = 0; i < group->NumeroVarianti; ++i) {
                settle(2);
                const int shown = group->ProssimaVariante();
                const QRectF b = button->getBounds(stage.get());
                Shot& shot = row[static_cast<std::size_t>(shown - 1)];
                if (shot.button.isNull()) shot.button = drawStage(*stage, b.adjusted(-4, -4, 4, 4));
                finger.tap(b.center(), 60);
                settle(2);
                // The scene after the tap, round the parts that changed.
                const QRectF u = partsOnStage(*group);
                const double d = std::max(u.width(), u.height()) * 2.2;
                const QRectF around(u.center() - QPointF(d / 2, d / 2), QSizeF(d, d));
                stage->removeChild(button.get());
                const QImage scene = drawStage(*stage, around);
                stage->addChild(button);
                row[static_cast<std::size_t>(shown - 1)].scene = scene;
            }
            stage->removeChild(button.get());
            button->Dispose();
        }
        scena.EditObjectEnd();
        scena.setSelezione(puppet);
        scena.Delete();
        settle();
    }
    stage->removeChildren();
    core.reset();
    rt().reset();
}

// The share of two pictures' pixels that differ clearly.
double differing(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull()) return 1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 60) ++n;
        }
    return double(n) / (a.width() * a.height());
}

void reportLookAlikes(const Shots& shots)
{
    for (const auto& [cls, groups] : shots)
        for (const auto& [name, row] : groups)
            for (std::size_t i = 0; i < row.size(); ++i)
                for (std::size_t j = i + 1; j < row.size(); ++j)
                    if (const double d = differing(row[i].button, row[j].button); d < 0.03)
                        QTextStream(stdout) << QStringLiteral("%1 %2: variants %3 and %4 differ in %5 % of the button\n")
                                                   .arg(cls, name)
                                                   .arg(i + 1)
                                                   .arg(j + 1)
                                                   .arg(d * 100, 0, 'f', 1);
}

QImage sheet(const Shots& small, const Shots& large)
{
    int rows = 0, maxVariants = 1;
    for (const auto& [cls, groups] : large)
        for (const auto& [name, shots] : groups) {
            ++rows;
            maxVariants = std::max<int>(maxVariants, static_cast<int>(shots.size()));
        }
    const int variantWidth = 3 * kCell + 2 * kGap + 3 * kGap;
    QImage image(kLabel + maxVariants * variantWidth, 40 + std::max(1, rows) * (kCell + kGap), QImage::Format_RGB32);
    image.fill(QColor(0xf4, 0xef, 0xe6));
    QPainter p(&image);
    p.setPen(QColor(0x2b, 0x21, 0x18));
    p.drawText(QRect(kLabel, 0, image.width() - kLabel, 40), Qt::AlignVCenter,
               QStringLiteral("per variant: the button at %1, at %2 (pixels as shown), the scene after the tap")
                   .arg(kScreens[0].name, kScreens[1].name));
    int y = 40;
    for (const auto& [cls, groups] : large)
        for (const auto& [name, shots] : groups) {
            p.drawText(QRect(4, y, kLabel - 8, kCell), Qt::AlignVCenter | Qt::TextWordWrap,
                       QStringLiteral("%1\n%2").arg(cls.mid(7), name));
            for (std::size_t v = 0; v < shots.size(); ++v) {
                const int x = kLabel + static_cast<int>(v) * variantWidth;
                const auto at = [&](int column) { return QRect(x + column * (kCell + kGap), y, kCell, kCell); };
                const auto smallRow = small.count(cls) && small.at(cls).count(name) ? &small.at(cls).at(name) : nullptr;
                if (smallRow && v < smallRow->size() && !(*smallRow)[v].button.isNull())
                    p.drawImage(at(0).topLeft(), (*smallRow)[v].button);
                p.drawImage(at(1).topLeft(), shots[v].button);
                if (!shots[v].scene.isNull())
                    p.drawImage(at(2), shots[v].scene.scaled(kCell, kCell, Qt::KeepAspectRatio, Qt::SmoothTransformation));
                p.drawText(QRect(x, y, 40, 20), Qt::AlignLeft, QString::number(v + 1));
            }
            y += kCell + kGap;
        }
    return image;
}

}  // namespace

int main(int argc, char** argv)
{
    tools::prepareHeadlessTool();
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const QString outDir = tools::argValue(args, QStringLiteral("--out"), QCoreApplication::applicationDirPath());
    QTemporaryDir storage;
    tools::englishComputerStoringIn(storage.path());

    try {
        QStringList classes;
        {
            // The catalogue's built-in puppets, in its order.
            Code::FixedScreenHost host;
            Components::AppStartupOptions options;
            options.installSampleScenes = false;
            options.desktopIcons = false;
            Code::Core core(host, Components::AppStartup::hooks(options));
            runUntil([] { return Code::Core::libreria() && Code::Core::libreria()->Ready(); });
            for (const auto& info : Code::Core::libreria()->puppets)
                if (info && !info->custom() && info->className) classes << *info->className;
        }
        rt().reset();
        Shots small, large;
        shoot(kScreens[0], classes, small);
        shoot(kScreens[1], classes, large);
        QDir().mkpath(outDir);
        const QString path = QDir(outDir).filePath(QStringLiteral("variant_previews.png"));
        if (!sheet(small, large).save(path)) throw platform::Error(QStringLiteral("cannot write ") + path);
        reportLookAlikes(large);
        QTextStream(stdout) << path << "\n";
    } catch (const std::exception& e) {
        QTextStream(stderr) << "variant_preview_sheet: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
