/*
 * Drives the app binary as a child process under X and looks at it only from outside, through
 * screenshots and its output files. App::start() launches it, finds its window and waits for a
 * steady size; the input methods then turn points in units into X screen positions and hand them
 * to xdotool, while the picture methods grab the screen and map it back to device pixels. Both
 * directions rest on origin_, size_ and landscape_, which refreshGeometry() fills, so a window
 * that has moved, been resized or turned must be read again before further input or screenshots.
 * Waiting runs through waitFor() and settle(), which keep Qt's events flowing so that the state of
 * the child process stays current.
 */
#include "Journey.h"

#include "JourneyX11.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <algorithm>
#include <cmath>

namespace journey {

namespace {
// Serves events in slices of at most 10 ms with short sleeps between, so the wait does not spin a
// processor core. With 0 ms it returns at once without serving any.
void settle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

// A window that the device screen fills but for a pixel's rounding.
bool hasShapeOf(QSize device, QSize window)
{
    // A window of another shape leaves bars beside the shown area, so that area then falls short
    // of the window in width or height by more than the pixel allowed.
    const QSize shown = platform::ScreenFit(device, window).area().size();
    return std::abs(shown.width() - window.width()) <= 1 && std::abs(shown.height() - window.height()) <= 1;
}

QString outputDir()
{
    const QString dir = QStringLiteral(VORLANI_TEST_OUTPUT_DIR);
    QDir().mkpath(dir);
    return dir;
}
}  // namespace

bool realDisplay()
{
    return QGuiApplication::platformName() == QStringLiteral("xcb") && !qEnvironmentVariableIsEmpty("DISPLAY");
}

// Each channel must lie within the tolerance by itself; alpha is not compared. With 40, a red of
// 200 accepts 160 to 240.
bool near(QRgb got, QRgb expected, int tolerance)
{
    return std::abs(qRed(got) - qRed(expected)) <= tolerance && std::abs(qGreen(got) - qGreen(expected)) <= tolerance &&
           std::abs(qBlue(got) - qBlue(expected)) <= tolerance;
}

bool isWhite(QRgb c) { return qRed(c) > 245 && qGreen(c) > 245 && qBlue(c) > 245; }

// A null picture counts as wholly different, which also keeps the division from meeting zero
// pixels. For 100 x 50 pictures with 100 differing pixels the result is 100 / 5000 = 0.02.
double differingShare(const QImage& a, const QImage& b, int tolerance)
{
    if (a.size() != b.size() || a.isNull()) return 1;
    qint64 differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) differ += !near(a.pixel(x, y), b.pixel(x, y), tolerance);
    return double(differ) / (double(a.width()) * a.height());
}

// Counts upwards from the last row and stops at the first pixel that is not white. A wholly white
// picture gives its full height, a null one 0.
int whiteRowsAtFoot(const QImage& picture)
{
    int rows = 0;
    for (int y = picture.height() - 1; y >= 0; --y, ++rows)
        for (int x = 0; x < picture.width(); ++x)
            if (!isWhite(picture.pixel(x, y))) return rows;
    return rows;
}

App::App(Options options) : options_(std::move(options)) {}

// An app still running is killed, not asked to close, and waited for here, because dir_ is removed
// with its files after this body has run.
App::~App()
{
    if (process_ && process_->state() != QProcess::NotRunning) {
        process_->kill();
        process_->waitForFinished(3000);
    }
}

QString App::storageDir() const { return dir_.filePath(QStringLiteral("storage")); }
QString App::documentsDir() const { return dir_.filePath(QStringLiteral("documents")); }
QString App::picturesDir() const { return dir_.filePath(QStringLiteral("pictures")); }
QString App::urlLog() const { return dir_.filePath(QStringLiteral("urls.log")); }

namespace {
// Each run of the app numbers its transitions from 1: a folder per run.
QStringList transitionPictureFiles(const QString& folder)
{
    QStringList out;
    const QDir runs(folder);
    // Sorting by name gives the order of the runs because start() pads the run number to two
    // digits: run-02 comes before run-10.
    for (const QString& run : runs.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir dir(runs.filePath(run));
        QStringList files = dir.entryList({QStringLiteral("transition-*.png")}, QDir::Files);
        // Takes what stands between the first dash and the next dot: "transition-12.png" gives
        // "12.png", then "12", then 12.
        const auto number = [](const QString& name) {
            return name.section(QLatin1Char('-'), 1).section('.', 0, 0).toInt();
        };
        // By number, since by name transition-10 would come before transition-9 and
        // lastTransitionPicture() would return the wrong one.
        std::sort(files.begin(), files.end(),
                  [&](const QString& a, const QString& b) { return number(a) < number(b); });
        for (const QString& f : files) out << dir.filePath(f);
    }
    return out;
}
}  // namespace

QImage App::lastTransitionPicture() const
{
    const QStringList files = transitionPictureFiles(dir_.filePath(QStringLiteral("transitions")));
    return files.isEmpty() ? QImage() : QImage(files.back());
}

int App::transitionPictureCount() const
{
    return static_cast<int>(transitionPictureFiles(dir_.filePath(QStringLiteral("transitions"))).size());
}

QString App::log() const
{
    QFile f(dir_.filePath(QStringLiteral("app.log")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// logStart_ counts characters of the decoded text, not bytes of the file, so it may only be used
// on what log() returns.
QString App::runLog() const { return log().mid(logStart_); }

// Blocks for up to 5 seconds without serving the test's events. A program that cannot be started,
// a crash and a non-zero exit code all give false, and `out` is then left untouched.
bool App::xdotool(const QStringList& args, QString* out) const
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    if (!p.waitForFinished(5000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return false;
    if (out) *out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    return true;
}

::testing::AssertionResult App::start()
{
    if (!dir_.isValid()) return ::testing::AssertionFailure() << "no temporary folder";
    // Taken before the new process can write, so that runLog() begins exactly at this run's first
    // output.
    logStart_ = log().size();
    process_ = std::make_unique<QProcess>();
    process_->setProgram(QStringLiteral(VORLANI_APP_BINARY));
    process_->setArguments(
        QStringList{QStringLiteral("--storage-dir"), storageDir(), QStringLiteral("--documents-dir"), documentsDir(),
                    QStringLiteral("--pictures-dir"), picturesDir(), QStringLiteral("--screen"),
                    QStringLiteral("%1x%2").arg(options_.screen.width()).arg(options_.screen.height()),
                    QStringLiteral("--density"), QString::number(options_.density)} +
        options_.arguments);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Splits at the first equals sign only, so a value may hold more of them: "A=b=c" sets A to
    // "b=c". These settings may replace the platform set above, but not the two log settings
    // inserted below.
    for (const QString& setting : options_.environment)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    // The URLs the app opens are written down, never opened.
    env.insert(QStringLiteral("VORLANI_URL_LOG"), urlLog());
    // What each transition slides in is written down too (run by run).
    const QString transitions =
        dir_.filePath(QStringLiteral("transitions/run-%1").arg(++runs_, 2, 10, QLatin1Char('0')));
    QDir().mkpath(transitions);
    env.insert(QStringLiteral("VORLANI_TRANSITION_PICTURES"), transitions);
    process_->setProcessEnvironment(env);
    process_->setProcessChannelMode(QProcess::MergedChannels);
    // Both runs of a journey write into one log.
    process_->setStandardOutputFile(dir_.filePath(QStringLiteral("app.log")), QIODevice::Append);
    process_->start();
    if (!process_->waitForStarted(5000)) return ::testing::AssertionFailure() << "the app did not start";

    const QString pid = QString::number(process_->processId());
    // Every start is in portrait; the window takes the device screen's shape
    // at the scale that fits the X screen.
    landscape_ = false;
    auto found = waitFor(QStringLiteral("the window appears"), [&] {
        QString ids;
        if (!xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), pid}, &ids))
            return false;
        // xdotool prints one id a line; the last is taken. It must be stored before
        // refreshGeometry(), which reads the window named by window_. The search runs afresh on
        // each poll, so an id that has gone stale is replaced.
        window_ = ids.split(QLatin1Char('\n')).last().trimmed();
        return refreshGeometry() && hasShapeOf(devicePixels(), size_);
    });
    if (!found) return found;
    // A window manager frames it a moment later, and the app fits it again.
    QSize was;
    QElapsedTimer steady;
    found = waitFor(QStringLiteral("the window keeps its size"), [&] {
        if (!refreshGeometry()) return false;
        // `was` starts as an invalid size, so the first reading always differs and starts the
        // timer before elapsed() is asked. Each later change starts the 300 ms again.
        if (size_ != was) was = size_, steady.start();
        return steady.elapsed() > 300;
    });
    if (!found) return found;
    // No window manager gives it the focus: the keys must reach its text area.
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window_});
    return ::testing::AssertionSuccess();
}

// Without a valid id, as before the first start or after quit(), it fails and the old values stay.
bool App::refreshGeometry()
{
    bool ok = false;
    const unsigned long window = window_.toULong(&ok);
    const auto place = ok ? windowPlace(window) : std::nullopt;
    if (!place) return false;
    origin_ = QPoint((*place)[0], (*place)[1]);
    const QSize size((*place)[2], (*place)[3]);
    // An empty size is refused so that size_ keeps the last usable one for the scale in fit().
    if (size.isEmpty()) return false;
    size_ = size;
    // The app gives the window the device screen's shape when it turns.
    const bool portraitShape = hasShapeOf(options_.screen, size_);
    const bool landscapeShape = hasShapeOf(options_.screen.transposed(), size_);
    // For a 768 x 1024 screen, a 384 x 512 window means portrait and 512 x 384 landscape. When
    // neither shape fits, or both do (a square screen), the window tells nothing and the last
    // orientation stands.
    if (portraitShape != landscapeShape) landscape_ = landscapeShape;
    return true;
}

QSize App::devicePixels() const { return landscape_ ? options_.screen.transposed() : options_.screen; }

QMargins App::frame() const
{
    bool ok = false;
    const unsigned long window = window_.toULong(&ok);
    const auto extents = ok ? frameExtents(window) : std::nullopt;
    if (!extents) return {};
    const auto& e = *extents;  // left, right, top, bottom
    // QMargins takes left, top, right, bottom, hence the swapped middle pair: extents 1, 2, 24, 3
    // become QMargins(1, 24, 2, 3).
    return QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3]));
}

::testing::AssertionResult App::resizeWindow(QSize size)
{
    if (!xdotool({QStringLiteral("windowsize"), QStringLiteral("--sync"), window_, QString::number(size.width()),
                  QString::number(size.height())}))
        return ::testing::AssertionFailure() << "cannot resize the window";
    // The geometry is polled until it matches exactly, which also leaves origin_, size_ and
    // landscape_ current for the next click or screenshot.
    return waitFor(QStringLiteral("the window takes %1 x %2").arg(size.width()).arg(size.height()),
                   [&] { return refreshGeometry() && size_ == size; });
}

::testing::AssertionResult App::quit()
{
    if (!process_ || process_->state() == QProcess::NotRunning)
        return ::testing::AssertionFailure() << "the app is not running";
    bool ok = false;
    const unsigned long window = window_.toULong(&ok);
    // This only asks; the app may still take its time to shut down, so the loop below gives it up
    // to 10 seconds. settle() in that loop also lets QProcess notice the end.
    if (!ok || !askWindowToClose(window)) return ::testing::AssertionFailure() << "cannot ask the window to close";
    QElapsedTimer t;
    t.start();
    while (process_->state() != QProcess::NotRunning && t.elapsed() < 10000) settle(50);
    if (process_->state() != QProcess::NotRunning) return ::testing::AssertionFailure() << "the app did not end";
    if (process_->exitStatus() != QProcess::NormalExit || process_->exitCode() != 0)
        return ::testing::AssertionFailure() << "the app ended with code " << process_->exitCode() << "; log:\n"
                                             << log().toStdString();
    // The id died with the window. Cleared, it makes refreshGeometry() and frame() fail until
    // start() finds the new one.
    window_.clear();
    return ::testing::AssertionSuccess();
}

// At density 160 a pixel is 1.5 units, so 768 x 1024 pixels give 1152 x 1536 units.
QSizeF App::screenUnits() const
{
    const QSize device = devicePixels();
    return QSizeF(std::round(device.width() * unitsPerPixel()), std::round(device.height() * unitsPerPixel()));
}

QPoint App::toPixel(QPointF units) const
{
    return QPoint(qRound(units.x() / unitsPerPixel()), qRound(units.y() / unitsPerPixel()));
}

// Goes from units to device pixels to window to X screen, rounding only once at the end. At
// density 160, with the window at half scale and its origin at (10, 20), the point (300, 150)
// becomes (200, 100), then (100, 50), then (110, 70).
QPoint App::toScreen(QPointF units) const { return origin_ + fit().toWindow(units / unitsPerPixel()).toPoint(); }

QImage App::grabWindow() const
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    // Window 0 is the whole X screen, cut to the window's rectangle as last read. Anything lying
    // over the app's window is therefore in the picture too.
    return screen->grabWindow(0, origin_.x(), origin_.y(), size_.width(), size_.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage App::grab() const
{
    const platform::ScreenFit shown = fit();
    const QImage window = grabWindow();
    if (shown.isIdentity() || window.isNull()) return window;
    // The bars are cut off before scaling, so that toPixel() positions hold in the result whatever
    // the window's size. Smooth scaling blends neighbouring colours, which is one reason the
    // colour searches take a tolerance.
    return window.copy(shown.area())
        .scaled(shown.device(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

QRgb App::pixel(QPointF units) const
{
    const QImage image = grab();
    const QPoint p = toPixel(units);
    // A point outside the picture, or a failed screenshot, gives 0, which near() treats as black.
    return image.valid(p) ? image.pixel(p) : 0;
}

std::optional<QPointF> App::findColour(const QRectF& unitsRect, QRgb colour, int tolerance, int minimum) const
{
    const QImage image = grab();
    // Both corner pixels belong to the area: 0 to 150 units at density 160 covers pixels 0 to 100,
    // which is 101 of them. A null picture leaves the area empty and the loops idle.
    const QRect area = QRect(toPixel(unitsRect.topLeft()), toPixel(unitsRect.bottomRight())).intersected(image.rect());
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (near(image.pixel(x, y), colour, tolerance)) sx += x, sy += y, ++n;
    // A `minimum` of at least 1 keeps n from being zero in the division below. The result is the
    // mean position of all matches, so with several separate patches it can fall between them;
    // findPatches() keeps them apart.
    if (n < minimum) return std::nullopt;
    return QPointF(sx / n * unitsPerPixel(), sy / n * unitsPerPixel());
}

QImage App::grab(const QRectF& unitsRect) const
{
    // Cut to the device screen, as copy() would otherwise fill the part outside with blank pixels.
    // changedPatches() clips in the same way, so the sizes agree while the orientation stays the
    // same.
    const QRect area = QRect(toPixel(unitsRect.topLeft()), toPixel(unitsRect.bottomRight()))
                           .intersected(QRect(QPoint(0, 0), devicePixels()));
    return grab().copy(area);
}

namespace {

// The middles of the 8-connected patches of pixels `match` accepts inside
// `area` (window pixels), with at least `minimum` pixels each, left to right,
// in units.
std::vector<QPointF> patches(const QRect& area, double unitsPerPixel, int minimum,
                             const std::function<bool(int, int)>& match)
{
    // Coordinates here and in `match` count from the area's top-left corner; its offset is added
    // back only when a middle is stored.
    std::vector<std::vector<bool>> seen(area.height(), std::vector<bool>(area.width(), false));
    std::vector<QPointF> out;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) {
            if (seen[y][x] || !match(x, y)) continue;
            // A stack of its own instead of recursion, so a patch as large as the screen cannot
            // exhaust the call stack.
            std::vector<QPoint> stack{{x, y}};
            seen[y][x] = true;
            double sx = 0, sy = 0;
            int n = 0;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                sx += p.x(), sy += p.y(), ++n;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = p.x() + dx, ny = p.y() + dy;
                        // The bounds come first, since `seen` may be indexed only once they hold.
                        if (nx < 0 || ny < 0 || nx >= area.width() || ny >= area.height() || seen[ny][nx]) continue;
                        if (!match(nx, ny)) continue;
                        // Marked when pushed, not when popped; otherwise several neighbours could
                        // push the same pixel and it would count more than once in the mean.
                        seen[ny][nx] = true;
                        stack.push_back({nx, ny});
                    }
            }
            // Columns 10, 11 and 12 in an area starting at x = 100 have their middle at 111
            // pixels, which is 166.5 units at 1.5 units a pixel. Patches that are too small are
            // dropped but stay marked as seen.
            if (n >= minimum)
                out.push_back(QPointF((area.x() + sx / n) * unitsPerPixel, (area.y() + sy / n) * unitsPerPixel));
        }
    // The scan finds patches by their topmost row, so the order from left to right has to be made
    // here.
    std::sort(out.begin(), out.end(), [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    return out;
}

}  // namespace

std::vector<QPointF> App::findPatches(const QRectF& unitsRect, QRgb colour, int tolerance, int minimum) const
{
    // One screenshot serves the whole search; a new one per pixel would be slow and could mix
    // different moments.
    const QImage image = grab();
    const QRect area = QRect(toPixel(unitsRect.topLeft()), toPixel(unitsRect.bottomRight())).intersected(image.rect());
    return patches(area, unitsPerPixel(), minimum,
                   [&](int x, int y) { return near(image.pixel(area.x() + x, area.y() + y), colour, tolerance); });
}

std::vector<QPointF> App::changedPatches(const QRectF& unitsRect, const QImage& before, int tolerance,
                                         int minimum) const
{
    const QImage image = grab();
    const QRect area = QRect(toPixel(unitsRect.topLeft()), toPixel(unitsRect.bottomRight())).intersected(image.rect());
    // `before` has to come from grab() with the same rectangle, since its pixel (0, 0) is compared
    // with the area's corner. After a turn of the screen the sizes may differ, and the empty
    // answer then looks the same as no change.
    if (before.size() != area.size()) return {};
    return patches(area, unitsPerPixel(), minimum, [&](int x, int y) {
        return !near(image.pixel(area.x() + x, area.y() + y), before.pixel(x, y), tolerance);
    });
}

void App::pause(int ms) const { settle(ms); }

void App::click(QPointF units)
{
    const QPoint p = toScreen(units);
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(p.x()), QString::number(p.y())});
    // Gives the app time to take in the pointer's new place before the button goes down.
    settle(60);
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
    settle(60);
}

void App::doubleClick(QPointF units)
{
    const QPoint p = toScreen(units);
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(p.x()), QString::number(p.y())});
    settle(60);
    // Both clicks come from one xdotool run, so starting a second process cannot stretch the 90 ms
    // between them.
    xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
             QStringLiteral("90"), QStringLiteral("1")});
    settle(60);
}

// The button stays down until release() is called; moveTo() in between drags.
void App::press(QPointF units)
{
    moveTo(units);
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    settle(40);
}

void App::moveTo(QPointF units)
{
    const QPoint p = toScreen(units);
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(p.x()), QString::number(p.y())});
    settle(16);
}

void App::release()
{
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    settle(60);
}

void App::wheel(int notches)
{
    // X reports the wheel as buttons: 4 is a notch up, 5 a notch down. The events go to whatever
    // lies under the pointer, so moveTo() comes first; wheel(3) then clicks button 4 three times.
    const QString button = notches > 0 ? QStringLiteral("4") : QStringLiteral("5");
    for (int i = 0; i < std::abs(notches); ++i) {
        xdotool({QStringLiteral("click"), button});
        settle(40);
    }
}

void App::drag(QPointF from, QPointF to, int steps)
{
    press(from);
    // The moves are evenly spaced and the last lands exactly on `to`: 40 units in 16 steps go 2.5
    // at a time.
    for (int i = 1; i <= steps; ++i) moveTo(from + (to - from) * (double(i) / steps));
    release();
}

void App::key(const QString& name)
{
    xdotool({QStringLiteral("key"), name});
    settle(100);
}

QStringList App::openedUrls() const
{
    QFile f(urlLog());
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void App::type(const QString& text)
{
    // xdotool() gives up after 5 seconds, and at 40 ms a key 125 characters would already use that
    // up, so longer texts need several calls.
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
    settle(100);
}

::testing::AssertionResult App::clickAndWatch(QPointF units, const QString& step,
                                              const std::function<bool(const QImage&)>& seen, int timeoutMs)
{
    // The steps of click() are written out because its pause after the release would miss the
    // first pictures of a short animation.
    moveTo(units);
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    settle(40);
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    QElapsedTimer t;
    t.start();
    while (t.elapsed() <= timeoutMs) {
        if (seen(grab())) return ::testing::AssertionSuccess();
        if (process_ && process_->state() == QProcess::NotRunning)
            return ::testing::AssertionFailure() << "step \"" << step.toStdString() << "\": the app has quit; log:\n"
                                                 << log().toStdString();
        // Needed even though no pause is wanted: without events the test would not notice that the
        // app has quit.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    const QString evidence = saveEvidence(QString(step).replace(QLatin1Char(' '), QLatin1Char('-')));
    return ::testing::AssertionFailure() << "step \"" << step.toStdString() << "\" did not come about within "
                                         << timeoutMs << " ms; window saved as " << evidence.toStdString();
}

::testing::AssertionResult App::waitFor(const QString& step, const std::function<bool()>& ready, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (true) {
        // Asked before the process and the clock, so a condition already true passes even with a
        // timeout of 0 or an app that has ended. Because the clock is read after it, each settle()
        // is followed by one more try. A slow `ready` can run past the limit, as it is not
        // interrupted.
        if (ready()) return ::testing::AssertionSuccess();
        if (process_ && process_->state() == QProcess::NotRunning)
            return ::testing::AssertionFailure() << "step \"" << step.toStdString() << "\": the app has quit; log:\n"
                                                 << log().toStdString();
        if (t.elapsed() > timeoutMs) break;
        settle(50);
    }
    // The step's name becomes part of the file name: "the try step" is saved as
    // journey-the-try-step.png. A later failure under the same name writes over it.
    const QString evidence = saveEvidence(QString(step).replace(QLatin1Char(' '), QLatin1Char('-')));
    return ::testing::AssertionFailure() << "step \"" << step.toStdString() << "\" did not come about within "
                                         << timeoutMs << " ms; window saved as " << evidence.toStdString();
}

QString App::saveEvidence(const QString& name) const
{
    const QString base = QDir(outputDir()).filePath(QStringLiteral("journey-") + name);
    grab().save(base + QStringLiteral(".png"));
    // A window that does not show the device one to one: also as it looks.
    if (!fit().isIdentity()) grabWindow().save(base + QStringLiteral("-window.png"));
    QFile f(base + QStringLiteral(".log"));
    if (f.open(QIODevice::WriteOnly)) f.write(log().toUtf8());
    // Callers build further names from this path by replacing its ".png", so the ending has to
    // stay.
    return base + QStringLiteral(".png");
}

}  // namespace journey
