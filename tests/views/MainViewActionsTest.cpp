// The editor screen's push operations (each opens its screen by name with
// the jump transition and the data it needs; one not built yet is logged),
// and the save step before the gallery.
#include "Code/InfoScena.h"
#include "Code/Libreria.h"
#include "Components/MessageBox.h"
#include "EditorScreenTestEnv.h"
#include "platform/AppPaths.h"

#include <QFile>

namespace {
class MainViewActionsTest : public EditorScreenTestEnv {
protected:
    void SetUp() override
    {
        EditorScreenTestEnv::SetUp();
        start();
        rt().advanceTime(7000);
    }
    // The question box over the editor screen, if one is open.
    std::shared_ptr<Components::MessageBox> question() const
    {
        const auto view = views::MainView::instance();
        if (!view) return nullptr;
        for (const auto& child : view->children())
            if (auto box = std::dynamic_pointer_cast<Components::MessageBox>(child)) return box;
        return nullptr;
    }
    // The name filter leaves out the thumbnails, which lie in the same folder as _icon.jpg files.
    QStringList savedScenes() const
    {
        return QDir(platform::AppPaths::inStorage(QStringLiteral("scene")))
            .entryList({QStringLiteral("*.xml")}, QDir::Files);
    }
    void changeTheScene()
    {
        scena->AddBallon();
        scena->EditObjectEnd();
    }
};
}  // namespace

TEST_F(MainViewActionsTest, EachPushOpensItsScreenWithTheJumpTransitionAndItsData)
{
    using Op = void (views::MainView::*)();
    // SaveAndGoToGallery fits in this table only because the scene is still empty: no question
    // holds up the push, so the transition already runs when the call returns.
    const std::pair<Op, QString> pushes[] = {
        {&views::MainView::SelectPuppet, views::ScreenNames::PuppetSelectorView},
        {&views::MainView::SelectBackground, views::ScreenNames::BackgroundSelectorView},
        {&views::MainView::SelectOggetto, views::ScreenNames::ObjectSelectorView},
        {&views::MainView::gotoToHelp, views::ScreenNames::HelpView},
        {&views::MainView::SaveAndGoToGallery, views::ScreenNames::SceneManagerView},
    };
    for (const auto& [op, name] : pushes) {
        ((*editor()).*op)();
        ASSERT_TRUE(navigator->isTransitioning()) << name.toStdString();
        EXPECT_EQ(navigator->runningTransition()->transition(), Code::Core::getJumpTransiction());
        EXPECT_EQ(navigator->names().last(), name);
        EXPECT_TRUE(navigator->activeView()->data().isEmpty());
        settle();
        returnWith(std::nullopt);
    }
    editor()->acquireImage(true, false);
    settle();
    EXPECT_EQ(navigator->names().last(), views::ScreenNames::LoadPhotoView);
    EXPECT_TRUE(navigator->activeView()->data().flag(QStringLiteral("useCamera")));
    // Shows that the key was really sent, so that the false checked next is a value and not a
    // missing entry.
    EXPECT_TRUE(navigator->activeView()->data().has(QStringLiteral("perBackground")));
    EXPECT_FALSE(navigator->activeView()->data().flag(QStringLiteral("perBackground")));
}

TEST_F(MainViewActionsTest, AScreenNotBuiltYetIsLoggedAndTheEditorStays)
{
    navigator->registry().remove(views::ScreenNames::HelpView);
    const auto before = editor();
    before->gotoToHelp();
    EXPECT_FALSE(navigator->isTransitioning());
    EXPECT_EQ(editor(), before);
    EXPECT_EQ(logCount(QStringLiteral("HelpView is not built yet")), 1);
}

TEST_F(MainViewActionsTest, AnEmptySceneIsNeverSavedAndANewChangedSceneIsSavedWithoutAQuestion)
{
    editor()->SaveAndGoToGallery();
    EXPECT_EQ(question(), nullptr);
    settle();
    EXPECT_TRUE(savedScenes().isEmpty());
    returnWith(std::nullopt);

    changeTheScene();
    editor()->SaveAndGoToGallery();
    EXPECT_EQ(question(), nullptr);
    // Counted before settle(): the file is written within the call, not when the gallery arrives.
    EXPECT_EQ(savedScenes().size(), 1);
    EXPECT_FALSE(scena->Modificato);
    settle();
    EXPECT_EQ(navigator->names().last(), views::ScreenNames::SceneManagerView);
}

TEST_F(MainViewActionsTest, AChangedSceneInTheGalleryAsksAndEachAnswerDoesItsPart)
{
    // Saving first gives the scene a file, which is what makes the later changes raise the
    // question.
    changeTheScene();
    scena->SaveToFile();
    const QString guid = scena->Guid();
    struct Case {
        int answer;  // 0: the back key
        int files;
        bool sameGuid;
    };
    // The rounds share one storage, so their order matters. Answer 2 leaves one file and the
    // change unsaved; the back key saves over the same file, so still one and Modificato false;
    // answer 3 writes a second file under a new Guid. Duplicating earlier would upset the file
    // count and the Guid comparison of the rounds after it.
    for (const Case& c : {Case{2, 1, true}, Case{0, 1, true}, Case{3, 2, false}}) {
        changeTheScene();
        ASSERT_TRUE(scena->Modificato);
        editor()->SaveAndGoToGallery();
        rt().advanceFrames(1);
        auto box = question();
        ASSERT_NE(box, nullptr) << c.answer;
        if (c.answer == 0) stage->backKey();
        else box->Close(c.answer);
        EXPECT_EQ(savedScenes().size(), c.files) << c.answer;
        EXPECT_EQ(scena->Guid() == guid, c.sameGuid) << c.answer;
        EXPECT_EQ(scena->Modificato, c.answer == 2) << c.answer;
        settle();
        EXPECT_EQ(navigator->names().last(), views::ScreenNames::SceneManagerView) << c.answer;
        returnWith(std::nullopt);
    }
}
