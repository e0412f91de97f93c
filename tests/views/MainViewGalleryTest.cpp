// Saving before the gallery, with the real gallery: the question's text and
// answers, what each writes, and a save that fails (the user is told, the
// editor stays, nothing is lost).
#include "Code/InfoScena.h"
#include "Code/Libreria.h"
#include "Components/MessageBox.h"
#include "EditorScreenTestEnv.h"
#include "QN/Util/MultiLang/ML.h"
#include "QN/Util/UT.h"
#include "platform/AppPaths.h"
#include "platform/text/TextField.h"
#include "views/grids/SceneManagerView.h"

#include <QDir>
#include <QSaveFile>
#include <cerrno>

namespace {
// Takes the save step through to the real gallery: a test changes the scene, calls
// SaveAndGoToGallery, answers the box if one opens, then reads the gallery's cells, the library's
// records and the files on disk. Failing saves are produced by replacing the file commit step,
// which is shared state, as is the icon cache; TearDown restores both. The box belongs to
// whichever view is active, so it is looked for there, before the push has replaced the editor.
class MainViewGalleryTest : public EditorScreenTestEnv {
protected:
    void SetUp() override
    {
        EditorScreenTestEnv::SetUp();
        start();
        navigator->registry().add<views::SceneManagerView>(views::ScreenNames::SceneManagerView);
        Code::Core::libreria();  // the empty catalogue start-up gives without files
        rt().advanceTime(7000);
    }
    void TearDown() override
    {
        // Done here rather than at the end of a test, so that it also happens when an ASSERT
        // leaves the test early. One test's step refers to a loop variable that no longer exists
        // by then.
        harness::resetFileCommitStep();
        Components::IconScena::cacheIcone().clear();
        EditorScreenTestEnv::TearDown();
    }
    std::shared_ptr<Components::MessageBox> box() const
    {
        auto* top = navigator->activeView().get();
        return top ? QN::UT::FindInnerControl<Components::MessageBox>(top) : nullptr;
    }
    // A missing field gives an empty text, so the comparison in the test fails instead of a null
    // pointer being read.
    static QString text(const Components::MessageBox& b)
    {
        auto field = QN::UT::FindInnerControl<platform::TextField>(&b, QStringLiteral("testo"));
        return field ? field->text() : QString();
    }
    // Here i counts buttons from 0, while Close() takes answers from 1: the "Duplica" caption is
    // button 2 and its answer is Close(3).
    static QString caption(const Components::MessageBox& b, int i)
    {
        auto face = std::dynamic_pointer_cast<platform::Clip>(b.button(i)->bottone());
        auto field =
            face ? std::dynamic_pointer_cast<platform::TextField>(face->findDescendant(QStringLiteral("titolo")))
                 : nullptr;
        return field ? field->text() : QString();
    }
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
    views::SceneManagerView* gallery() const
    {
        return dynamic_cast<views::SceneManagerView*>(navigator->activeView().get());
    }
    // Leaves through the gallery's own button, so that its closing path is used and not a pop made
    // by the test. A failed ASSERT in here ends only this helper; the calling test goes on.
    void closeGallery()
    {
        ASSERT_TRUE(gallery());
        rt().advanceFrames(2);
        mouse->tap(gallery()->btClose()->getRect(nullptr).center());
        settle();
        rt().advanceFrames(3);
    }
};
}  // namespace

TEST_F(MainViewGalleryTest, TheSavedSceneIsTheGallerysFirstCellAndYesSavesOverIt)
{
    // This scene has no file yet, so the first visit saves it without asking; only the second
    // change below meets the question.
    changeTheScene();
    editor()->SaveAndGoToGallery();
    settle();
    ASSERT_TRUE(gallery());
    ASSERT_EQ(gallery()->cells().size(), 1u);
    const QString guid = scena->Guid();
    EXPECT_EQ(gallery()->cells()[0]->infoScena()->guid, guid);
    closeGallery();

    changeTheScene();
    editor()->SaveAndGoToGallery();
    rt().advanceFrames(1);
    auto question = box();
    ASSERT_TRUE(question);
    EXPECT_EQ(text(*question), QN::ML::Msg(121, QStringLiteral("Salvare le modifiche alla vignetta?")));
    EXPECT_EQ(caption(*question, 0), QN::ML::Msg(52, QStringLiteral("Si")).toUpper());
    EXPECT_EQ(caption(*question, 1), QN::ML::Msg(51, QStringLiteral("No")).toUpper());
    EXPECT_EQ(caption(*question, 2), QN::ML::Msg(122, QStringLiteral("Duplica")).toUpper());
    EXPECT_EQ(question->defaultButton(), 1);
    // Kept as a number before the tap. Saving over a scene changes neither the file count nor the
    // Guid, so a different timeCreation is what shows that the file was written again.
    const std::int32_t before = Code::Core::libreria()->getInfoScena(guid)->timeCreation;
    rt().advanceTime(50);
    mouse->tap(question->button(0)->getRect(nullptr).center());
    EXPECT_EQ(savedScenes().size(), 1);
    EXPECT_EQ(scena->Guid(), guid);
    EXPECT_NE(Code::Core::libreria()->getInfoScena(guid)->timeCreation, before) << "saved again";
    // The gallery's cells are built with the screen, before its push slides.
    ASSERT_TRUE(gallery());
    // Read before settle(), whose frames may already work through the queue.
    EXPECT_EQ(gallery()->grid().queuedCount(), 1) << "its thumbnail is read again";
    settle();
}

TEST_F(MainViewGalleryTest, DuplicaGivesTwoCellsTheNewOneFirst)
{
    changeTheScene();
    // Writes the first file without a visit to the gallery; the change after it then makes
    // SaveAndGoToGallery ask.
    scena->SaveToFile();
    const QString first = scena->Guid();
    changeTheScene();
    editor()->SaveAndGoToGallery();
    rt().advanceFrames(1);
    ASSERT_TRUE(box());
    box()->Close(3);
    settle();
    ASSERT_TRUE(gallery());
    const auto cells = gallery()->cells();
    ASSERT_EQ(cells.size(), 2u);
    // After duplicating, the editor holds the copy, so scena->Guid() is the new scene's and the
    // value kept in first is the original's.
    EXPECT_EQ(cells[0]->infoScena()->guid, scena->Guid());
    EXPECT_EQ(cells[1]->infoScena()->guid, first);
}

TEST_F(MainViewGalleryTest, ASaveThatFailsTellsTheUserAndStaysInTheEditorWithTheChanges)
{
    changeTheScene();
    const int items = scena->container()->numChildren();
    // Refuses every commit until it is reset, so the retry further down has to restore the normal
    // step first.
    harness::setFileCommitStep([](QSaveFile&) { return false; });  // the disk is full
    editor()->SaveAndGoToGallery();
    rt().advanceFrames(1);
    EXPECT_FALSE(navigator->isTransitioning()) << "the gallery does not open";
    auto warning = box();
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->icona(), Components::MessageBox::iconClassFor(Components::MessageBox::TIPO_WARNING));
    EXPECT_TRUE(text(*warning).contains(QStringLiteral("galleria")));
    // The flag has to survive the failure: it marks the scene as still unsaved, and the later try
    // writes its file because of it.
    EXPECT_TRUE(scena->Modificato);
    EXPECT_EQ(scena->container()->numChildren(), items);
    EXPECT_TRUE(savedScenes().isEmpty());
    EXPECT_GE(logCount(QStringLiteral("Exception")), 1);

    warning->Close(1);
    harness::resetFileCommitStep();
    editor()->SaveAndGoToGallery();
    EXPECT_EQ(savedScenes().size(), 1) << "a later try saves";
    settle();
    EXPECT_TRUE(gallery());
}

// The warning says what went wrong: free space only for a full disk.
TEST_F(MainViewGalleryTest, ASaveThatFailsIsToldAsWhatHappened)
{
    struct Case {
        const char* what;
        int errorNumber;  // what the rename of the scene file meets
        const char* said;
        bool mentionsSpace;
    } const cases[] = {
        {"a full disk", ENOSPC, "spazio libero", true},
        {"a read-only storage", EROFS, "sola lettura", false},
        {"a storage without permission", EACCES, "sola lettura", false},
        {"anything else", EIO, "non è stata aperta.", false},
    };
    // One change serves all four rounds, since a failed save leaves Modificato set, as the end of
    // each round checks.
    changeTheScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // errno is set as the last thing before the failure is returned, so that the save finds
        // this round's cause. With ENOSPC the text must speak of free space; with EROFS and EACCES
        // it must say read-only and not mention space at all. Holding c by reference is enough,
        // because each round installs its own step.
        harness::setFileCommitStep([&c](QSaveFile&) {
            errno = c.errorNumber;
            return false;
        });
        editor()->SaveAndGoToGallery();
        rt().advanceFrames(1);
        auto warning = box();
        ASSERT_TRUE(warning);
        EXPECT_TRUE(text(*warning).contains(QString::fromUtf8(c.said))) << text(*warning).toStdString();
        EXPECT_EQ(text(*warning).contains(QStringLiteral("spazio")), c.mentionsSpace) << text(*warning).toStdString();
        // Closed before the next round, so that box() cannot find this warning again and check the
        // wrong text.
        warning->Close(1);
        rt().advanceFrames(1);
        EXPECT_TRUE(scena->Modificato);
    }
}

TEST_F(MainViewGalleryTest, ASceneWhoseFileIsGoneOpensAsAFailedLoadWithThePreviewRemoved)
{
    changeTheScene();
    scena->SaveToFile();
    const QString guid = scena->Guid();
    // Only the file goes; the library still lists the scene, so the gallery shows a cell for it
    // that can be chosen.
    QFile::remove(platform::AppPaths::inStorage(QStringLiteral("scene/") + guid + QStringLiteral(".xml")));
    editor()->SaveAndGoToGallery();  // nothing changed since: no question, no save
    settle();
    ASSERT_TRUE(gallery());
    // Waits for the grid to finish loading, but for 30 frames at most, so a grid that never
    // finishes cannot hang the test.
    for (int i = 0; i < 30 && !gallery()->grid().LoadComplete(); ++i) rt().advanceFrames(1);
    gallery()->selectIcon(gallery()->cells()[0].get());
    gallery()->loadScene();
    rt().advanceTime(600);
    settle();
    rt().advanceFrames(5);
    ASSERT_TRUE(editor());
    EXPECT_FALSE(editor()->previewScena()->visible()) << "the load failed at once and ended the preview";
    // The editor held a balloon before the load, so an empty scene shows that the failed load does
    // not leave the former items in place.
    EXPECT_TRUE(scena->IsEmpty());
    EXPECT_EQ(scena->container()->numChildren(), 0);
}
