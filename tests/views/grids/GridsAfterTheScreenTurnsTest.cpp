// Every grid screen opened in portrait, then after the screen has turned to
// landscape, then in portrait again: each time every cell in view shows its
// thumbnail as a fresh decode for the cell's size at that opening gives it,
// inside its card. (The cells come from their kind's cache, kept from an
// opening at the other size.)
#include "Code/LibreriaTables.h"
#include "PickerScreensTestEnv.h"
#include "harness/GridCellReference.h"

class GridsAfterTheScreenTurnsTest : public PickerScreensTestEnv {
protected:
    void fillPuppets()
    {
        for (const auto& row : Code::LibreriaTables::marionetteClasses())
            for (const QString& className : row.classes) lib->puppets.push_back(builtInPuppet(className.mid(7)));
    }
    void fillScenes(int n)
    {
        for (int i = 0; i < n; ++i)
            lib->scene.push_back(savedScene(i, FileKind::Picture, 0xFF000000u | (0x1F3F7Fu * (i + 1))));
    }
    void turn(bool landscape)
    {
        Code::Core::SetScreenOrientation(landscape);
        rt().advanceFrames(2);
        ASSERT_EQ(stage->stageWidth() > stage->stageHeight(), landscape);
    }
    template <class View>
    void openAndCheck(const QString& name, const char* when)
    {
        auto* view = open<View>(name);
        ASSERT_TRUE(view) << name.toStdString();
        Components::ThumbnailGrid& grid = gridOf(*view);
        ASSERT_TRUE(runUntil([&] { return grid.LoadComplete() && grid.loadsUnderWay() == 0; })) << when;
        const auto check = harness::checkShownCells(grid, view->scrollerBox(), *stage);
        EXPECT_GE(check.shownCells, 4) << name.toStdString() << " " << when;
        EXPECT_EQ(check.failures.toStdString(), "") << name.toStdString() << " " << when;
        injector->backKey();
        settle();
        ASSERT_TRUE(onHome());
    }
    static Components::ThumbnailGrid& gridOf(views::PuppetSelectorView& v) { return v.puppetSelector().grid(); }
    template <class View>
    static Components::ThumbnailGrid& gridOf(View& v)
    {
        return v.grid();
    }
    template <class View>
    void portraitLandscapePortrait(const QString& name)
    {
        openAndCheck<View>(name, "in portrait");
        turn(true);
        openAndCheck<View>(name, "in landscape, after portrait");
        turn(false);
        openAndCheck<View>(name, "in portrait, after landscape");
    }
};

TEST_F(GridsAfterTheScreenTurnsTest, TheBackgroundPickersPicturesFitTheirCardsAfterATurn)
{
    fillBuiltInBackgrounds();
    lib->backgrounds.insert(lib->backgrounds.begin(), ownPhoto(1700000000000));
    portraitLandscapePortrait<views::BackgroundSelectorView>(QStringLiteral("BackgroundSelectorView"));
}

TEST_F(GridsAfterTheScreenTurnsTest, TheObjectPickersPicturesFitTheirCardsAfterATurn)
{
    fillObjects();
    portraitLandscapePortrait<views::ObjectSelectorView>(QStringLiteral("ObjectSelectorView"));
}

TEST_F(GridsAfterTheScreenTurnsTest, ThePuppetPickersPicturesFitTheirCardsAfterATurn)
{
    fillPuppets();
    portraitLandscapePortrait<views::PuppetSelectorView>(QStringLiteral("PuppetSelectorView"));
}

TEST_F(GridsAfterTheScreenTurnsTest, TheGallerysPicturesFitTheirCardsAfterATurn)
{
    fillScenes(14);
    portraitLandscapePortrait<views::SceneManagerView>(QStringLiteral("SceneManagerView"));
}
