// The text area: its model (text, selection, change notices, focus) and the
// native edit laid over it when a host window shows its stage.
#include "TestEnv.h"
#include "platform/DeviceProfile.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/Renderer.h"
#include "platform/host/HostWindow.h"
#include "platform/input/Stage.h"
#include "platform/text/TextArea.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>

using platform::TextArea;

namespace {

// Gives each test a new area of 200 x 60 and counts the CHANGE notices it sends, so a test can
// tell silent changes made by code from edits made by the user.
class TextAreaTest : public FreshEnvTest {
protected:
    void SetUp() override
    {
        FreshEnvTest::SetUp();
        area = TextArea::create();  // after the runtime's reset, which drops frame listeners
        area->setWidth(200);
        area->setHeight(60);
        area->addEventListener(TextArea::CHANGE, [this](platform::Event&) { ++changes; });
    }

    platform::TextAreaPtr area;
    int changes = 0;
};

// Types into a native edit through Qt's key handling.
void typeInto(QWidget* w, const QString& text)
{
    // Goes by UTF-16 unit, so a character outside the basic plane would arrive as two key presses.
    // The key code is 0: the edit inserts the event's text. sendEvent delivers at once, so the
    // result can be checked without an event loop.
    for (const QChar c : text) {
        QKeyEvent down(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &down);
        QKeyEvent up(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &up);
    }
}

}  // namespace

TEST_F(TextAreaTest, SettingTheTextSendsNoNoticeAndPutsTheCaretAtTheEnd)
{
    area->setText(QStringLiteral("hello"));
    EXPECT_EQ(area->text(), QStringLiteral("hello"));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(area->selectionBeginIndex(), 5);
    EXPECT_EQ(area->selectionEndIndex(), 5);
}

TEST_F(TextAreaTest, AUserEditReplacesTheSelectionAndSendsOneNotice)
{
    struct Case {
        int begin, end;
        QString typed, expected;
        // Where the caret stands afterwards: the lower end of the clamped range plus the length
        // typed. For {5, 5, ","} that is 5 + 1 = 6; for {-3, 99, "x"} the range becomes 0 to 11
        // and the caret 1.
        int caret;
    };
    const Case cases[] = {
        {0, 5, QStringLiteral("ciao"), QStringLiteral("ciao world"), 4},  // select-all of a word, typed over
        {5, 5, QStringLiteral(","), QStringLiteral("hello, world"), 6},   // caret insert
        {11, 0, QStringLiteral(""), QStringLiteral(""), 0},               // reversed range, deleted
        {-3, 99, QStringLiteral("x"), QStringLiteral("x"), 1},            // clamped into the text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        // Comes before setSelection, since setting the text moves the caret to the end and would
        // lose the range. The count is cleared because the previous case left it at 1.
        area->setText(QStringLiteral("hello world"));
        changes = 0;
        area->setSelection(c.begin, c.end);
        ASSERT_TRUE(area->userReplaceSelection(c.typed));
        EXPECT_EQ(area->text(), c.expected);
        EXPECT_EQ(area->selectionBeginIndex(), c.caret);
        EXPECT_EQ(area->selectionEndIndex(), c.caret);
        EXPECT_EQ(changes, 1);
    }
}

TEST_F(TextAreaTest, SelectAllCoversTheWholeText)
{
    area->setText(QStringLiteral("two\nlines"));
    area->selectAll();
    EXPECT_EQ(area->selectedText(), QStringLiteral("two\nlines"));
    // An area that is not selectable yields no selected text, even when code asks for a range that
    // lies within it.
    area->setSelectable(false);
    area->setSelection(0, 3);
    EXPECT_TRUE(area->selectedText().isEmpty());
}

TEST_F(TextAreaTest, AReadOnlyAreaRefusesEdits)
{
    area->setText(QStringLiteral("kept"));
    area->setEditable(false);
    // The refusal is told by the return value alone: the text stays and no notice goes out.
    EXPECT_FALSE(area->userReplaceSelection(QStringLiteral("lost")));
    EXPECT_EQ(area->text(), QStringLiteral("kept"));
    EXPECT_EQ(changes, 0);
}

TEST_F(TextAreaTest, UnicodeTextIsKeptWholeThroughEdits)
{
    const QString typed = QStringLiteral("città ☕ 😀 straße ñ");
    ASSERT_TRUE(area->userReplaceSelection(typed));
    EXPECT_EQ(area->text(), typed);
    area->selectAll();
    EXPECT_EQ(area->selectedText(), typed);
}

// What the user types or pastes keeps only what a file can hold, and no
// more than maxChars: the end of an insertion that does not fit goes.
TEST_F(TextAreaTest, AnEditKeepsOnlyCharactersAFileCanHoldAndFitsTheLimit)
{
    const QString smile = QStringLiteral("😀");
    struct Case {
        const char* what;
        QString before;
        int caret;
        QString typed;
        // 0 means no limit, as the first two cases show. The limit counts UTF-16 units, so the
        // smile takes two.
        int maxChars;
        QString after;
        int caretAfter;
        // True when the limit dropped something. Characters dropped because a file cannot hold
        // them do not count as a cut, so the first two cases expect false.
        bool cut;
    } const cases[] = {
        {"control characters",
         {},
         0,
         QStringLiteral("A\u0001B\u000BC\u000CD\uFFFEE\uFFFFF\tG\nH\rI"),
         0,
         QStringLiteral("ABCDEF\tG\nH\rI"),
         12,
         false},
        {"a lone surrogate", QStringLiteral("ab"), 1, QStringLiteral("x") + QChar(0xD800) + QStringLiteral("y"), 0,
         QStringLiteral("axyb"), 3, false},
        {"within the limit", QStringLiteral("ab"), 2, QStringLiteral("cd"), 5, QStringLiteral("abcd"), 4, false},
        {"a paste past the limit at the end", QStringLiteral("abc"), 3, QStringLiteral("defgh"), 5,
         QStringLiteral("abcde"), 5, true},
        {"a paste past the limit inside", QStringLiteral("abc"), 1, QStringLiteral("XYZ"), 5, QStringLiteral("aXYbc"),
         3, true},
        {"a pair of surrogates never split", QStringLiteral("abcd"), 4, smile, 5, QStringLiteral("abcd"), 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        area->setMaxChars(c.maxChars);
        area->setText(c.before);
        area->setSelection(c.caret, c.caret);
        changes = 0;
        // The room left is the limit less what stays. "abc" with a limit of 5 has room for 2, so
        // "XYZ" at 1 goes in as "XY" and the caret ends at 3. "abcd" has room for 1, too little
        // for the smile's two units, so the whole pair goes.
        ASSERT_TRUE(area->userReplaceSelection(c.typed));
        EXPECT_EQ(area->text(), c.after);
        EXPECT_EQ(area->selectionBeginIndex(), c.caretAfter);
        EXPECT_EQ(area->selectionEndIndex(), c.caretAfter);
        EXPECT_EQ(area->lastEditWasCut(), c.cut);
        // An accepted edit sends its notice even when nothing of it was kept, as in the last case,
        // where the text stays "abcd".
        EXPECT_EQ(changes, 1);
    }
}

TEST_F(TextAreaTest, WithoutAHostWindowTheAreaIsAModelWithItsOwnFocus)
{
    auto stage = platform::Stage::create(400, 300);
    stage->addChild(area);
    rt().advanceFrames(1);
    EXPECT_EQ(area->nativeEditor(), nullptr);
    EXPECT_FALSE(area->hasFocus());
    // With no native edit to ask, the area keeps the focus state itself, so taking it succeeds at
    // once.
    EXPECT_TRUE(area->assignFocus());
    EXPECT_TRUE(area->hasFocus());
    area->releaseFocus();
    EXPECT_FALSE(area->hasFocus());
}

// --- The native edit over a host window ----------------------------------------

class TextAreaNativeTest : public TextAreaTest {
protected:
    void SetUp() override
    {
        TextAreaTest::SetUp();
        // A device screen of 400 x 300 pixels, shown one to one at ratio 1.
        platform::DeviceProfile device = platform::DeviceProfile::current();
        device.screenPixels = QSize(400, 300);
        platform::DeviceProfile::setCurrent(device);
        // Made after the device profile is set, so that the window starts out with the 400 x 300
        // screen the geometry checks count on.
        host = std::make_unique<platform::HostWindow>(stage);
        host->resize(400, 300);
        layer->setPosition(40, 30);
        layer->setScale(1.5);
        layer->addChild(area);
        area->setPosition(10, 20);
        stage->addChild(layer);
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the area leaves the stage before the window goes. The device
        // profile is shared by the whole process, so it is put back for the tests that follow.
        stage->removeChildren();
        host.reset();
        platform::DeviceProfile::setCurrent(platform::DeviceProfile::fromArguments({}));
        TextAreaTest::TearDown();
    }

    // Built with the fixture, before SetUp runs; SetUp then only has to place and connect them.
    platform::StagePtr stage = platform::Stage::create(400, 300);
    std::unique_ptr<platform::HostWindow> host;
    platform::DisplayContainerPtr layer = platform::DisplayContainer::create();
};

TEST_F(TextAreaNativeTest, TheEditIsAChildOfTheHostOverTheAreasStageRectangle)
{
    if (host->devicePixelRatioF() != 1.0) GTEST_SKIP() << "the geometry check assumes device pixel ratio 1";
    // The edit is made and placed as frames pass, so each change of layout below needs a frame
    // before its geometry is checked.
    rt().advanceFrames(1);
    QPlainTextEdit* edit = area->nativeEditor();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->parentWidget(), host.get());
    // (40 + 1.5 * 10, 30 + 1.5 * 20), 1.5 * (200 x 60)
    EXPECT_EQ(edit->geometry(), QRect(55, 60, 300, 90));
    EXPECT_EQ(edit->font().pixelSize(), 18);  // 12 units at scale 1.5

    layer->setScale(1);
    rt().advanceFrames(1);
    EXPECT_EQ(edit->geometry(), QRect(50, 50, 200, 60));
    EXPECT_EQ(edit->font().pixelSize(), 12);

    // A window half as wide shows the screen at half its pixels, 75 down
    // (bars above and below): the edit stays over what the window shows.
    host->resize(200, 300);
    rt().advanceFrames(1);
    EXPECT_EQ(stage->stageWidth(), 400);
    // The edit stood at (50, 50) with 200 x 60. Halved that is (25, 25) with 100 x 30, and the bar
    // of (300 - 150) / 2 = 75 moves it down to y = 100.
    EXPECT_EQ(edit->geometry(), QRect(25, 100, 100, 30));
    EXPECT_EQ(edit->font().pixelSize(), 6);
}

TEST_F(TextAreaNativeTest, TheEditHidesWithTheAreaAnAncestorOrTheStage)
{
    rt().advanceFrames(1);
    QPlainTextEdit* edit = area->nativeEditor();
    ASSERT_NE(edit, nullptr);
    // isVisibleTo asks whether the edit would show if the host did; this test never shows the
    // host, so isVisible would be false throughout.
    EXPECT_TRUE(edit->isVisibleTo(host.get()));

    layer->setVisible(false);
    rt().advanceFrames(1);
    EXPECT_FALSE(edit->isVisibleTo(host.get()));
    // The layer is shown again before the area is hidden, so the next check rests on the area's
    // own flag.
    layer->setVisible(true);
    area->setVisible(false);
    rt().advanceFrames(1);
    EXPECT_FALSE(edit->isVisibleTo(host.get()));
    area->setVisible(true);
    rt().advanceFrames(1);
    EXPECT_TRUE(edit->isVisibleTo(host.get()));

    stage->removeChild(layer.get());
    rt().advanceFrames(1);
    EXPECT_FALSE(edit->isVisibleTo(host.get()));
}

TEST_F(TextAreaNativeTest, TextAndSelectionFlowBothWaysWithNoticesOnlyForTyping)
{
    area->setText(QStringLiteral("ab"));
    rt().advanceFrames(1);
    QPlainTextEdit* edit = area->nativeEditor();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("ab"));

    // Once the edit exists, text and selection set by code reach it at once, without a frame in
    // between.
    area->setText(QStringLiteral("set by code"));
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("set by code"));
    area->selectAll();
    EXPECT_EQ(edit->textCursor().selectedText(), QStringLiteral("set by code"));
    EXPECT_EQ(changes, 0);

    // Typing over the whole selection, one notice per key.
    typeInto(edit, QStringLiteral("ciào"));
    EXPECT_EQ(area->text(), QStringLiteral("ciào"));
    // The first key replaces the selected "set by code" and the other three add to it: four keys,
    // four notices.
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(area->selectionBeginIndex(), 4);

    // A model edit reaches the widget without echoing a second notice.
    area->userReplaceSelection(QStringLiteral(" 😀"));
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("ciào 😀"));
    // Four from typing and one from the model edit; an echo from the widget would make it six.
    EXPECT_EQ(changes, 5);
}

TEST_F(TextAreaNativeTest, APasteIntoTheEditKeepsWhatTheAreaAccepts)
{
    area->setMaxChars(6);
    rt().advanceFrames(1);
    QPlainTextEdit* edit = area->nativeEditor();
    ASSERT_NE(edit, nullptr);
    // Without the three characters a file cannot hold, "abcdefgh" is left, and the limit of 6 cuts
    // it to "abcdef". The area then has to correct the edit, which had already taken in the raw
    // text.
    edit->insertPlainText(QStringLiteral("ab\u0001\u0008cd\uFFFFefgh"));  // what a paste does
    EXPECT_EQ(area->text(), QStringLiteral("abcdef"));
    EXPECT_TRUE(area->lastEditWasCut());
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("abcdef")) << "the edit shows what the area kept";
    EXPECT_EQ(edit->textCursor().position(), 6);
    EXPECT_EQ(area->selectionEndIndex(), 6);
}

TEST_F(TextAreaNativeTest, TheNativeEditDrawsTheTextInsteadOfTheStage)
{
    area->setText(QStringLiteral("text"));
    // Draws the stage alone into a white image and counts the dark pixels. Child widgets of the
    // host are not part of that drawing, so text shown by the native edit adds nothing.
    auto countInk = [&] {
        QImage img(400, 300, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::white);
        QPainter p(&img);
        platform::Renderer::drawNode(p, *stage, QTransform(), true);
        p.end();
        int ink = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) ink += qGray(img.pixel(x, y)) < 128 ? 1 : 0;
        return ink;
    };
    host.reset();  // no host: the stage draws the text
    rt().advanceFrames(1);
    EXPECT_GT(countInk(), 0);
    host = std::make_unique<platform::HostWindow>(stage);
    host->resize(400, 300);
    rt().advanceFrames(1);
    ASSERT_NE(area->nativeEditor(), nullptr);
    // Any ink here would mean the text is drawn twice, once by the stage and once by the edit
    // above it.
    EXPECT_EQ(countInk(), 0);
}

TEST_F(TextAreaNativeTest, AGoneHostWindowLeavesAWorkingModel)
{
    rt().advanceFrames(1);
    ASSERT_NE(area->nativeEditor(), nullptr);
    host.reset();
    rt().advanceFrames(1);
    // The edit was a child of the window and was destroyed with it, so the area must give null and
    // not a dangling pointer.
    EXPECT_EQ(area->nativeEditor(), nullptr);
    EXPECT_TRUE(area->userReplaceSelection(QStringLiteral("still here")));
    EXPECT_EQ(area->text(), QStringLiteral("still here"));
}

TEST_F(TextAreaNativeTest, FocusIsAskedOfTheNativeEdit)
{
    host->show();
    host->activateWindow();
    // Lets the activation arrive before the focus is asked for.
    QCoreApplication::processEvents();
    const bool took = area->assignFocus();
    QPlainTextEdit* edit = area->nativeEditor();
    ASSERT_NE(edit, nullptr);
    // A platform without an active window may refuse; the answer says which.
    EXPECT_EQ(took, edit->hasFocus());
    // While a native edit exists the area answers with the edit's focus, not with a state of its
    // own.
    EXPECT_EQ(area->hasFocus(), edit->hasFocus());
    // Whether or not it took, the window hands the focus to the edit once active.
    EXPECT_EQ(host->focusWidget(), edit);
}
