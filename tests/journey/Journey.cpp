#include "Journey.h"

#include "JourneyWindowClose.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <cmath>

namespace journey {

namespace {
void settle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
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

bool near(QRgb got, QRgb expected, int tolerance)
{
    return std::abs(qRed(got) - qRed(expected)) <= tolerance && std::abs(qGreen(got) - qGreen(expected)) <= tolerance &&
           std::abs(qBlue(got) - qBlue(expected)) <= tolerance;
}

bool isWhite(QRgb c) { return qRed(c) > 245 && qGreen(c) > 245 && qBlue(c) > 245; }

App::App(Options options) : options_(std::move(options)) {}

App::~App()
{
    if (process_ && process_->state() != QProcess::NotRunning) {
        process_->kill();
        process_->waitForFinished(3000);
    }
}

QString App::storageDir() const { return dir_.filePath(QStringLiteral("storage")); }
QString App::documentsDir() const { return dir_.filePath(QStringLiteral("documents")); }

QString App::log() const
{
    QFile f(dir_.filePath(QStringLiteral("app.log")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString App::runLog() const { return log().mid(logStart_); }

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
    logStart_ = log().size();
    process_ = std::make_unique<QProcess>();
    process_->setProgram(QStringLiteral(VORLANI_APP_BINARY));
    process_->setArguments(QStringList{QStringLiteral("--storage-dir"), storageDir(), QStringLiteral("--documents-dir"),
                                       documentsDir(), QStringLiteral("--screen"),
                                       QStringLiteral("%1x%2").arg(options_.screen.width()).arg(options_.screen.height()),
                                       QStringLiteral("--density"), QString::number(options_.density)} +
                           options_.arguments);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process_->setProcessEnvironment(env);
    process_->setProcessChannelMode(QProcess::MergedChannels);
    // Both runs of a journey write into one log.
    process_->setStandardOutputFile(dir_.filePath(QStringLiteral("app.log")), QIODevice::Append);
    process_->start();
    if (!process_->waitForStarted(5000)) return ::testing::AssertionFailure() << "the app did not start";

    const QString pid = QString::number(process_->processId());
    auto found = waitFor(QStringLiteral("the window appears"), [&] {
        QString ids;
        if (!xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), pid}, &ids))
            return false;
        window_ = ids.split(QLatin1Char('\n')).last().trimmed();
        return refreshGeometry() && size_ == options_.screen;
    });
    if (!found) return found;
    // No window manager gives it the focus: the keys must reach its text area.
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window_});
    return ::testing::AssertionSuccess();
}

bool App::refreshGeometry()
{
    QString geometry;
    if (window_.isEmpty() || !xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window_}, &geometry))
        return false;
    QSize size;
    for (const QString& line : geometry.split(QLatin1Char('\n'))) {
        const QString value = line.section(QLatin1Char('='), 1);
        if (line.startsWith(QStringLiteral("X="))) origin_.setX(value.toInt());
        if (line.startsWith(QStringLiteral("Y="))) origin_.setY(value.toInt());
        if (line.startsWith(QStringLiteral("WIDTH="))) size.setWidth(value.toInt());
        if (line.startsWith(QStringLiteral("HEIGHT="))) size.setHeight(value.toInt());
    }
    if (size.isEmpty()) return false;
    size_ = size;
    return true;
}

::testing::AssertionResult App::quit()
{
    if (!process_ || process_->state() == QProcess::NotRunning)
        return ::testing::AssertionFailure() << "the app is not running";
    bool ok = false;
    const unsigned long window = window_.toULong(&ok);
    if (!ok || !askWindowToClose(window)) return ::testing::AssertionFailure() << "cannot ask the window to close";
    QElapsedTimer t;
    t.start();
    while (process_->state() != QProcess::NotRunning && t.elapsed() < 10000) settle(50);
    if (process_->state() != QProcess::NotRunning) return ::testing::AssertionFailure() << "the app did not end";
    if (process_->exitStatus() != QProcess::NormalExit || process_->exitCode() != 0)
        return ::testing::AssertionFailure() << "the app ended with code " << process_->exitCode() << "; log:\n"
                                             << log().toStdString();
    window_.clear();
    return ::testing::AssertionSuccess();
}

QSizeF App::screenUnits() const
{
    return QSizeF(std::round(size_.width() * unitsPerPixel()), std::round(size_.height() * unitsPerPixel()));
}

QPoint App::toWindow(QPointF units) const
{
    return QPoint(qRound(units.x() / unitsPerPixel()), qRound(units.y() / unitsPerPixel()));
}

QImage App::grab() const
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    return screen->grabWindow(0, origin_.x(), origin_.y(), size_.width(), size_.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QRgb App::pixel(QPointF units) const
{
    const QImage image = grab();
    const QPoint p = toWindow(units);
    return image.valid(p) ? image.pixel(p) : 0;
}

std::optional<QPointF> App::findColour(const QRectF& unitsRect, QRgb colour, int tolerance, int minimum) const
{
    const QImage image = grab();
    const QRect area = QRect(toWindow(unitsRect.topLeft()), toWindow(unitsRect.bottomRight())).intersected(image.rect());
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (near(image.pixel(x, y), colour, tolerance)) sx += x, sy += y, ++n;
    if (n < minimum) return std::nullopt;
    return QPointF(sx / n * unitsPerPixel(), sy / n * unitsPerPixel());
}

void App::pause(int ms) const { settle(ms); }

void App::click(QPointF units)
{
    const QPoint p = origin_ + toWindow(units);
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(p.x()), QString::number(p.y())});
    settle(60);
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
    settle(60);
}

void App::drag(QPointF from, QPointF to, int steps)
{
    auto moveTo = [this](QPointF units) {
        const QPoint p = origin_ + toWindow(units);
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(p.x()), QString::number(p.y())});
    };
    moveTo(from);
    settle(60);
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    for (int i = 1; i <= steps; ++i) {
        moveTo(from + (to - from) * (double(i) / steps));
        settle(16);
    }
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    settle(60);
}

void App::type(const QString& text)
{
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
    settle(100);
}

::testing::AssertionResult App::waitFor(const QString& step, const std::function<bool()>& ready, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (true) {
        if (ready()) return ::testing::AssertionSuccess();
        if (process_ && process_->state() == QProcess::NotRunning)
            return ::testing::AssertionFailure() << "step \"" << step.toStdString() << "\": the app has quit; log:\n"
                                                 << log().toStdString();
        if (t.elapsed() > timeoutMs) break;
        settle(50);
    }
    const QString evidence = saveEvidence(QString(step).replace(QLatin1Char(' '), QLatin1Char('-')));
    return ::testing::AssertionFailure() << "step \"" << step.toStdString() << "\" did not come about within "
                                         << timeoutMs << " ms; window saved as " << evidence.toStdString();
}

QString App::saveEvidence(const QString& name) const
{
    const QString base = QDir(outputDir()).filePath(QStringLiteral("journey-") + name);
    grab().save(base + QStringLiteral(".png"));
    QFile f(base + QStringLiteral(".log"));
    if (f.open(QIODevice::WriteOnly)) f.write(log().toUtf8());
    return base + QStringLiteral(".png");
}

}  // namespace journey
