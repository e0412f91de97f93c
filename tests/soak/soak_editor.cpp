// Long use of the editor in one process (scripts/soak.sh): the app started
// once on a fresh storage folder, then thousands of random user actions
// (support/EditorActions.h) with scenes opened from the gallery spread
// evenly among them, and the process's memory sampled as it goes. Prints the
// curve (after every so many opens, then again on a new empty scene, and
// after every so many actions), the log's errors, and the verdict: resident
// memory on the empty scene may rise by at most a few MB once the first
// scenes have been opened (caches filled, fonts and clips loaded).
// The app is then closed, so that the leak checker of a sanitizer build sees
// only what was never freed.
//
//   soak_editor [--actions=N] [--opens=N] [--seed=N] [--screen=WxH]
//               [--density=N] [--warm-opens=N] [--max-growth-mb=X]
//               [--log=FILE]
// A negative --max-growth-mb prints the curve without judging it.
// Exit code: 0 pass, 1 memory grew too much or opens failed, 2 no start.
#include "Code/Scena.h"
#include "QN/Util/QNLog.h"
#include "harness/EditorActions.h"
#include "harness/GlobalStateReset.h"
#include "harness/LiveEditor.h"
#include "harness/MemoryCurve.h"
#include "platform/MemoryPolicy.h"
#include "views/MainView.h"

#include <QApplication>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <random>

namespace {

using harness::EditorAction;
using harness::MemoryCurve;
using harness::MemorySample;

struct Settings {
    int actions = 5000;
    int opens = 300;
    std::uint64_t seed = 1;
    QSize screen{768, 1024};
    int density = 160;
    int actionsPerSample = 500;
    int opensPerSample = 25;
    int warmOpens = 50;
    double maxGrowthMb = 10;
    QString log;
};

bool readArgument(const QString& arg, Settings& s)
{
    const int eq = arg.indexOf(QLatin1Char('='));
    if (!arg.startsWith(QLatin1String("--")) || eq < 0) return false;
    const QString key = arg.mid(2, eq - 2), value = arg.mid(eq + 1);
    bool ok = true;
    if (key == QLatin1String("actions")) s.actions = value.toInt(&ok);
    else if (key == QLatin1String("opens")) s.opens = value.toInt(&ok);
    else if (key == QLatin1String("seed")) s.seed = value.toULongLong(&ok);
    else if (key == QLatin1String("density")) s.density = value.toInt(&ok);
    else if (key == QLatin1String("warm-opens")) s.warmOpens = value.toInt(&ok);
    else if (key == QLatin1String("max-growth-mb")) s.maxGrowthMb = value.toDouble(&ok);
    else if (key == QLatin1String("log")) s.log = value;
    else if (key == QLatin1String("screen")) {
        const QStringList wh = value.split(QLatin1Char('x'));
        bool okH = false;
        ok = wh.size() == 2;
        if (ok) s.screen = QSize(wh[0].toInt(&ok), wh[1].toInt(&okH));
        ok = ok && okH && s.screen.width() > 0 && s.screen.height() > 0;
    } else return false;
    return ok && s.actions >= 0 && s.opens >= 0;
}

// The log's errors and failures, counted by message; every entry goes to
// the log file (or nowhere).
class LogWatch {
public:
    explicit LogWatch(const QString& path)
    {
        if (!path.isEmpty()) {
            file_ = std::make_shared<QFile>(path);
            if (!file_->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) file_.reset();
        }
        auto file = file_;
        QN::QNLog::setOutputSink([file](const QString& line) {
            if (file) file->write((line + QLatin1Char('\n')).toUtf8());
        });
        callback_ = std::make_shared<const QN::QNLog::Callback>(
            [this](const QString& message, const QString& type, const QString&) {
                if (type == QN::QNLog::ERRORE || type == QN::QNLog::EXCEPTION)
                    ++counts_[type + QLatin1String(": ") + message];
            });
        attach();
    }
    ~LogWatch() { QN::QNLog::setOutputSink({}); }
    // The app's start clears the callbacks: attached again after it.
    void attach() { QN::QNLog::AddCallback(callback_); }
    void print() const
    {
        std::printf("log: %lld distinct errors or failures\n", static_cast<long long>(counts_.size()));
        for (auto it = counts_.begin(); it != counts_.end(); ++it)
            std::printf("  %5d x %s\n", it.value(), qPrintable(it.key().left(300)));
    }

private:
    std::shared_ptr<QFile> file_;
    QN::QNLog::CallbackRef callback_;
    QMap<QString, int> counts_;
};

// Opens a saved scene as a user does: back to the gallery (answering the
// save question as the random numbers say) and a double click on one of its
// cells. True when the editor shows that scene, loaded.
bool openFromGallery(harness::LiveEditor& app, harness::EditorActions& actions, std::mt19937_64& rng)
{
    EditorAction open = harness::EditorActions::random(rng);
    open.kind = EditorAction::Kind::OpenFromGallery;
    const auto outcome = actions.perform(open);
    const bool onEditor = std::dynamic_pointer_cast<views::MainView>(app.activeScreen()) != nullptr;
    return !outcome.opened.isEmpty() && onEditor && app.scena().Guid() == outcome.opened &&
           !app.scena().isLoadPending();
}

// The state memory is judged in: the scene saved, then a new empty one
// from the gallery's button, in portrait, and the heaps' free pages given
// back as the app does after each pass over its layers (what the last
// screen freed would otherwise count until the next such pass).
bool toEmptyScene(harness::LiveEditor& app, harness::EditorActions& actions)
{
    EditorAction empty;
    empty.kind = EditorAction::Kind::NewPortrait;  // u[3] 0: "Yes" to saving the changes
    actions.perform(empty);
    platform::releaseFreeHeapMemory();
    return std::dynamic_pointer_cast<views::MainView>(app.activeScreen()) != nullptr &&
           app.scena().container()->children().empty();
}

// What a grid's cache may drop at any time: its cells and their thumbnails.
void forgetGridCells()
{
    harness::forgetCachedGridCells();
    platform::releaseFreeHeapMemory();
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    Settings settings;
    for (int i = 1; i < argc; ++i) {
        if (readArgument(QString::fromLocal8Bit(argv[i]), settings)) continue;
        std::fprintf(stderr, "soak_editor: cannot read \"%s\" (see the head of tests/soak/soak_editor.cpp)\n", argv[i]);
        return 2;
    }
    // As the app's process allocates (Components::AppStartup).
    platform::useMemoryPolicyForPictures();
    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "soak_editor: no temporary folder\n");
        return 2;
    }
    std::printf("soak: %d actions, %d opens, seed %llu, screen %dx%d at density %d\n", settings.actions, settings.opens,
                static_cast<unsigned long long>(settings.seed), settings.screen.width(), settings.screen.height(),
                settings.density);
    LogWatch log(settings.log);
    MemoryCurve curve;
    using Mark = MemorySample::Mark;
    const auto sample = [&curve](Mark mark, int actions, int opens) {
        curve.add(MemorySample::take(mark, actions, opens));
        std::printf("%s\n", qPrintable(curve.samples().back().describe()));
        std::fflush(stdout);
    };
    int done = 0, opens = 0, failedOpens = 0, applied = 0, cacheBeyondRecords = 0;
    {
        harness::LiveEditor app({settings.screen, settings.density, folder.path()});
        log.attach();
        if (!app.started()) {
            std::fprintf(stderr, "soak_editor: the app did not reach its editor screen\n");
            return 2;
        }
        harness::EditorActions actions(app);
        std::mt19937_64 rng(settings.seed);
        sample(Mark::Start, 0, 0);
        // Opens spread evenly: after action i, i * opens / actions of them are done.
        const auto opensDue = [&](int afterActions) {
            return settings.actions == 0
                       ? settings.opens
                       : static_cast<int>(std::int64_t(afterActions) * settings.opens / settings.actions);
        };
        while (done < settings.actions || opens < settings.opens) {
            if (opens < opensDue(done)) {
                if (openFromGallery(app, actions, rng)) {
                    ++opens;
                    if (opens % settings.opensPerSample == 0) {
                        sample(Mark::Opens, done, opens);
                        if (toEmptyScene(app, actions)) {
                            sample(Mark::EmptyScene, done, opens);
                            if (curve.samples().back().cachedSceneCells > curve.samples().back().galleryScenes)
                                ++cacheBeyondRecords;
                            forgetGridCells();
                            sample(Mark::NoGridCells, done, opens);
                        } else {
                            std::printf("soak: no empty scene after %d opens\n", opens);
                        }
                    }
                } else if (++failedOpens > settings.opens) {
                    std::printf("soak: gave up, %d opens did not show their scene\n", failedOpens);
                    break;
                }
                continue;
            }
            if (actions.perform(harness::EditorActions::random(rng)).applied) ++applied;
            ++done;
            if (done % settings.actionsPerSample == 0) sample(Mark::Actions, done, opens);
        }
        sample(Mark::End, done, opens);
    }
    const int galleryAtEnd = curve.samples().back().galleryScenes;
    platform::releaseFreeHeapMemory();
    sample(Mark::Closed, done, opens);
    log.print();

    const auto growth = curve.growthAfterOpens(settings.warmOpens, Mark::NoGridCells);
    std::printf("soak: %d actions (%d sent input), %d opens, %d opens that did not show their scene\n", done, applied,
                opens, failedOpens);
    bool pass = opens == settings.opens && done == settings.actions;
    if (cacheBeyondRecords > 0) {
        std::printf("soak: %d times the gallery's cache kept more cells than the gallery has scenes\n",
                    cacheBeyondRecords);
        pass = false;
    }
    if (const auto withCells = curve.growthAfterOpens(settings.warmOpens, Mark::EmptyScene))
        std::printf(
            "soak: on the empty scene, resident memory after %d opens grew by %.1f MB with the grids' cells "
            "(the gallery from %d to %d scenes)\n",
            settings.warmOpens, *withCells, curve.samples().front().galleryScenes, galleryAtEnd);
    const bool judged = settings.maxGrowthMb >= 0;
    if (growth) {
        std::printf("soak: resident memory after %d opens grew by %.1f MB without them (%s)\n", settings.warmOpens,
                    *growth,
                    judged ? qPrintable(QStringLiteral("at most %1").arg(settings.maxGrowthMb)) : "not judged");
        pass = pass && (!judged || *growth <= settings.maxGrowthMb);
    } else if (judged && settings.opens >= settings.warmOpens) {
        pass = false;
    }
    std::printf("soak: %s\n", pass ? "PASS" : "FAIL");
    return pass ? 0 : 1;
}
