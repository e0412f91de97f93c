#pragma once
// Fixture for walks through the grid screens as a user takes them: the real
// app's navigator and editor screen on a stage of the screen's size and
// density, the real pickers, gallery and bottom menus, and the app's own
// catalogue (the shipped puppets, objects, backgrounds and sample scenes),
// with own photos and custom puppets in storage and scenes saved in both
// orientations, so every grid scrolls and has cells the user may delete.
//
// Every action goes through the stage's input, as the window delivers it:
// taps and drags with the mouse, the wheel and the back key.
#include "../EditorScreenTestEnv.h"
#include "Code/Libreria.h"
#include "Components/AppStartup.h"
#include "Components/BottomMenus.h"
#include "Components/MenuEditBackground.h"
#include "Components/MessageBox.h"
#include "Components/grid/IconCells.h"
#include "QN/Util/UT.h"
#include "harness/GlobalStateReset.h"
#include "platform/Tweener.h"
#include "views/grids/BackgroundSelectorView.h"
#include "views/grids/ObjectSelectorView.h"
#include "views/grids/PuppetSelectorView.h"
#include "views/grids/SceneManagerView.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

struct WalkScreen {
    QSize pixels;
    int density;
};

class GridWalkTestEnv : public EditorScreenTestEnv, public ::testing::WithParamInterface<WalkScreen> {
protected:
    static constexpr int kOwnPhotos = 3, kCustomPuppets = 3, kPortraitSaves = 12, kLandscapeSaves = 4;

    void SetUp() override
    {
        EditorScreenTestEnv::SetUp();
        // A walk may be run again from the start in the same test: nothing of
        // the last one stays.
        for (const QString& dir : {platform::AppPaths::storageDir(), platform::AppPaths::documentsDir()})
            QDir(dir).removeRecursively();
        clearGridMemory();
        setDensity(GetParam().density);
        start(GetParam().pixels);
        ASSERT_TRUE(scena);
        lib = Code::Core::libreria();
        ASSERT_TRUE(lib);
        // The folder listings report on the app thread once their workers end.
        ASSERT_TRUE(frames(
            [&] {
                Code::FolderLister::waitForWorkers();
                QCoreApplication::sendPostedEvents();
                return lib->Ready();
            },
            100));
        navigator->registry().add<views::PuppetSelectorView>(views::ScreenNames::PuppetSelectorView);
        navigator->registry().add<views::BackgroundSelectorView>(views::ScreenNames::BackgroundSelectorView);
        navigator->registry().add<views::ObjectSelectorView>(views::ScreenNames::ObjectSelectorView);
        navigator->registry().add<views::SceneManagerView>(views::ScreenNames::SceneManagerView);
        Components::registerBottomMenus();
        rt().advanceTime(7000);  // the splash has gone
        seedStorage();
        settle();
    }
    void TearDown() override
    {
        clearGridMemory();
        EditorScreenTestEnv::TearDown();
    }
    // The shipped catalogue and sample scenes; no desktop icons drawn.
    Code::StartupHooks startupHooks() const override
    {
        return Components::AppStartup::hooks(Components::AppStartupOptions{true, false});
    }
    // Runs the walk from the start again, in a fresh run of the app.
    void restart()
    {
        TearDown();
        SetUp();
    }
    static void clearGridMemory() { harness::forgetGridRunState(); }

    template <class Pred>
    bool frames(Pred done, int limit = 400)
    {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            rt().advanceFrames(1);
        }
        return done();
    }

    // The grid screen on top, if one is.
    struct TopGrid {
        views::PickerScreen* screen = nullptr;
        Components::ThumbnailGrid* grid = nullptr;
        explicit operator bool() const { return grid != nullptr; }
    };
    TopGrid topGrid() const
    {
        auto* top = navigator->activeView().get();
        if (auto* v = dynamic_cast<views::PuppetSelectorView*>(top)) return {v, &v->puppetSelector().grid()};
        if (auto* v = dynamic_cast<views::BackgroundSelectorView*>(top)) return {v, &v->grid()};
        if (auto* v = dynamic_cast<views::ObjectSelectorView*>(top)) return {v, &v->grid()};
        if (auto* v = dynamic_cast<views::SceneManagerView*>(top)) return {v, &v->grid()};
        return {};
    }
    bool onEditor() const { return editor() != nullptr; }

    // Runs frames until nothing moves: no transition, tween, glide or scene
    // load, and the grid on top built with every load ended. False when it
    // never came to rest.
    bool rest()
    {
        int still = 0;
        for (int i = 0; i < 1200; ++i) {
            const TopGrid top = topGrid();
            const bool gridDone = !top || (top.grid->isBuilt() && top.grid->LoadComplete() &&
                                           top.grid->loadsUnderWay() == 0 && !top.screen->scrollerBox().isGliding());
            // A menu that is shown rises a frame or two later.
            const bool menuRising = onEditor() && mainMenu().Visibile() && mainMenu().visible() && !mainMenuRaised();
            const bool quiet = !navigator->isTransitioning() && platform::Tweener::activeCount() == 0 && gridDone &&
                               !scena->isLoadPending() && !Code::Core::working() && !menuRising;
            still = quiet ? still + 1 : 0;
            if (still >= 3) return true;
            rt().advanceFrames(1);
        }
        return false;
    }

    // Input -------------------------------------------------------------
    QPointF centre(const platform::DisplayObject& node) const { return node.getRect(nullptr).center(); }
    // A user's pause before the next action: no two taps of two actions
    // make a double tap.
    void pause()
    {
        rt().advanceTime(700);
        rest();
    }
    void tap(QPointF p) { mouse->tap(p, 40); }
    void doubleTap(QPointF p)
    {
        mouse->tap(p, 30);
        rt().advanceTime(60);
        mouse->tap(p, 30);
    }
    std::shared_ptr<Components::MessageBox> openBox() const
    {
        auto* top = navigator->activeView().get();
        return top ? QN::UT::FindInnerControl<Components::MessageBox>(top) : nullptr;
    }
    // Answers the box that is up with button `n` (0 = the first); false without one.
    bool answer(int n)
    {
        frames([&] { return openBox() != nullptr; }, 5);
        auto box = openBox();
        if (!box || !box->button(n)) return false;
        pause();
        tap(centre(*box->button(n)));
        rt().advanceFrames(2);
        return true;
    }
    // The editor screen's main menu raised, through its tab when parked,
    // after closing the background-position menu if it is up.
    bool raiseMainMenu()
    {
        auto* position = dynamic_cast<Components::MenuEditBackground*>(Components::MenuWindow::menuEditBackground());
        if (position && position->Visibile()) {
            tap(centre(*position->button(Components::MenuEditBackground::BT_OK)));
            frames([&] { return !position->Visibile(); }, 10);
            pause();
        }
        if (mainMenuRaised()) return true;
        // The parked menu shows its tab above the bottom edge.
        const QRectF seen =
            mainMenu().getRect(nullptr).intersected(QRectF(0, 0, stage->stageWidth(), stage->stageHeight()));
        if (seen.isEmpty()) return false;
        tap(QPointF(seen.center().x(), seen.top() + seen.height() * 0.4));
        if (!frames([&] { return mainMenuRaised(); }, 20)) return false;
        pause();
        return true;
    }
    bool useMainMenu(const QString& item)
    {
        if (!raiseMainMenu()) return false;
        const auto button = mainMenu().button(item);
        if (!button) return false;
        tap(centre(*button));
        return true;
    }

    // The grid's view on the stage: its scroller's box (its bounds hold
    // the whole grid).
    QRectF viewBox(const TopGrid& top) const
    {
        const platform::Scroller& view = top.screen->scrollerBox();
        return view.transformTo(stage.get()).mapRect(QRectF(0, 0, view.layoutWidth(), view.layoutHeight()));
    }
    // The cells of the grid on top that show whole in its view.
    std::vector<Components::IconCellPtr> cellsInView(const TopGrid& top) const
    {
        const QRectF box = viewBox(top);
        std::vector<Components::IconCellPtr> out;
        for (const auto& cell : top.grid->cells())
            if (cell->visible() && box.contains(cell->getRect(nullptr))) out.push_back(cell);
        return out;
    }

    Code::Libreria* lib = nullptr;

private:
    void seedStorage()
    {
        const QImage photo(QString::fromUtf8(VORLANI_SOURCE_DIR) + QStringLiteral("/assets/backgroundtest.jpg"));
        QDir().mkpath(platform::AppPaths::inStorage(QStringLiteral("background")));
        for (int i = 0; i < kOwnPhotos; ++i) {
            auto b = std::make_shared<Code::InfoBackground>();
            b->custom = true;
            b->nome = QStringLiteral("back%1").arg(1700000000000LL + i, 16, 10, QLatin1Char('0'));
            b->file = b->nome + QStringLiteral(".jpg");
            b->fileMiniatura = b->nome + QStringLiteral("_icon.jpg");
            const QString folder = platform::AppPaths::inStorage(QStringLiteral("background/"));
            photo.save(folder + b->file, "JPG");
            photo.scaled(photo.size() / 4).save(folder + b->fileMiniatura, "JPG");
            lib->backgrounds.insert(lib->backgrounds.begin(), b);
        }
        QDir().mkpath(platform::AppPaths::inStorage(QStringLiteral("puppets")));
        const QImage icon(QString::fromUtf8(VORLANI_SOURCE_DIR) + QStringLiteral("/assets/puppets/boy_icon.png"));
        for (int i = 0; i < kCustomPuppets; ++i) {
            auto p = std::make_shared<Code::InfoPuppet>();
            p->setCustom(true);
            p->guid = Code::Core::CreateGuid();
            p->className = QStringLiteral("puppet_boy");
            p->nome = QStringLiteral("mine%1").arg(i);
            p->fileMiniatura = p->guid + QStringLiteral("_icon.png");
            icon.mirrored(i % 2 == 1, false)
                .save(platform::AppPaths::inStorage(QStringLiteral("puppets/") + *p->fileMiniatura), "PNG");
            lib->puppets.insert(lib->puppets.begin(), p);
        }
        // Saved scenes, made and saved as the editor does, in both orientations.
        for (int i = 0; i < kPortraitSaves + kLandscapeSaves; ++i) {
            if (i == kPortraitSaves) {
                Code::Core::SetScreenOrientation(true);
                rt().advanceFrames(2);
            }
            scena->NewScena();
            scena->AddBallon();
            scena->EditObjectEnd();
            scena->SaveToFile();
        }
        Code::Core::SetScreenOrientation(false);
        rt().advanceFrames(2);
        scena->NewScena();
    }
};
