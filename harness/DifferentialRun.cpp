/*
 * Plays a list of editor actions on a live app and returns the first step at which the app logs an
 * error or disagrees with its references. A step that visits the gallery may also save, so a
 * changed thumbnail is compared, the app is started again on the same folders and the reopened
 * scene is compared too. The failing step's number lets shrinkFailing cut the list before it
 * searches for a shorter one that still fails.
 */
#include "harness/DifferentialRun.h"

#include "Code/Scena.h"
#include "QN/Util/QNLog.h"
#include "harness/EditorChecks.h"
#include "harness/LiveEditor.h"
#include "harness/ReferenceRender.h"
#include "platform/AppPaths.h"
#include "views/MainView.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <memory>

namespace harness {

namespace {

// The gallery thumbnails in storage, by file, with a hash of their bytes.
std::map<QString, QByteArray> thumbnails()
{
    std::map<QString, QByteArray> out;
    const QDir dir(platform::AppPaths::inStorage(QStringLiteral("scene")));
    for (const QString& name : dir.entryList({QStringLiteral("*_icon.jpg")}, QDir::Files)) {
        QFile f(dir.filePath(name));
        // A file rewritten with the same bytes counts as unchanged, and one that cannot be opened
        // is left out of the map.
        if (f.open(QIODevice::ReadOnly)) out[name] = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
    }
    return out;
}

// What the scene must give a save made by the next step.
struct SaveWatch {
    std::map<QString, QByteArray> before;
    QImage thumbnail, scene;
    bool mayBeSaved = false;
};

SaveWatch watchForSave(const Code::Scena& scena)
{
    SaveWatch w;
    w.before = thumbnails();
    // Only a changed, non-empty scene may write a thumbnail. Otherwise both pictures stay null,
    // and runDifferential fails on a changed file before it would compare them.
    w.mayBeSaved = scena.Modificato && !scena.IsEmpty();
    if (w.mayBeSaved) {
        w.thumbnail = reference::thumbnail(scena);
        w.scene = reference::scene(scena, true);
    }
    return w;
}

// Errors and exceptions the app logs.
class ErrorLog {
public:
    ErrorLog()
    {
        QN::QNLog::setOutputSink([this](const QString& line) {
            if (line.contains(QStringLiteral(" type: ") + QN::QNLog::ERRORE) ||
                line.contains(QStringLiteral(" type: ") + QN::QNLog::EXCEPTION))
                lines_ << line;
        });
    }
    ~ErrorLog() { QN::QNLog::setOutputSink({}); }
    QString take()
    {
        const QString all = lines_.join(QStringLiteral(" | "));
        lines_.clear();
        return all;
    }

private:
    QStringList lines_;
};

bool onEditorScreen(const LiveEditor& app)
{
    return std::dynamic_pointer_cast<views::MainView>(app.activeScreen()) != nullptr;
}

}  // namespace

QString StepFailure::describe() const
{
    // Action and text are filled in by one arg call, so a %3 inside the action's text is not taken
    // for a placeholder.
    return step < 0 ? QStringLiteral("at start: %1").arg(what)
                    : QStringLiteral("step %1, %2: %3").arg(step).arg(action, what);
}

std::optional<StepFailure> runDifferential(const std::vector<EditorAction>& actions, const DifferentialOptions& options)
{
    // Declaration order sets the teardown: the app goes first, then the log it writes to, then its
    // folders. Log and folders also outlast the restart below.
    QTemporaryDir dir;
    ErrorLog errors;
    const LiveEditor::Options appOptions{options.screen, options.density, dir.path()};
    auto app = std::make_unique<LiveEditor>(appOptions);
    if (!app->started()) return StepFailure{-1, {}, QStringLiteral("the app did not start")};

    const auto check = [&](int step, const QString& action) -> std::optional<StepFailure> {
        const auto fail = [&](const QString& what) { return StepFailure{step, action, what}; };
        // The log is read on every screen, the frame and presses only on the editor's. Taking it
        // empties it, so an error is charged to the step that logged it.
        if (const QString logged = errors.take(); !logged.isEmpty()) return fail(QStringLiteral("logged ") + logged);
        if (!onEditorScreen(*app)) return std::nullopt;
        const QString name = QStringLiteral("step%1").arg(step);
        if (const auto r = checkPresentedFrame(*app, options.pictures, name); !r.ok) return fail(r.what);
        if (const auto r = checkPresses(*app); !r.ok) return fail(r.what);
        return std::nullopt;
    };
    if (auto f = check(-1, QStringLiteral("start"))) return f;

    for (int i = 0; i < static_cast<int>(actions.size()); ++i) {
        const EditorAction& a = actions[i];
        SaveWatch watch;
        // Covers a step in which the hook below does not fire: mayBeSaved stays false, so a
        // changed thumbnail is a failure.
        if (a.visitsGallery()) watch.before = thumbnails();
        EditorActions driver(*app);
        driver.beforeGallery = [&] { watch = watchForSave(app->scena()); };
        const ActionOutcome outcome = driver.perform(a);
        if (options.onStep) options.onStep(i, a, outcome);
        const auto fail = [&](const QString& what) { return StepFailure{i, a.describe(), what}; };
        if (a.visitsGallery()) {
            for (const auto& [name, hash] : thumbnails()) {
                const auto old = watch.before.find(name);
                if (old != watch.before.end() && old->second == hash) continue;
                if (!watch.mayBeSaved) return fail(QStringLiteral("%1 was written without a change to save").arg(name));
                const QString file = platform::AppPaths::inStorage(QStringLiteral("scene/") + name);
                const QString pictureName = QStringLiteral("step%1-thumbnail").arg(i);
                if (const auto r = checkThumbnailFile(file, watch.thumbnail, options.pictures, pictureName); !r.ok)
                    return fail(r.what);
                // The app started again on the same folders opens it.
                const QString guid = name.chopped(QStringLiteral("_icon.jpg").size());
                // The old app is gone before the new one starts, so two never share the folders.
                // driver was built on the old one and must not be used from here on.
                app.reset();
                app = std::make_unique<LiveEditor>(appOptions);
                if (!app->started()) return fail(QStringLiteral("the app did not start again"));
                if (!EditorActions(*app).openSavedScene(guid))
                    return fail(QStringLiteral("the saved scene %1 did not open in a fresh start").arg(guid));
                // Both pictures come from the reference renderer, so a difference points to saving
                // or loading, not to the editor's drawing.
                if (const auto r = checkSameScene(reference::scene(app->scena(), true), watch.scene, options.pictures,
                                                  QStringLiteral("step%1-reloaded").arg(i));
                    !r.ok)
                    return fail(r.what);
                if (auto f = check(i, a.describe() + QStringLiteral(" (reopened)"))) return f;
                // Then the step's own purpose, with nothing left to save.
                if (a.kind != EditorAction::Kind::Save) EditorActions(*app).perform(a);
                break;
            }
        }
        if (auto f = check(i, a.describe())) return f;
    }
    return std::nullopt;
}

std::vector<EditorAction> shrinkFailing(std::vector<EditorAction> actions, const DifferentialOptions& options,
                                        int maxRuns)
{
    DifferentialOptions quiet = options;
    quiet.pictures.clear();
    quiet.onStep = {};
    // Counts candidates only; the first full run is extra. If that run fails at step 6 of 10
    // actions, 7 remain (steps 0 to 6), and the chunk sizes tried are 3, then 1.
    int runs = 0;
    // Nothing after the failing step matters.
    if (const auto f = runDifferential(actions, quiet); f && f->step >= 0) actions.resize(f->step + 1);
    for (std::size_t chunk = actions.size() / 2; chunk >= 1 && runs < maxRuns; chunk /= 2) {
        bool removed = true;
        // A removal can make an earlier chunk dispensable, so passes repeat at this size until one
        // removes nothing.
        while (removed && runs < maxRuns) {
            removed = false;
            for (std::size_t start = 0; start < actions.size() && runs < maxRuns;) {
                std::vector<EditorAction> candidate(actions.begin(), actions.begin() + start);
                candidate.insert(candidate.end(), actions.begin() + std::min(actions.size(), start + chunk),
                                 actions.end());
                ++runs;
                // Any failure keeps the candidate, even one that differs from the first. Only a
                // failing list replaces actions, so running out of runs does not lose the failure.
                if (const auto f = runDifferential(candidate, quiet); f) {
                    if (f->step >= 0) candidate.resize(f->step + 1);
                    actions = std::move(candidate);
                    removed = true;
                } else {
                    // Only a needed chunk is stepped over; after a removal the next actions have
                    // already moved to start.
                    start += chunk;
                }
            }
        }
        if (chunk == 1) break;
    }
    return actions;
}

}  // namespace harness
