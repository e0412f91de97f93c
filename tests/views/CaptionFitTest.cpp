// Every caption of a button or a menu item fits its box with a margin and
// breaks its lines in balance: the main menu's items (both gallery
// captions), the message box's buttons (the save question's Yes, No and
// Duplicate; OK; Cancel), the photo-source, share and background-position
// menus, and the pickers' and the gallery's button faces; on a phone, both
// tablets, in English and in Italian. VORLANI_CAPTION_PNG_DIR=dir writes the
// menus and faces as they show, to look at.
#include "Code/TastoManager.h"
#include "Components/BottomMenus.h"
#include "Components/IMenuNewPhoto.h"
#include "Components/MenuMain.h"
#include "Components/MessageBox.h"
#include "EditorScreenTestEnv.h"
#include "QN/Util/MultiLang/ML.h"
#include "harness/GlobalStateReset.h"
#include "platform/display/Renderer.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextField.h"
#include "views/grids/PickerScreen.h"

#include <QDir>
#include <QFontMetricsF>

namespace {

// One screen and language to run every test of the fixture on; the density is set separately from
// the pixel size.
struct Case {
    QSize pixels;
    int density;
    QString language;
};

// Starts the editor screen in the case's density and language, and holds the checks that the tests
// share. The tests bring up a menu, box or button and pass it to expectCaptionsFit, which finds
// the text fields below it and measures each one.
class CaptionFitTest : public EditorScreenTestEnv, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        EditorScreenTestEnv::SetUp();
        setDensity(GetParam().density);
        // The catalogue is state of the whole process, so it is emptied before this case's
        // language is loaded and again in TearDown, after the environment has gone. Otherwise a
        // test could start with the messages of the one before.
        harness::resetMessageCatalogue();
        QN::ML::Init(QStringLiteral("vorlani"), GetParam().language);
        QN::ML::traduciLinguaDiSviluppo = true;
        rt().advanceFrames(1);
        // A failure here ends SetUp and the test body is skipped, so captions are never measured
        // without their messages; TearDown still runs.
        ASSERT_TRUE(QN::ML::IsXMLLoaded());
        Components::registerBottomMenus();  // the real menus, as the app's navigator registers them
        start(GetParam().pixels);
    }
    void TearDown() override
    {
        EditorScreenTestEnv::TearDown();
        harness::resetMessageCatalogue();
    }

    // Every text field under `node`, with where it was found.
    static void fieldsUnder(const platform::DisplayObject& node, std::vector<const platform::TextField*>& out)
    {
        // The node itself is tested before its children, so a bare text field works as a root too.
        // The pointers own nothing and hold only as long as the tree does.
        if (const auto* f = dynamic_cast<const platform::TextField*>(&node)) out.push_back(f);
        if (const auto* c = dynamic_cast<const platform::DisplayContainer*>(&node))
            for (const auto& child : c->children()) fieldsUnder(*child, out);
    }

    // The width of a line's text at the caption's shown size.
    static double widthOf(const platform::TextField& f, const QString& text)
    {
        QFont font(platform::FontLibrary::resolveFamily(f.format().font));
        // Qt takes whole pixels here, so a shown size of 17.4 is measured at 17. Widths from this
        // function are therefore close to the drawn ones, not equal to them.
        font.setPixelSize(static_cast<int>(std::lround(f.shownSize())));
        font.setBold(f.format().bold);
        return QFontMetricsF(font).horizontalAdvance(text);
    }

    // What a user sees of a caption: inside its box, a fifth of its height
    // clear of the box's sides, words whole, as few lines as fit,
    // and no line that would be better balanced with a word moved across.
    void expectFits(const platform::TextField& f, const QString& where)
    {
        SCOPED_TRACE(where.toStdString() + ": \"" + f.text().toStdString() + "\"");
        ASSERT_FALSE(f.text().isEmpty());
        // Fatal, because the margin is read from the fit below. It leaves only this function, and
        // the caller goes on with its next field.
        ASSERT_TRUE(f.fit().has_value()) << "fitted as a caption";
        EXPECT_TRUE(f.fitsBox());
        // A caption may shrink to fit, but not without limit: one with a format size of 40 must
        // show at 22 or more.
        EXPECT_GE(f.shownSize(), 0.55 * f.format().size) << "still legible";
        const double m = f.fit()->margin;
        EXPECT_GE(m, 0.2 * f.shownSize()) << "air round the text";
        const double g = platform::TextField::kGutter;
        // The room for a line, with the gutter and the margin taken off both sides. For example, a
        // field 200 wide with a gutter of 2 and a margin of 6 leaves 184.
        const double width = f.fieldWidth() - 2 * g - 2 * m;
        const auto rects = f.lineRects();
        const auto starts = f.lineStarts();
        // The loop indexes both lists with one counter, so their lengths must agree first.
        ASSERT_EQ(rects.size(), starts.size());
        QStringList lines;
        for (std::size_t i = 0; i < starts.size(); ++i) {
            const int from = starts[i];
            // A line ends where the next one starts, and the last at the end of the text. "Save
            // the scene" with starts 0 and 9 gives "Save the" and "scene"; trimming drops the
            // space at the break, which would otherwise count in the widths.
            const int to = i + 1 < starts.size() ? starts[i + 1] : int(f.text().size());
            lines << f.text().mid(from, to - from).trimmed();
            if (from > 0) {
                // A line may start only after white space or a line separator; any other character
                // before it means that the break fell inside a word.
                const QChar before = f.text()[from - 1];
                EXPECT_TRUE(before.isSpace() || before == QChar::LineSeparator) << "a word broken at line " << i;
            }
            EXPECT_GE(rects[i].left(), g + m - 0.5) << "line " << i;
            EXPECT_LE(rects[i].right(), f.fieldWidth() - g - m + 0.5) << "line " << i;
        }
        EXPECT_GE(rects.front().top(), 0);
        EXPECT_LE(rects.back().bottom(), f.fieldHeight() + 0.5) << "the text block stays in its box";
        // A newline in the text fixes where its lines break, so the line count and the balance are
        // then not judged.
        const bool hardBreak = f.text().contains(QLatin1Char('\n'));
        for (int i = 0; !hardBreak && i + 1 < lines.size(); ++i) {
            const double a = widthOf(f, lines[i]), b = widthOf(f, lines[i + 1]);
            // Two neighbouring lines that fit side by side, with a space between them, would mean
            // one line more than needed.
            EXPECT_GT(widthOf(f, lines[i] + QLatin1Char(' ') + lines[i + 1]), width) << "two lines would fit in one";
            // The last word of a line moved down, the first of the next moved up.
            const int cut = int(lines[i].lastIndexOf(QLatin1Char(' ')));
            // With a single word on the line there is no space to find and nothing to move.
            if (cut > 0) {
                const QString down = lines[i].mid(cut + 1) + QLatin1Char(' ') + lines[i + 1];
                const double worse = std::max(widthOf(f, lines[i].left(cut)), widthOf(f, down));
                // The break is good if the moved word would overflow the next line, or if the
                // wider line would not shrink by more than half a pixel. With lines of 100 and 40
                // that would become 60 and 80, the wider one drops from 100 to 80, so the check
                // fails whenever 80 fits.
                EXPECT_TRUE(widthOf(f, down) > width || worse >= std::max(a, b) - 0.5)
                    << "\"" << lines[i].toStdString() << "\" / \"" << lines[i + 1].toStdString() << "\" is unbalanced";
            }
        }
    }

    // Checks each visible, non-empty field under the node, and goes on after a failure so that one
    // run reports them all.
    void expectCaptionsFit(const platform::DisplayObject& node, const QString& where)
    {
        std::vector<const platform::TextField*> fields;
        fieldsUnder(node, fields);
        int checked = 0;
        for (const auto* f : fields)
            if (f->visible() && !f->text().isEmpty()) {
                expectFits(*f, where);
                ++checked;
            }
        // Without this count, a menu that came up with no captions at all would pass.
        EXPECT_GT(checked, 0) << where.toStdString();
        keepPicture(node, where);
    }

    // Does nothing unless the variable is set. The name carries the case, as in
    // main-menu-768x1024-en_uk.png, so that cases do not overwrite each other. A picture that
    // cannot be saved fails no test.
    void keepPicture(const platform::DisplayObject& node, const QString& where) const
    {
        const QString dir = qEnvironmentVariable("VORLANI_CAPTION_PNG_DIR");
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        const Case& c = GetParam();
        platform::Renderer::snapshot(node).save(QStringLiteral("%1/%2-%3x%4-%5.png")
                                                    .arg(dir, where)
                                                    .arg(c.pixels.width())
                                                    .arg(c.pixels.height())
                                                    .arg(c.language));
    }

    void openMenu(Components::MenuWindow* menu)
    {
        ASSERT_NE(menu, nullptr);
        menu->Show();
        // The menu gets three frames after Show before it is expected to be visible and its
        // captions are measured.
        rt().advanceFrames(3);
        ASSERT_TRUE(menu->Visibile());
    }
};

TEST_P(CaptionFitTest, MainMenuItemsFitWithBothGalleryCaptions)
{
    // Frames are run only if the menu is not up yet; a negative count fails the test.
    ASSERT_TRUE(mainMenuRaised() || framesUntilMainMenuRaised() >= 0);
    expectCaptionsFit(mainMenu(), QStringLiteral("main-menu"));
    // A changed scene with something in it: the gallery item offers to save.
    mainMenu().HideMenu();
    rt().advanceFrames(2);
    scena->AddBallon();
    rt().advanceFrames(2);
    scena->EditObjectEnd();
    // Set while the menu is hidden, so that the change is in place when it is shown again.
    scena->Modificato = true;
    rt().advanceFrames(2);
    mainMenu().Show();
    rt().advanceFrames(3);
    const auto save = mainMenu().caption(Components::MenuMain::BT_SAVE);
    ASSERT_NE(save, nullptr);
    // Proves that the save wording is showing before its fit is measured; without it the first
    // caption could be measured twice.
    EXPECT_EQ(save->text(), QN::ML::Msg(165, QString()).toUpper());
    expectCaptionsFit(mainMenu(), QStringLiteral("main-menu-save"));
}

TEST_P(CaptionFitTest, MessageBoxButtonsFitTheSaveQuestionsThreeAndTheOthers)
{
    auto& owner = *editor();
    const QStringList three = {QN::ML::Msg(52, QString()), QN::ML::Msg(51, QString()), QN::ML::Msg(122, QString())};
    const std::vector<std::pair<QString, QStringList>> sets = {{Components::MessageBox::TIPO_BOTT_YESNO, three},
                                                               {Components::MessageBox::TIPO_BOTT_OKCANCEL, {}}};
    for (const auto& [kind, labels] : sets) {
        auto box = Components::MessageBox::Show(owner, QN::ML::Msg(121, QString()), {},
                                                Components::MessageBox::TIPO_QUESTION, kind, 1, labels);
        rt().advanceFrames(2);
        // A kind of box may have fewer than three buttons, so missing and hidden ones are passed
        // over.
        for (int i = 0; i < 3; ++i)
            if (const auto b = box->button(i); b && b->visible())
                expectCaptionsFit(*b, QStringLiteral("message-box-%1").arg(i));
        // Each box is closed before the next set opens, so only one is up at a time.
        box->Close(2, false);
        rt().advanceFrames(2);
    }
}

TEST_P(CaptionFitTest, PhotoSourceShareAndBackgroundMenusFit)
{
    auto* photo = Components::MenuWindow::menuNewPhoto();
    for (const bool background : {true, false}) {
        auto* purpose = dynamic_cast<Components::IMenuNewPhoto*>(photo);
        // The cast also gives null when there is no menu at all, so this covers both cases before
        // the purpose is set.
        ASSERT_NE(purpose, nullptr);
        // Set before the menu opens, because the same menu object serves both purposes.
        purpose->setPerBackground(background);
        openMenu(photo);
        expectCaptionsFit(*photo,
                          background ? QStringLiteral("photo-menu-background") : QStringLiteral("photo-menu-face"));
        photo->HideMenu();
        rt().advanceFrames(2);
    }
    scena->AddBallon();  // something to share
    rt().advanceFrames(2);
    // Ends the editing of the new balloon before the share menu is opened.
    scena->EditObjectEnd();
    rt().advanceFrames(2);
    auto* share = Components::MenuWindow::menuShareScena();
    openMenu(share);
    expectCaptionsFit(*share, QStringLiteral("share-menu"));
    share->HideMenu();
    rt().advanceFrames(2);
    auto* frame = Components::MenuWindow::menuEditBackground();
    openMenu(frame);
    expectCaptionsFit(*frame, QStringLiteral("background-menu"));
}

TEST_P(CaptionFitTest, ThePickersAndTheGallerysButtonFacesFit)
{
    // The faces and captions the pickers' bars and the gallery's put together.
    const std::vector<std::tuple<QString, int, QString>> faces = {
        {QStringLiteral("flButtonGridSelect"), 210, QStringLiteral("Scegli")},
        {QStringLiteral("flButtonGridDelete"), 211, QStringLiteral("Cancella")},
        {QStringLiteral("flButtonGridNewPuppet"), 212, QStringLiteral("Nuova#RET#marionetta")},
        {QStringLiteral("flButtonGridNewPortrait"), 213, QStringLiteral("Nuova#RET#verticale")},
        {QStringLiteral("flButtonGridNewLandscape"), 214, QStringLiteral("Nuova#RET#orizzontale")},
        {QStringLiteral("flButtonGridNewPhoto"), 241, QStringLiteral("Nuova#RET#foto")},
    };
    for (const auto& [face, id, italian] : faces) {
        auto button = Code::TastoManager::create(QN::ML::Msg(id, italian), face, false);
        // The button is completed, scaled and put on the stage before it is measured, and taken
        // off afterwards so that the faces do not pile up there.
        button->completeCreation();
        button->setScale(Code::Core::ScalaIcone());
        stage->addChild(button);
        expectCaptionsFit(*button, face);
        stage->removeChild(button.get());
    }
}

// Three screens, each in two languages, give six runs of every test above.
INSTANTIATE_TEST_SUITE_P(
    Screens, CaptionFitTest,
    ::testing::Values(Case{{768, 1024}, 160, QStringLiteral("en_uk")}, Case{{768, 1024}, 160, QStringLiteral("it")},
                      Case{{1536, 2048}, 320, QStringLiteral("en_uk")}, Case{{1536, 2048}, 320, QStringLiteral("it")},
                      Case{{800, 480}, 240, QStringLiteral("en_uk")}, Case{{800, 480}, 240, QStringLiteral("it")}),
    [](const auto& info) {
        // Test names allow only letters, digits and underscores, hence 768x1024_en_uk. The density
        // is not part of the name, so two cases that differ only in density would clash.
        return QStringLiteral("%1x%2_%3")
            .arg(info.param.pixels.width())
            .arg(info.param.pixels.height())
            .arg(info.param.language)
            .toStdString();
    });

}  // namespace
