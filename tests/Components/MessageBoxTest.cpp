/*
 * Checks the message box from Show to its answer: which buttons and icon it gets, how a click or
 * the back key closes it, and when it counts as active. The fixture starts a mouse stage, and its
 * helpers open a box over the view, click a button by index and read the captions on display.
 * Answers are gathered in one list that the box callbacks fill, so a test sees both their values
 * and how often they came. Creation completes a frame after Show, and tests about the time before
 * that call MessageBox::Show themselves, not the helper.
 */
#include "Components/MessageBox.h"
#include "harness/GlobalStateReset.h"

#include "../Code/GestureTestEnv.h"
#include "Code/TastoManager.h"
#include "Components/MessageBoxPanel.h"
#include "QN/Util/MultiLang/ML.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/display/Renderer.h"
#include "platform/text/TextField.h"

#include <QImage>

using Components::MessageBox;
using Source = platform::InputInjector::Source;

class MessageBoxTest : public GestureTestEnv {
protected:
    void SetUp() override
    {
        GestureTestEnv::SetUp();
        startOnStage(Source::Mouse);
    }

    // Opens a box whose answer goes into answers, then runs one frame so that its creation
    // completes and it is counted. A default button is passed on every call, even when the test
    // names none.
    std::shared_ptr<MessageBox> show(const QString& kind = MessageBox::TIPO_INFO,
                                     const QString& set = MessageBox::TIPO_BOTT_OK, int defaultButton = 1,
                                     const QStringList& labels = {})
    {
        auto box = MessageBox::Show(
            *view, QStringLiteral("Testo"), [this](int a) { answers.push_back(a); }, kind, set, defaultButton, labels);
        rt().advanceFrames(1);
        return box;
    }

    // Clicks the centre of a shown button.
    void click(const std::shared_ptr<MessageBox>& box, int index)
    {
        // The index starts at 0 while answers start at 1, so clicking index 1 answers 2. The
        // button must be visible and on the stage, or the tap would land on something else.
        auto b = box->button(index);
        ASSERT_TRUE(b && b->visible() && b->stage());
        const QPointF centre = b->getRect(nullptr).center();
        injector->tap(centre);
    }

    // Reads the captions from the displayed text fields, left out for hidden buttons, so it shows
    // what the user would see and not what was asked for.
    static QStringList shownCaptions(const MessageBox& box)
    {
        QStringList out;
        for (int i = 0; i < 3; ++i) {
            auto b = box.button(i);
            if (!b || !b->visible()) continue;
            // A button drawn from a clip may hold its caption at any depth. A plain button, used
            // when the clips cannot be loaded, has it directly inside its first child.
            auto clip = std::dynamic_pointer_cast<platform::Clip>(b->bottone());
            auto face = clip ? clip->findDescendant(QStringLiteral("titolo"))
                             : std::dynamic_pointer_cast<platform::DisplayContainer>(b->getChildAt(0))
                                   ->getChildByName(QStringLiteral("titolo"));
            out << std::dynamic_pointer_cast<platform::TextField>(face)->text();
        }
        return out;
    }

    std::vector<int> answers;
};

TEST_F(MessageBoxTest, TheBackKeyAnswersTheDefaultButton)
{
    struct Case {
        QString kind, set;
        int defaultButton, answer;
    };
    const Case cases[] = {
        {MessageBox::TIPO_DELETE, MessageBox::TIPO_BOTT_YESNO, 2, 2},  // the delete question: "No"
        {MessageBox::TIPO_INFO, MessageBox::TIPO_BOTT_OK, 1, 1},
        {MessageBox::TIPO_QUESTION, MessageBox::TIPO_BOTT_OKCANCEL, 1, 1},
    };
    int ownerHeard = 0;
    // The view listens before any box exists, yet an open box must still get the key first and
    // keep it.
    view->addEventListener(platform::BackKeyEvent::BACK_KEY, [&](platform::Event&) { ++ownerHeard; });
    for (const Case& c : cases) {
        answers.clear();
        auto box = show(c.kind, c.set, c.defaultButton);
        EXPECT_TRUE(injector->backKey());  // the screen neither leaves nor quits
        EXPECT_EQ(answers, std::vector<int>{c.answer});
        EXPECT_TRUE(box->isClosed());
        EXPECT_EQ(box->parent(), nullptr);
    }
    EXPECT_EQ(ownerHeard, 0);  // no later back-key listener ran

    // backKey reports whether the key was taken: true above, while a box was open, and false here,
    // where the view's listener hears it for the first time.
    EXPECT_FALSE(injector->backKey());  // with no box open the screen handles it as usual
    EXPECT_EQ(ownerHeard, 1);
}

TEST_F(MessageBoxTest, AShowWithoutDefaultButtonAnswersTheBackKeyWith1)
{
    // Calls Show directly because the helper would pass a default button and so hide the one Show
    // uses by itself. No frame has run either: the box takes the back key at once.
    auto box = MessageBox::Show(
        *view, QStringLiteral("?"), [this](int a) { answers.push_back(a); }, MessageBox::TIPO_QUESTION,
        MessageBox::TIPO_BOTT_YESNO);
    injector->backKey();
    EXPECT_EQ(answers, std::vector<int>{1});
}

TEST_F(MessageBoxTest, ThreeLabelsGiveThreeButtonsAnswering1To3)
{
    const QStringList labels{QStringLiteral("Si"), QStringLiteral("No"), QStringLiteral("Duplica")};
    // Each click closes its box, so each button gets a new one. The three labels override the two
    // buttons of the yes/no set, and the last, index 2, answers 3.
    for (int i = 0; i < 3; ++i) {
        auto box = show(MessageBox::TIPO_QUESTION, MessageBox::TIPO_BOTT_YESNO, 1, labels);
        EXPECT_EQ(shownCaptions(*box), (QStringList{"SI", "NO", "DUPLICA"}));
        click(box, i);
        EXPECT_TRUE(box->isClosed());
    }
    EXPECT_EQ(answers, (std::vector<int>{1, 2, 3}));
}

TEST_F(MessageBoxTest, ButtonSetsAndLabelsDecideTheButtons)
{
    using QN::ML;
    const QString ok = ML::Msg(15, "Ok").toUpper(), cancel = ML::Msg(14, "Annulla").toUpper();
    const QString yes = ML::Msg(52, "Si").toUpper(), no = ML::Msg(51, "No").toUpper();
    struct Case {
        QString set;
        QStringList labels, shown;
    };
    // Labels replace the whole set: one label with the yes/no set gives one button, not a label
    // beside a default. An unknown set falls back to the single Ok button and is logged.
    const Case cases[] = {
        {MessageBox::TIPO_BOTT_OK, {}, {ok}},
        {MessageBox::TIPO_BOTT_OKCANCEL, {}, {ok, cancel}},
        {MessageBox::TIPO_BOTT_YESNO, {}, {yes, no}},
        {MessageBox::TIPO_BOTT_YESNO, {QStringLiteral("Va bene")}, {QStringLiteral("VA BENE")}},
        {QStringLiteral("ALTRO"), {}, {ok}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set.toStdString());
        auto box = show(MessageBox::TIPO_INFO, c.set, 1, c.labels);
        EXPECT_EQ(shownCaptions(*box), c.shown);
        // Closed without the callback, so that no box is left over the view for the next case.
        box->Close(1, false);
    }
    EXPECT_EQ(logCount(QStringLiteral("unknown button set \"ALTRO\"")), 1);
}

TEST_F(MessageBoxTest, HiddenButtonsTakeNoRoom)
{
    // Both boxes are open and the second covers the first. That does no harm here, because only
    // positions are read and nothing is clicked.
    auto one = show(MessageBox::TIPO_INFO, MessageBox::TIPO_BOTT_OK);
    auto two = show(MessageBox::TIPO_INFO, MessageBox::TIPO_BOTT_YESNO);
    // A lone button sits in the middle of the row; a pair sits either side of it.
    const double rowMiddle = one->button(0)->parent()->getRect(nullptr).center().x();
    EXPECT_NEAR(one->button(0)->getRect(nullptr).center().x(), rowMiddle, 1e-6);
    EXPECT_LT(two->button(0)->getRect(nullptr).right(), rowMiddle);
    EXPECT_GT(two->button(1)->getRect(nullptr).left(), rowMiddle);
    // The third button exists but is hidden; if it still took room, the pair would not lie on
    // either side of the middle.
    EXPECT_FALSE(two->button(2)->visible());
}

TEST_F(MessageBoxTest, ASecondCloseDoesNothingAndTheCallbackRunsOnce)
{
    auto box = show();
    click(box, 0);
    // The click has already answered 1. This late 2 must not reach the callback, nor lower the
    // count a second time.
    box->Close(2);
    EXPECT_FALSE(injector->backKey());  // a closed box no longer takes the back key
    EXPECT_EQ(answers, std::vector<int>{1});
    EXPECT_EQ(MessageBox::istanzeAttive(), 0);
}

TEST_F(MessageBoxTest, CloseWithoutCallbackRemovesTheBoxSilently)
{
    auto box = show();
    // The false holds the callback back, so the 3 goes nowhere, but the box is still removed and
    // counted off.
    box->Close(3, false);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(box->parent(), nullptr);
    EXPECT_EQ(MessageBox::istanzeAttive(), 0);
}

TEST_F(MessageBoxTest, TheBoxCountsOnceItsCreationHasCompleted)
{
    auto box = MessageBox::Show(*view, QStringLiteral("Ciao"));
    EXPECT_EQ(MessageBox::istanzeAttive(), 0);  // not within Show
    // The box is already the topmost child of its owner, although it is not counted yet.
    EXPECT_EQ(view->getChildAt(view->numChildren() - 1), box);
    rt().advanceFrames(1);
    EXPECT_EQ(MessageBox::istanzeAttive(), 1);
    EXPECT_TRUE(box->isCounted());
    box->Close();
    EXPECT_EQ(MessageBox::istanzeAttive(), 0);
}

TEST_F(MessageBoxTest, ABoxClosedBeforeItsCreationCompletedIsNeverCounted)
{
    auto box = MessageBox::Show(*view, QStringLiteral("Ciao"));
    // The box is gone before its first frame. The frames after it give the pending completion a
    // chance to run, and it must not count a closed box.
    injector->backKey();
    rt().advanceFrames(3);
    EXPECT_EQ(MessageBox::istanzeAttive(), 0);
}

TEST_F(MessageBoxTest, TheCountFallsBeforeTheCallbackSoItMayShowTheNextBox)
{
    std::shared_ptr<MessageBox> next;
    // Starts at -1, a value the count does not take, so the 0 expected below also proves that the
    // callback ran.
    int countInCallback = -1;
    auto box = MessageBox::Show(*view, QStringLiteral("Primo"), [&](int) {
        countInCallback = MessageBox::istanzeAttive();
        // Opening a box from inside the callback must not upset the count: it reads 0 here, and 1
        // once the second box has had its frame.
        next = MessageBox::Show(*view, QStringLiteral("Secondo"));
    });
    rt().advanceFrames(1);
    click(box, 0);
    EXPECT_EQ(countInCallback, 0);
    ASSERT_TRUE(next);
    rt().advanceFrames(1);
    EXPECT_EQ(MessageBox::istanzeAttive(), 1);
    next->Close();
}

TEST_F(MessageBoxTest, ABoxDestroyedWithItsOwnerStopsCounting)
{
    // The returned pointer is dropped on purpose: a test holding it would keep the box alive after
    // its owner.
    MessageBox::Show(*view, QStringLiteral("Ciao"));
    rt().advanceFrames(1);
    ASSERT_EQ(MessageBox::istanzeAttive(), 1);
    // The stage holds the view too, so it must let go before the reset below can destroy the view
    // and the box with it.
    stage->removeChild(view.get());
    view.reset();
    EXPECT_EQ(MessageBox::istanzeAttive(), 0);
}

TEST_F(MessageBoxTest, TheBoxCoversItsOwnerAndTakesEveryPress)
{
    auto control = platform::DisplayContainer::create();
    control->graphics().beginFill(0x00ff00);
    control->graphics().drawRect(0, 0, 200, 200);
    view->addChild(control);
    int pressed = 0;
    control->addEventListener(platform::PointerEvent::MOUSE_DOWN, [&](platform::Event&) { ++pressed; });
    auto box = show();
    const QRectF area = box->getRect(view.get());
    EXPECT_EQ(area, QRectF(0, 0, Code::Core::ScreenWidth(), Code::Core::ScreenHeight()));
    // The point lies inside the 200 x 200 control, which hears nothing while the box covers it.
    // The same tap after Close reaches it, which shows that the box was what stopped the first.
    injector->tap({100, 100});
    EXPECT_EQ(pressed, 0);
    box->Close();
    injector->tap({100, 100});
    EXPECT_EQ(pressed, 1);
}

TEST_F(MessageBoxTest, TheKindPicksTheIcon)
{
    struct Case {
        QString kind, icon;
    };
    // An unknown kind gives an empty icon name and no icon clip, and the box still opens.
    const Case cases[] = {{MessageBox::TIPO_INFO, "iconInfo"},     {MessageBox::TIPO_QUESTION, "iconPuntoDomanda"},
                          {MessageBox::TIPO_DELETE, "iconDelete"}, {MessageBox::TIPO_WARNING, "iconWarning"},
                          {MessageBox::TIPO_VISTO, "iconVisto"},   {QStringLiteral("ALTRO"), ""}};
    for (const Case& c : cases) {
        auto box = show(c.kind);
        EXPECT_EQ(box->icona(), c.icon);
        auto panel = std::dynamic_pointer_cast<Components::MessageBoxPanel>(box->getChildAt(0));
        ASSERT_TRUE(panel);
        auto icon = std::dynamic_pointer_cast<platform::Clip>(panel->iconNode());
        // With no icon clip the left side is a null string, which Qt treats as equal to the empty
        // name in the table.
        EXPECT_EQ(icon ? icon->className() : QString(), c.icon);
        box->Close(1, false);
    }
}

TEST_F(MessageBoxTest, ATouchThatEndsRightAfterShowStillReachesTheRecognisers)
{
    // A touch stage this time.
    view.reset();
    // SetUp has already started a mouse stage, so the view, the core and the run state are cleared
    // before a second start.
    core.reset();
    harness::resetCoreRunState();
    startOnStage(Source::Touch);
    auto gm = makeRecogniser();
    GestureRecorder rec(*gm);
    // The finger goes down before the box opens and comes up after it. Without the matching up,
    // the recogniser would be left with a touch that never ends.
    injector->fingerDown(1, {100, 100});
    auto box = MessageBox::Show(*view, QStringLiteral("Ciao"));
    injector->fingerUp(1, {100, 100});
    EXPECT_EQ(rec.types(), (QStringList{"touchDown", "touchUP", "tap"}));
    rt().advanceFrames(1);
    injector->tap({100, 100});
    // Still the three entries of the first touch: once the frame has completed the box, a whole
    // tap adds none.
    EXPECT_EQ(rec.entries.size(), 3u);  // now the box silences them
    box->Close();
}

TEST_F(MessageBoxTest, MissingClipsGiveAPlainBoxThatStillAnswers)
{
    platform::ClipLibrary::instance().setClipsDir(tempPath(QStringLiteral("noclips")));
    // Clips loaded by earlier tests would otherwise still be served from the cache, and nothing
    // would be missing.
    platform::ClipLibrary::instance().clearCache();
    auto box = show(MessageBox::TIPO_WARNING, MessageBox::TIPO_BOTT_YESNO);
    // Restored as soon as the box is built, because the library is shared by the whole process and
    // later tests need their clips.
    platform::ClipLibrary::instance().setClipsDir(QString());
    platform::ClipLibrary::instance().clearCache();

    EXPECT_GE(logCount(QStringLiteral("MessageBoxPanel")), 1);
    EXPECT_GE(logCount(QStringLiteral("iconWarning")), 1);
    EXPECT_EQ(shownCaptions(*box), (QStringList{QN::ML::Msg(52, "Si").toUpper(), QN::ML::Msg(51, "No").toUpper()}));
    const QImage img = platform::Renderer::snapshot(*box);
    EXPECT_FALSE(img.isNull());
    click(box, 1);
    EXPECT_EQ(answers, std::vector<int>{2});
}

TEST_F(MessageBoxTest, ALongTextIsMadeSmallerToFitItsField)
{
    QString text;
    // Sixty words of seven characters, the space included, make 420 characters.
    for (int i = 0; i < 60; ++i) text += QStringLiteral("parola ");
    auto box = MessageBox::Show(*view, text);
    auto panel = std::dynamic_pointer_cast<Components::MessageBoxPanel>(box->getChildAt(0));
    const auto& field = panel->textField();
    // The box keeps the whole text: it fits by a smaller font, not by cutting. No frame has run,
    // so the fitting is done within Show.
    EXPECT_EQ(box->Titolo(), text);
    EXPECT_LT(field->format().size, 30);
    EXPECT_LE(field->textHeight(), field->fieldHeight());
    box->Close(1, false);
}
