/*
 * Checks message lookup and screen translation through ML, first on small fixture catalogues and
 * then on the shipped one. ML is used through static calls, so the fixture resets its catalogue
 * around each test. Init only prepares a load that runs on a later frame, which is why tests
 * advance frames before they look anything up. Tests that count log entries place their LogCapture
 * before the step whose entries they want.
 */
#include "LogCapture.h"
#include "TestEnv.h"
#include "harness/GlobalStateReset.h"

#include "QN/Util/MultiLang/ML.h"

#include <QDomDocument>
#include <QFile>
#include <QSet>

using QN::ML;

namespace {
const QString kFixtureDir = QStringLiteral(VORLANI_TEST_DATA_DIR "/ml");
// Two markers in a row make a blank line and the last one leaves a line feed at the end, so the
// processed text ends in "Ciao" and a line feed.
const QString kDefault108 =
    QStringLiteral("Ti invio questa illustrazione che ho fatto con Vorlani.#RET##RET#Ciao#RET#");
}  // namespace

class MLTest : public FreshEnvTest {
protected:
    // The base environment is set up first here and torn down last below, so both catalogue resets
    // run inside it.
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
    // Loads a fixture catalogue "<app>.QNLang.xml" from tests/data/ml.
    void load(const QString& app, const QString& lingua, const QString& modulo = QString())
    {
        // The directory is set before the load can run, and the one frame lets it run, so a test
        // can look up messages as soon as load() returns. A failed load returns in the same way;
        // tests that need the catalogue assert IsXMLLoaded.
        platform::AppPaths::setAppDir(kFixtureDir);
        ML::Init(app, lingua, modulo);
        rt().advanceFrames(1);
    }
};

TEST_F(MLTest, LoadCompletesOnALaterFrameNeverInsideInit)
{
    platform::AppPaths::setAppDir(kFixtureDir);
    ML::Init(QStringLiteral("sample"), QStringLiteral("en_uk"));
    // File name and language are known as soon as Init returns; only the catalogue has to wait for
    // a frame.
    EXPECT_EQ(ML::fileName(), QStringLiteral("sample.QNLang.xml"));
    EXPECT_EQ(ML::Lingua(), QStringLiteral("en_uk"));
    EXPECT_FALSE(ML::IsXMLLoaded());
    // Before the load, Msg answers with the default after marker processing.
    EXPECT_EQ(ML::Msg(108, QStringLiteral("a#RET#b")), QStringLiteral("a\nb"));
    rt().advanceFrames(1);
    EXPECT_TRUE(ML::IsXMLLoaded());
    EXPECT_TRUE(ML::Msg(108, QStringLiteral("x")).startsWith(QStringLiteral("\nHere is")));
}

TEST_F(MLTest, ItalianAlwaysGivesTheCallSiteDefaultEvenWhereTheFileHasAnItalianText)
{
    load(QStringLiteral("sample"), QStringLiteral("it"));
    ASSERT_TRUE(ML::IsXMLLoaded());
    // The fixture does hold an Italian text for 108, "Testo italiano del file", so this result can
    // only come from the default passed in.
    EXPECT_EQ(ML::Msg(108, kDefault108),
              QStringLiteral("Ti invio questa illustrazione che ho fatto con Vorlani.\n\nCiao\n"));
    EXPECT_EQ(ML::Msg(6, QStringLiteral("Predefinito")), QStringLiteral("Predefinito"));
}

TEST_F(MLTest, EnglishTextReplacesTheDefaultWithEveryReturnAsALineFeed)
{
    load(QStringLiteral("sample"), QStringLiteral("en_uk"));
    // The leading line feed is not in kDefault108, which shows that the text came from the file.
    EXPECT_EQ(ML::Msg(108, kDefault108), QStringLiteral("\nHere is a picture.\n\nCheers\n"));
}

TEST_F(MLTest, MissingIdLanguageOrTextGivesTheProcessedDefault)
{
    load(QStringLiteral("sample"), QStringLiteral("en_uk"));
    // Three ways to have no English text, one result: the caller's default with its markers turned
    // into line feeds, including the one at the very start.
    struct Case {
        int id;
        const char* why;
    } cases[] = {{999, "id absent"}, {5, "en_uk empty"}, {6, "no en_uk element"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ML::Msg(c.id, QStringLiteral("#RET#Riga uno#RET#riga due")), QStringLiteral("\nRiga uno\nriga due"));
    }
}

// Arguments go by number, not by their place in the text: with {1, 2, 3} the default "#P2#/#P1#"
// becomes "2/1" and the 3 is left over. Each argument fills one placeholder, so a second #P1# in
// the same text stays as it is.
TEST_F(MLTest, EachPlaceholderTakesItsArgumentOnce)
{
    load(QStringLiteral("sample"), QStringLiteral("en_uk"));
    EXPECT_EQ(ML::Msg(7, QString(), {QStringLiteral("Tom")}), QStringLiteral("Tom and #P1# again"));
    EXPECT_EQ(ML::Msg(9, QString(), {3, QStringLiteral("7")}), QStringLiteral("Page 3 of 7"));
    // Defaults take arguments too; an argument without a placeholder is ignored.
    EXPECT_EQ(ML::Msg(999, QStringLiteral("#P2#/#P1#"), {1, 2, 3}), QStringLiteral("2/1"));
}

TEST_F(MLTest, AnArgumentWithoutTextGivesTheRawDefaultAndOneExceptionEntry)
{
    load(QStringLiteral("sample"), QStringLiteral("en_uk"));
    LogCapture log;
    // Holds both a placeholder and a return marker, so an equal result proves that neither was
    // processed.
    const QString raw = QStringLiteral("Valore #P1##RET#");
    EXPECT_EQ(ML::Msg(999, raw, {QVariant()}), raw);
    EXPECT_EQ(log.count(QN::QNLog::EXCEPTION), 1);
    // Message 9 exists in English, yet the default comes back: an argument that cannot be made
    // into text overrides a catalogue text that was found. The entry count rises by one for each
    // failing call.
    EXPECT_EQ(ML::Msg(9, raw, {QVariantMap{{QStringLiteral("a"), 1}}}), raw);
    EXPECT_EQ(log.count(QN::QNLog::EXCEPTION), 2);
}

TEST_F(MLTest, TestModePrefixesEveryResultWithAFullStop)
{
    load(QStringLiteral("sample"), QStringLiteral("en_uk"));
    LogCapture log;
    // The three calls below take different paths: a default, a catalogue text, and the raw default
    // after a bad argument. All get the full stop, and the last keeps its markers.
    ML::AbilitaTraduzioneDiTest = true;
    EXPECT_EQ(ML::Msg(999, QStringLiteral("Ciao")), QStringLiteral(".Ciao"));
    EXPECT_EQ(ML::Msg(9, QString(), {1, 2}), QStringLiteral(".Page 1 of 2"));
    EXPECT_EQ(ML::Msg(999, QStringLiteral("#P1##RET#"), {QVariant()}), QStringLiteral(".#P1##RET#"));
}

TEST_F(MLTest, DevelopmentLanguageReadsTheCatalogueOnlyWhenAsked)
{
    load(QStringLiteral("sample"), QStringLiteral("it"));
    // Set after the load and still effective, because the choice is made at each lookup. The same
    // loaded catalogue then serves English without another Init or frame.
    ML::traduciLinguaDiSviluppo = true;
    EXPECT_EQ(ML::Msg(108, kDefault108), QStringLiteral("Testo italiano del file"));
    ML::traduciLinguaDiSviluppo = false;
    ML::setLingua(QStringLiteral("en_uk"));  // a language change applies to later calls
    EXPECT_EQ(ML::Msg(9, QString(), {1, 2}), QStringLiteral("Page 1 of 2"));
}

TEST_F(MLTest, InitWithoutAnApplicationNameLoadsNothing)
{
    LogCapture log;
    platform::AppPaths::setAppDir(kFixtureDir);
    ML::Init(QString(), QStringLiteral("en_uk"));
    // Several frames pass so that a load put off by more than one frame would also show up. An
    // empty name is a quiet case: no file name, no load and no log entry, unlike a file that is
    // missing.
    rt().advanceFrames(3);
    EXPECT_FALSE(ML::IsXMLLoaded());
    EXPECT_TRUE(ML::fileName().isEmpty());
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(MLTest, MissingFileGivesOneErrorEntryAndDefaultsForever)
{
    // Must exist before load(), because the error is logged during the frame that load() advances.
    LogCapture log;
    load(QStringLiteral("absent"), QStringLiteral("en_uk"));
    // The extra frames would bring a second entry if the load were tried again.
    rt().advanceFrames(5);
    EXPECT_TRUE(ML::LoadFailed());
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].level, QN::QNLog::ERRORE);
    EXPECT_TRUE(log.entries[0].message.contains(QStringLiteral("absent.QNLang.xml")));
    // Opens the same missing path to get the system's own error text, so the check holds whatever
    // wording or language the platform uses.
    QFile probe(kFixtureDir + QStringLiteral("/absent.QNLang.xml"));
    probe.open(QIODevice::ReadOnly);
    EXPECT_TRUE(log.entries[0].message.endsWith(probe.errorString())) << log.entries[0].message.toStdString();
    EXPECT_FALSE(ML::IsXMLLoaded());
    // Marker processing does not depend on a catalogue: the return still becomes a line feed after
    // a failed load.
    EXPECT_EQ(ML::Msg(108, QStringLiteral("Ciao#RET#")), QStringLiteral("Ciao\n"));
}

TEST_F(MLTest, MalformedFileGivesOneExceptionEntry)
{
    LogCapture log;
    // The level tells the two failures apart: a file that cannot be opened is logged as ERRORE,
    // one that cannot be parsed as EXCEPTION. LoadFailed is true for both.
    load(QStringLiteral("broken"), QStringLiteral("en_uk"));
    rt().advanceFrames(5);
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].level, QN::QNLog::EXCEPTION);
    EXPECT_TRUE(log.entries[0].message.contains(QStringLiteral(" Stack trace: ")));
    EXPECT_FALSE(ML::IsXMLLoaded());
    EXPECT_TRUE(ML::LoadFailed());
    EXPECT_EQ(ML::Msg(108, QStringLiteral("Ciao")), QStringLiteral("Ciao"));
}

TEST_F(MLTest, ASecondInitReplacesALoadNotYetRun)
{
    LogCapture log;
    platform::AppPaths::setAppDir(kFixtureDir);
    // Had this load run, the missing file would have left an error entry. The empty log below
    // therefore shows that it was dropped, not just overtaken by the second.
    ML::Init(QStringLiteral("absent"), QStringLiteral("en_uk"));
    ML::Init(QStringLiteral("sample"), QStringLiteral("en_uk"));
    rt().advanceFrames(2);
    EXPECT_TRUE(ML::IsXMLLoaded());
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(MLTest, TranslatableValuesNeedACharacterOutsideTheFixedSet)
{
    const QString signs = QStringLiteral("\r\n \t0123456789#{},.;:!\"()/\\\u00B0@\u00E7\u2022~&%'\u00A7|-*+[]\u2013<>");
    // Guards the list itself: a set drops duplicates, so a character typed twice or lost would
    // change the size.
    ASSERT_EQ(QSet<QChar>(signs.begin(), signs.end()).size(), 45);
    EXPECT_FALSE(ML::IsTranslatable(signs));
    for (const QChar c : signs) EXPECT_FALSE(ML::IsTranslatable(QString(c))) << int(c.unicode());
    struct Case {
        QString value;
        bool translatable;
    } cases[] = {
        {QString(), false},           {QStringLiteral("  12:30  "), false}, {QStringLiteral("#P1#"), true},
        {QStringLiteral("Ok"), true}, {QStringLiteral("- 3 -"), false},     {QStringLiteral("\u00C7"), true},
        {QStringLiteral("="), true},
    };
    for (const auto& c : cases) EXPECT_EQ(ML::IsTranslatable(c.value), c.translatable) << c.value.toStdString();
}

namespace {
// Even with empty props the element has a property map; only the reset() used for noMap takes it
// away.
QN::LayoutElement control(const QString& id, QVariantMap props)
{
    QN::LayoutElement e;
    e.id = id;
    e.type = QStringLiteral("Button");
    e.properties = std::move(props);
    return e;
}

// A screen: a panel with a button, a multi-line help text, a clock label,
// a data grid (a data-grid column and a column group) and a group without
// a property map.
QN::LayoutElement sampleScreen()
{
    QN::LayoutElement screen;
    QN::LayoutElement panel = control(QStringLiteral("panel"), {});
    panel.children.push_back(
        control(QStringLiteral("btOk"), {{QStringLiteral("label"), QStringLiteral("Conferma")},
                                         {QStringLiteral("toolTip"), QStringLiteral("Conferma la scelta")},
                                         {QStringLiteral("width"), QStringLiteral("Largo")}}));
    QN::LayoutElement help =
        control(QStringLiteral("txtHelp"), {{QStringLiteral("text"), QStringLiteral("Riga#RET#riga")}});
    help.plainMultiLineText = true;
    panel.children.push_back(help);
    panel.children.push_back(control(QStringLiteral("lbClock"), {{QStringLiteral("text"), QStringLiteral("12:30")}}));
    QN::LayoutElement grid = control(QStringLiteral("grid"), {});
    QN::LayoutElement column = control(QStringLiteral("colName"), {{QStringLiteral("label"), QStringLiteral("Nome")}});
    // This kind is what keeps the column's label out of translation. The group next to it in
    // gridColumns keeps the default kind and is translated.
    column.kind = QN::LayoutElement::Kind::DataGridColumn;
    grid.gridColumns.push_back(column);
    grid.gridColumns.push_back(
        control(QStringLiteral("grpInner"), {{QStringLiteral("title"), QStringLiteral("Gruppo")}}));
    panel.children.push_back(grid);
    QN::LayoutElement noMap = control(QStringLiteral("noMap"), {});
    noMap.properties.reset();
    // Placed below the element without a map to show that the walk goes on into its children.
    noMap.children.push_back(
        control(QStringLiteral("lbDeep"), {{QStringLiteral("label"), QStringLiteral("Profondo")}}));
    panel.children.push_back(noMap);
    screen.children.push_back(panel);
    return screen;
}

// Only for elements that have a property map, so not for noMap. A name that is not in the map
// gives an empty text.
QString prop(const QN::LayoutElement& e, const char* name)
{
    return e.properties->value(QString::fromLatin1(name)).toString();
}
}  // namespace

TEST_F(MLTest, TraduciTranslatesDeclaredTextsDepthFirst)
{
    load(QStringLiteral("sample"), QStringLiteral("en_uk"), QStringLiteral("Editor"));
    // Created after load(), so the entry count covers Traduci alone.
    LogCapture log;
    QN::LayoutElement screen = sampleScreen();
    ML::Traduci(screen, QStringLiteral("main.panel"));
    const auto& panel = screen.children[0];
    EXPECT_EQ(prop(panel.children[0], "label"), QStringLiteral("Confirm"));
    EXPECT_EQ(prop(panel.children[0], "toolTip"), QStringLiteral("Confirm the choice"));
    EXPECT_EQ(prop(panel.children[0], "width"), QStringLiteral("Largo"));  // not a text property
    EXPECT_EQ(prop(panel.children[1], "text"), QStringLiteral("First line\nSecond line"));
    EXPECT_EQ(prop(panel.children[2], "text"), QStringLiteral("12:30"));                 // not translatable
    EXPECT_EQ(prop(panel.children[3].gridColumns[0], "label"), QStringLiteral("Nome"));  // data-grid column skipped
    EXPECT_EQ(prop(panel.children[3].gridColumns[1], "title"), QStringLiteral("Inner group"));
    // The parent is the element that gets reported, yet its child is translated.
    EXPECT_EQ(prop(panel.children[4].children[0], "label"), QStringLiteral("Deep label"));
    // Only the element without a property map is reported.
    EXPECT_EQ(log.entries.size(), 1u);
    // The size check above lets the test go on when it fails; this one stops it before entries[0]
    // is read from an empty list.
    ASSERT_FALSE(log.entries.empty());
    EXPECT_TRUE(log.entries[0].message.contains(QStringLiteral("noMap")));
}

TEST_F(MLTest, TraduciInTheDevelopmentLanguageOnlyTurnsReturnsIntoLineFeeds)
{
    load(QStringLiteral("sample"), QStringLiteral("it"), QStringLiteral("Editor"));
    QN::LayoutElement screen = sampleScreen();
    ML::Traduci(screen, QStringLiteral("main.panel"));
    EXPECT_EQ(prop(screen.children[0].children[0], "label"), QStringLiteral("Conferma"));
    // The catalogue has an English text for this control, but in Italian the screen keeps its own
    // words and only the marker changes.
    EXPECT_EQ(prop(screen.children[0].children[1], "text"), QStringLiteral("Riga\nriga"));
}

TEST_F(MLTest, TraduciWithoutACatalogueChangesNothing)
{
    // There is no load() before this, so even the return marker stays. In the test above it is
    // converted, because there a catalogue is loaded.
    QN::LayoutElement screen = sampleScreen();
    ML::Traduci(screen, QStringLiteral("main.panel"));
    EXPECT_EQ(prop(screen.children[0].children[1], "text"), QStringLiteral("Riga#RET#riga"));
}

TEST_F(MLTest, TraduciDirettoGivesOneRawTextOrNothing)
{
    // Asked before any load, so the answer is empty although the fixture has this text.
    EXPECT_TRUE(ML::TraduciDiretto(QStringLiteral("main.panel.btOk"), QStringLiteral("label")).isEmpty());
    load(QStringLiteral("sample"), QStringLiteral("en_uk"), QStringLiteral("Editor"));
    EXPECT_EQ(ML::TraduciDiretto(QStringLiteral("main.panel.btOk"), QStringLiteral("label")),
              QStringLiteral("Confirm"));
    EXPECT_EQ(ML::TraduciDiretto(QStringLiteral("main.panel.txtHelp"), QStringLiteral("text")),
              QStringLiteral("First line#RET#Second line"));
    EXPECT_TRUE(ML::TraduciDiretto(QStringLiteral("main.panel.btNone"), QStringLiteral("label")).isEmpty());
    // An empty part in the path finds nothing; it is not skipped to reach btOk.
    EXPECT_TRUE(ML::TraduciDiretto(QStringLiteral("main..btOk"), QStringLiteral("label")).isEmpty());
    // In the development language the answer is empty too, even for a text that was found a moment
    // ago in English.
    ML::setLingua(QStringLiteral("it"));
    EXPECT_TRUE(ML::TraduciDiretto(QStringLiteral("main.panel.btOk"), QStringLiteral("label")).isEmpty());
}

// The catalogue the app ships.
class ShippedCatalogueTest : public MLTest {};

TEST_F(ShippedCatalogueTest, EveryMessageHasEnglishAndItalian)
{
    // No fixture directory is set here or in the tests below, so the file comes from the app
    // directory that the environment provides.
    QFile file(platform::AppPaths::inAppDir(QStringLiteral("vorlani.QNLang.xml")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(&file));
    const QDomElement root = doc.documentElement();
    EXPECT_EQ(root.tagName(), QStringLiteral("translation_file"));
    EXPECT_EQ(root.attribute(QStringLiteral("project")), QStringLiteral("vorlani"));
    EXPECT_EQ(root.attribute(QStringLiteral("xml:space")), QStringLiteral("preserve"));
    QSet<int> ids;
    for (QDomElement m = root.firstChildElement(QStringLiteral("messages")).firstChildElement(); !m.isNull();
         m = m.nextSiblingElement()) {
        SCOPED_TRACE(m.tagName().toStdString());
        ASSERT_TRUE(m.tagName().startsWith(QStringLiteral("ID")));
        bool ok = false;
        // mid(2) drops the "ID". Building the tag again from the number catches other spellings:
        // "ID007" is read as 7 and comes back as "ID7", which differs from the tag.
        const int id = m.tagName().mid(2).toInt(&ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(QStringLiteral("ID") + QString::number(id), m.tagName());  // no leading zeros
        EXPECT_FALSE(ids.contains(id));
        ids.insert(id);
        EXPECT_FALSE(m.firstChildElement(QStringLiteral("en_uk")).text().trimmed().isEmpty());
        EXPECT_FALSE(m.firstChildElement(QStringLiteral("it")).text().trimmed().isEmpty());
    }
    // Also catches a missing or empty messages element, for which the loop runs zero times and
    // checks nothing.
    EXPECT_GE(ids.size(), 48);
}

TEST_F(ShippedCatalogueTest, EnglishRunShowsEnglishTexts)
{
    ML::Init(QStringLiteral("vorlani"), QStringLiteral("en_uk"));
    rt().advanceFrames(1);
    ASSERT_TRUE(ML::IsXMLLoaded());
    EXPECT_EQ(ML::Msg(108, kDefault108), QStringLiteral("Here's a picture I made with Vorlani.\n\nCheers\n"));
    struct Case {
        int id;
        const char* italian;
        const char* english;
    } cases[] = {
        {15, "Ok", "OK"},
        {52, "Si", "Yes"},
        {51, "No", "No"},
        {53, "Inserisci le tue parole qui...", "Type your words here..."},
        {54, "Funzione non supportata.", "Sorry, this feature isn't supported."},
        {121, "Salvare le modifiche alla vignetta?", "Save your changes to this cartoon?"},
        {122, "Duplica", "Duplicate"},
        {140, "Galleria", "Gallery"},
        {151, "Testo", "Text"},
    };
    // The Italian text is passed as the default, so a message without English would come back in
    // Italian and fail. Only 51 cannot show this, since "No" is the same in both languages.
    for (const auto& c : cases)
        EXPECT_EQ(ML::Msg(c.id, QString::fromUtf8(c.italian)), QString::fromUtf8(c.english)) << c.id;
}

TEST_F(ShippedCatalogueTest, ItalianTextsInTheFileMatchTheCallSiteDefaults)
{
    ML::Init(QStringLiteral("vorlani"), QStringLiteral("it"));
    ML::traduciLinguaDiSviluppo = true;
    rt().advanceFrames(1);
    // With an empty default, the text can only come from the file. It must equal what kDefault108
    // gives after marker processing, so a change to one has to be made in the other.
    EXPECT_EQ(ML::Msg(108, QString()),
              QStringLiteral("Ti invio questa illustrazione che ho fatto con Vorlani.\n\nCiao\n"));
    EXPECT_EQ(ML::Msg(55, QString()), QStringLiteral("Per creare un nuovo sfondo \u00E8 necessaria una foto."));
    EXPECT_EQ(ML::Msg(57, QString()), QStringLiteral("Confermi la cancellazione dell'oggetto selezionato?"));
}
