// The help's page table: thirty pages, 47 captions as the pages need them,
// each in the catalogue with the same Italian text and an English one, and
// laid out so that every caption stays on its page, clear of the footer's
// reach and of the page's other captions, with its text fitting its card in
// both languages.
#include "QN/Util/MultiLang/ML.h"
#include "TestEnv.h"
#include "harness/GlobalStateReset.h"
#include "views/help/HelpCaption.h"
#include "views/help/HelpPages.h"

#include <QSet>

namespace {

using views::help::pages;

class HelpPagesTest : public FreshEnvTest {
protected:
    void SetUp() override
    {
        FreshEnvTest::SetUp();
        harness::resetMessageCatalogue();
    }
    void TearDown() override
    {
        harness::resetMessageCatalogue();
        FreshEnvTest::TearDown();
    }
    void loadCatalogue(const QString& language)
    {
        harness::resetMessageCatalogue();
        QN::ML::Init(QStringLiteral("vorlani"), language);
        QN::ML::traduciLinguaDiSviluppo = true;  // read the file's Italian too
        rt().advanceFrames(1);
        ASSERT_TRUE(QN::ML::IsXMLLoaded());
    }
};

}  // namespace

TEST_F(HelpPagesTest, ThirtyPagesWithTheirCaptions)
{
    ASSERT_EQ(pages().size(), 30u);
    std::size_t total = 0;
    QSet<int> ids;
    for (std::size_t i = 0; i < pages().size(); ++i) {
        const std::size_t number = i + 1;
        const std::size_t expected = number == 4                                  ? 5
                                     : number == 7 || number == 9 || number == 19 ? 2
                                     : number == 15                               ? 7
                                     : number == 27                               ? 5
                                                                                  : 1;
        EXPECT_EQ(pages()[i].captions.size(), expected) << "page " << number;
        total += pages()[i].captions.size();
        for (const auto& c : pages()[i].captions) {
            EXPECT_FALSE(ids.contains(c.messageId)) << c.messageId;
            ids.insert(c.messageId);
        }
    }
    EXPECT_EQ(total, 47u);
    EXPECT_EQ(views::help::picturePath(0), QStringLiteral("assets/Help/Help01.jpg"));
    EXPECT_EQ(views::help::picturePath(29), QStringLiteral("assets/Help/Help30.jpg"));
    EXPECT_EQ(views::help::pageName(0), QStringLiteral("page01"));
    EXPECT_EQ(views::help::pageName(29), QStringLiteral("page30"));
}

TEST_F(HelpPagesTest, CaptionsStayOnTheirPageClearOfTheFooterAndOfEachOther)
{
    const QRectF page(0, 0, views::help::kPageWidth, views::help::kPageHeight - views::help::kFooterReach);
    for (std::size_t i = 0; i < pages().size(); ++i) {
        const auto& captions = pages()[i].captions;
        for (std::size_t a = 0; a < captions.size(); ++a) {
            EXPECT_TRUE(page.contains(captions[a].box)) << "page " << i + 1 << ", caption " << captions[a].messageId;
            for (std::size_t b = a + 1; b < captions.size(); ++b)
                EXPECT_FALSE(captions[a].box.intersects(captions[b].box))
                    << "page " << i + 1 << ": " << captions[a].messageId << " and " << captions[b].messageId;
        }
    }
}

TEST_F(HelpPagesTest, TheCatalogueHoldsEachCaptionWithTheSameItalianAndInEnglish)
{
    loadCatalogue(QStringLiteral("it"));
    for (const auto& p : pages())
        for (const auto& c : p.captions) EXPECT_EQ(QN::ML::Msg(c.messageId, QString()), c.italian) << c.messageId;
    loadCatalogue(QStringLiteral("en_uk"));
    for (const auto& p : pages())
        for (const auto& c : p.captions) {
            const QString english = QN::ML::Msg(c.messageId, QString());
            EXPECT_FALSE(english.isEmpty()) << c.messageId;
            EXPECT_NE(english, c.italian) << c.messageId;
        }
}

TEST_F(HelpPagesTest, EveryCaptionFitsItsCardInBothLanguages)
{
    for (const QString& language : {QStringLiteral("it"), QStringLiteral("en_uk")}) {
        loadCatalogue(language);
        for (std::size_t i = 0; i < pages().size(); ++i)
            for (const auto& c : pages()[i].captions) {
                const auto caption = views::help::HelpCaption::create(c, views::help::captionText(c));
                EXPECT_TRUE(caption->textFits()) << language.toStdString() << ", page " << i + 1 << ", " << c.messageId;
                EXPECT_GE(caption->field()->format().size, views::help::HelpCaption::kSmallestText);
            }
    }
}

// A caption that sends the user to a control names it as the page's picture
// shows it, in the user's language: the main menu's items (the gallery item
// of a changed scene reads SAVE TO GALLERY), the pickers' buttons, OK; the
// share page names every button of the share menu its picture shows.
TEST_F(HelpPagesTest, CaptionsNameTheControlsAsThePicturesShowThem)
{
    const std::vector<std::pair<int, std::vector<int>>> quoted = {
        {401, {136}}, {402, {210}}, {409, {15}},  {412, {135}}, {415, {137}}, {416, {15}},
        {419, {138}}, {426, {15}},  {434, {165}}, {435, {141}}, {436, {212}}, {446, {15}},
    };
    // The networks of the share menu's cards (its captions end with them).
    const std::vector<int> networks = {62, 170};
    const auto shown = [](int id) {
        return QN::ML::Msg(id, QString()).replace(QLatin1Char('\n'), QLatin1Char(' ')).toUpper();
    };
    for (const QString& language : {QStringLiteral("it"), QStringLiteral("en_uk")}) {
        loadCatalogue(language);
        for (const auto& [caption, controls] : quoted) {
            const QString text = QN::ML::Msg(caption, QString());
            for (const int control : controls)
                EXPECT_TRUE(text.contains(shown(control)))
                    << language.toStdString() << ": caption " << caption << " does not name \""
                    << shown(control).toStdString() << "\"";
        }
        for (const int card : networks) {
            const QString network = shown(card).section(QLatin1Char(' '), -1);
            EXPECT_TRUE(QN::ML::Msg(435, QString()).toUpper().contains(network))
                << language.toStdString() << ": the share page leaves out " << network.toStdString();
        }
    }
}
