// The help's thirty pictures, made from the app's real screens: the app
// starts headless as on a computer's first run (its start-up wiring, every
// screen it registers, the manual clock, fresh storage), and one walk
// through it, in the order a new user meets it (tools/help_pictures/
// HelpScript*.cpp), drives the screens with input through the stage and
// takes each page's picture; the page's marks and lenses go over it and the
// captions' boxes (views/help/HelpPages.cpp) stay clear of what they explain.
//
//   make_help_pictures [--out DIR] [--pages 1,4-7] [--preview DIR]
//
// DIR defaults to the app's assets/Help (Help01.jpg ... Help30.jpg, 1152 x
// 1536, JPEG 88). --pages writes only those pages (the walk still runs from
// the start). --preview also opens the real help screen and writes each
// page as the user sees it, captions included, in English and in Italian,
// as DIR/help<NN>-<language>.png. A page whose screen the app lacks is left
// out and named; a caption over a mark is reported and fails the run.
// Reruns reproduce the pictures.
#include "Code/Core.h"
#include "Components/MenuMain.h"
#include "QN/Util/MultiLang/ML.h"
#include "platform/Tweener.h"
#include "tools/ToolArgs.h"
#include "tools/help_pictures/HelpApp.h"
#include "tools/help_pictures/HelpScript.h"
#include "tools/help_pictures/PageComposer.h"
#include "views/help/HelpPages.h"
#include "views/help/HelpView.h"

#include <QApplication>
#include <QDir>
#include <QImageWriter>
#include <QPainter>
#include <QSet>
#include <QTextStream>

namespace {

QTextStream& out()
{
    static QTextStream s(stdout);
    return s;
}

// "1,4-7" -> {1, 4, 5, 6, 7}; empty: every page.
QSet<int> pageList(const QString& text)
{
    QSet<int> pages;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList range = part.split(QLatin1Char('-'));
        const int a = range.value(0).toInt(), b = range.size() > 1 ? range.value(1).toInt() : a;
        for (int p = std::max(1, a); p <= std::min(views::help::kPageCount, b); ++p) pages.insert(p);
    }
    return pages;
}

bool writeJpeg(const QImage& picture, const QString& path)
{
    QImageWriter writer(path, "jpeg");
    writer.setQuality(88);
    writer.setOptimizedWrite(true);
    return writer.write(picture.convertToFormat(QImage::Format_RGB32));
}

// The real help, opened from the main menu, each page shown in turn.
void writePreviews(helppictures::HelpApp& app, const QString& dir, const QSet<int>& written)
{
    QDir().mkpath(dir);
    helppictures::openMainMenu(app);
    app.tap(helppictures::mainMenuItem(app, Components::MenuMain::BT_INFO));
    app.settle();
    auto help = app.screen<views::HelpView>();
    if (!help) {
        out() << "preview: the help screen did not open\n";
        return;
    }
    const QString language = QN::ML::Lingua();
    for (const QString& lingua : {QStringLiteral("en_uk"), QStringLiteral("it")}) {
        QN::ML::setLingua(lingua);
        // All pages small on one sheet, to look at them side by side.
        constexpr int kCols = 6, kThumbW = 256, kThumbH = 341;
        QImage sheet(kCols * kThumbW, 5 * kThumbH, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        for (int page = 1; page <= views::help::kPageCount; ++page) {
            if (!written.contains(page)) continue;
            // Away and back, so the page's captions are laid out anew.
            help->caricaPagina(page == 1 ? 1 : 0);
            help->caricaPagina(page - 1);
            app.waitUntil([&] {
                return !platform::Tweener::isTweening(help->imgSnap1().get()) &&
                       !platform::Tweener::isTweening(help->imgSnap2().get());
            });
            app.frames(2);
            const QImage shown = app.screenshot();
            shown.save(QStringLiteral("%1/help%2-%3.png").arg(dir).arg(page, 2, 10, QLatin1Char('0')).arg(lingua));
            const QRect cell(((page - 1) % kCols) * kThumbW, ((page - 1) / kCols) * kThumbH, kThumbW, kThumbH);
            painter.drawImage(cell, shown.scaled(cell.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        }
        painter.end();
        sheet.save(QStringLiteral("%1/sheet-%2.png").arg(dir, lingua));
    }
    QN::ML::setLingua(language);
    out() << "previews in " << dir << "\n";
}

}  // namespace

int main(int argc, char** argv)
{
    tools::prepareHeadlessTool();
    QApplication qapp(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const QString outDir =
        tools::argValue(args, QStringLiteral("--out"), platform::AppPaths::inAppDir(QStringLiteral("assets/Help")));
    const QString previewDir = tools::argValue(args, QStringLiteral("--preview"), QString());
    QSet<int> wanted = pageList(tools::argValue(args, QStringLiteral("--pages"), QString()));
    if (wanted.isEmpty()) wanted = pageList(QStringLiteral("1-30"));
    QDir().mkpath(outDir);

    helppictures::HelpApp app;
    int failures = 0;
    QSet<int> written;
    try {
        app.start();
        helppictures::Walk walk{app, nullptr, nullptr, nullptr};
        helppictures::PageComposer composer;
        for (const helppictures::ScriptPage& page : helppictures::helpScript()) {
            QString missing;
            std::optional<helppictures::PageShot> shot;
            try {
                shot = page.make(walk, missing);
            } catch (const std::exception& e) {
                missing = QStringLiteral("a failure: %1").arg(QString::fromUtf8(e.what()));
            }
            if (!shot) {
                out() << QStringLiteral("page %1: left out, the app lacks %2").arg(page.number).arg(missing)
                      << Qt::endl;
                continue;
            }
            if (!wanted.contains(page.number)) continue;
            const QImage picture =
                composer.compose(*shot, views::help::pages()[static_cast<std::size_t>(page.number - 1)]);
            for (const QString& problem : composer.problems()) {
                out() << QStringLiteral("page %1: %2\n").arg(page.number).arg(problem);
                ++failures;
            }
            const QString path = QStringLiteral("%1/Help%2.jpg").arg(outDir).arg(page.number, 2, 10, QLatin1Char('0'));
            if (!writeJpeg(picture, path)) {
                out() << "cannot write " << path << "\n";
                ++failures;
                continue;
            }
            written.insert(page.number);
        }
        out() << written.size() << " help pictures in " << outDir << "\n";
        if (!previewDir.isEmpty()) writePreviews(app, previewDir, written);
    } catch (const std::exception& e) {
        out() << "make_help_pictures: " << e.what() << "\n";
        return 2;
    }
    out().flush();
    return failures == 0 ? 0 : 1;
}
