/*
 * Tests fill the catalogue in lib first and then open a picker, which makes its cells from those
 * records. Built-in records point at files under the app's assets, while own photos carry bare
 * file names that are looked up in the storage folder "background". After opening, loaded runs the
 * app until the grid has finished, and the base fixture's returned tells what the picker handed
 * back. The saved scroll positions are static and outlive a screen, so they are cleared on both
 * sides of a test.
 */
#pragma once
// Fixture for the background and object pickers: the grid screens' fixture
// with both pickers registered, their saved scroll positions cleared, and
// records of the kinds the catalogue lists: built-in backgrounds and
// objects with the shipped thumbnails, own photos with their two files.
#include "GridScreenTestEnv.h"
#include "views/grids/BackgroundSelectorView.h"
#include "views/grids/ObjectSelectorView.h"

#include <QDirIterator>

class PickerScreensTestEnv : public GridScreenTestEnv {
protected:
    void SetUp() override
    {
        // The base goes first: it starts the Core and puts the navigator, with its home screen, on
        // the stage.
        GridScreenTestEnv::SetUp();
        views::BackgroundSelectorView::oldScrollPosition = 0;
        views::ObjectSelectorView::oldScrollPosition = 0;
        navigator->registry().add<views::BackgroundSelectorView>(QStringLiteral("BackgroundSelectorView"));
        navigator->registry().add<views::ObjectSelectorView>(QStringLiteral("ObjectSelectorView"));
        // Made for every test, including those that write no photo.
        QDir().mkpath(platform::AppPaths::inStorage(QStringLiteral("background")));
    }
    void TearDown() override
    {
        // A picker closed during the test may have left its position here, and the next test would
        // open scrolled.
        views::BackgroundSelectorView::oldScrollPosition = 0;
        views::ObjectSelectorView::oldScrollPosition = 0;
        GridScreenTestEnv::TearDown();
    }

    // The name gives both paths: "beach" becomes assets/background/beach.jpg and
    // assets/background/beach_icon.jpg.
    static std::shared_ptr<Code::InfoBackground> builtInBackground(const QString& nome)
    {
        auto b = std::make_shared<Code::InfoBackground>();
        b->nome = nome;
        b->file = QStringLiteral("assets/background/%1.jpg").arg(nome);
        b->fileMiniatura = QStringLiteral("assets/background/%1_icon.jpg").arg(nome);
        return b;
    }
    // An own photo; with `files` its picture and thumbnail are in storage.
    std::shared_ptr<Code::InfoBackground> ownPhoto(qint64 ms, bool files = true)
    {
        auto b = std::make_shared<Code::InfoBackground>();
        b->custom = true;
        // Padded with zeros to 16 digits, so 1700000000000 gives back0001700000000000; the fixed
        // width makes names sort as their numbers do.
        b->nome = QStringLiteral("back%1").arg(ms, 16, 10, QLatin1Char('0'));
        b->file = b->nome + QStringLiteral(".jpg");
        b->fileMiniatura = b->nome + QStringLiteral("_icon.jpg");
        // Without files the record still names both, which gives a photo whose files are missing
        // from storage.
        if (files) {
            writeThumbnail(QStringLiteral("background/") + b->file, FileKind::Picture, 0xFF20A040, {120, 160}, "JPG");
            writeThumbnail(QStringLiteral("background/") + b->fileMiniatura, FileKind::Picture, 0xFF20A040, {60, 80},
                           "JPG");
        }
        return b;
    }
    // Takes a bare name such as an own photo's file or fileMiniatura; a built-in's asset path does
    // not fit here.
    static bool inStorage(const QString& name)
    {
        return QFileInfo::exists(platform::AppPaths::inStorage(QStringLiteral("background/") + name));
    }
    // Every shipped built-in background, in the catalogue's order.
    void fillBuiltInBackgrounds()
    {
        // Written out by hand, so a newly shipped background is listed here only once its name is
        // added.
        const QStringList names = {QStringLiteral("gradient_lilac"),
                                   QStringLiteral("gradient_mint"),
                                   QStringLiteral("gradient_sky"),
                                   QStringLiteral("gradient_sunset"),
                                   QStringLiteral("1halftone"),
                                   QStringLiteral("1sunburst"),
                                   QStringLiteral("beach"),
                                   QStringLiteral("bedroom"),
                                   QStringLiteral("castle"),
                                   QStringLiteral("city_night"),
                                   QStringLiteral("classroom"),
                                   QStringLiteral("desert"),
                                   QStringLiteral("farm"),
                                   QStringLiteral("forest"),
                                   QStringLiteral("kitchen"),
                                   QStringLiteral("living_room"),
                                   QStringLiteral("mountains"),
                                   QStringLiteral("office"),
                                   QStringLiteral("park")};
        for (const QString& n : names) lib->backgrounds.push_back(builtInBackground(n));
    }
    // Every shipped object, by category.
    void fillObjects()
    {
        const QString root = platform::AppPaths::inAppDir(QStringLiteral("assets/objects"));
        QStringList files;
        QDirIterator it(root, {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) files << QDir(root).relativeFilePath(it.next());
        // The directory iterator promises no order; sorting keeps an index such as oggetti[7] on
        // the same object from run to run.
        files.sort();
        for (const QString& f : files) {
            auto o = std::make_shared<Code::InfoOggetto>();
            // The first folder is the category: animals/cat.svg gives categoria "animals", nome
            // "cat" and the thumbnail assets/objects/animals/cat_icon.png.
            o->categoria = f.section(QLatin1Char('/'), 0, 0);
            o->nome = QFileInfo(f).completeBaseName();
            o->file = QStringLiteral("assets/objects/") + f;
            o->fileMiniatura = QStringLiteral("assets/objects/%1/%2_icon.png").arg(o->categoria, o->nome);
            lib->oggetti.push_back(o);
        }
    }
    template <class View>
    bool loaded(View* v)
    {
        // Waits for both the grid's report and the last running load. The view needs LoadComplete
        // and grid of its own, which both pickers here have.
        return runUntil([&] { return v->LoadComplete() && v->grid().loadsUnderWay() == 0; });
    }
};
