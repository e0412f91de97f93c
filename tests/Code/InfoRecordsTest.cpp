/*
 * Checks how the catalogue's records write themselves into an ordered attribute list and read
 * themselves back from such a list or from a DOM element. A round trip fills one record, saves it,
 * loads the result into a second record and compares the two. Other tests load hand-made
 * attributes to fix the rules for absent, malformed and unusual values. Tests that expect a log
 * line route QNLog into a local string list and count its entries. That sink outlives the test
 * body, so it is cleared before the list it refers to goes out of scope.
 */
#include "Code/InfoBackground.h"
#include "Code/InfoOggetto.h"
#include "Code/InfoPuppet.h"
#include "Code/InfoScena.h"
#include "QN/Util/QNLog.h"

#include <gtest/gtest.h>
#include <QDomDocument>
#include <cmath>

using namespace Code;

namespace {
// "name=value" joined by blanks, in order: the attribute string as printed.
QString attributeString(const AttributeList& attrs)
{
    // Values go in unescaped and nothing is sorted, so a comparison with this string checks the
    // order and the exact text of the attributes together.
    QStringList parts;
    for (const auto& [name, value] : attrs.entries()) parts << name + QStringLiteral("=\"") + value + QLatin1Char('"');
    return parts.join(QLatin1Char(' '));
}

// The returned element is a handle into the tree of doc, so the caller supplies the document and
// keeps it for as long as it uses the element. Malformed XML only records a failure here; the test
// then goes on with whatever root the document has.
QDomElement parse(const QString& xml, QDomDocument& doc)
{
    // Depending on the Qt release, setContent returns a bool or a result object that converts to
    // bool only explicitly. Holding it in auto and casting it below compiles with both.
    const auto ok = doc.setContent(xml);
    EXPECT_TRUE(static_cast<bool>(ok)) << xml.toStdString();
    return doc.documentElement();
}

// Records are event sources, never copied: the catalogue hands out its own.
void makeBuiltInPuppet(InfoPuppet& p)
{
    p.nome = QStringLiteral("panda");
    p.categoria = QStringLiteral("Vari");
    p.fileMiniatura = QStringLiteral("assets/puppets/panda_icon.png");
    p.className = QStringLiteral("puppet_panda");
    // The position is not among the saved attributes; a later test relies on this 7 to show that
    // loading leaves it alone.
    p.ordine = 7;
}
}  // namespace

// Saving into an empty list appends the attributes in the order the record writes them, with nome
// ahead of categoria although the test sets them the other way round.
TEST(InfoOggetto, WritesItsFourFieldsInOrder)
{
    InfoOggetto o;
    o.categoria = QStringLiteral("Effetti");
    o.nome = QStringLiteral("stella");
    o.file = QStringLiteral("assets/objects/Effetti/o_stella.svg");
    o.fileMiniatura = QStringLiteral("assets/objects/Effetti/stella_icon.png");
    AttributeList attrs;
    o.SaveToXML(attrs);
    EXPECT_EQ(attributeString(attrs),
              QStringLiteral("nome=\"stella\" categoria=\"Effetti\" file=\"assets/objects/Effetti/o_stella.svg\" "
                             "fileMiniatura=\"assets/objects/Effetti/stella_icon.png\""));
    InfoOggetto back;
    back.LoadFromXML(attrs);
    EXPECT_EQ(back.nome, o.nome);
    EXPECT_EQ(back.categoria, o.categoria);
    EXPECT_EQ(back.file, o.file);
    EXPECT_EQ(back.fileMiniatura, o.fileMiniatura);
    // An empty list still counts as input: each absent text reads as empty and overwrites what the
    // previous load put there. A null element behaves differently and leaves the record untouched.
    back.LoadFromXML(AttributeList{});
    EXPECT_TRUE(back.nome.isEmpty() && back.file.isEmpty());
}

// The fields the helper does not set show their defaults: both scales are 1, the shifts and
// positions 0. Whole numbers are written without a decimal point. The three placement values are
// written even though testaBtSetPosition is false.
TEST(InfoPuppet, ABuiltInPuppetWritesTheSampleSceneForm)
{
    InfoPuppet p;
    makeBuiltInPuppet(p);
    AttributeList attrs;
    p.SaveToXML(attrs);
    EXPECT_EQ(attributeString(attrs),
              QStringLiteral("custom=\"false\" guid=\"\" time=\"0\" nome=\"panda\" categoria=\"Vari\" "
                             "fileMiniatura=\"assets/puppets/panda_icon.png\" className=\"puppet_panda\" "
                             "TestaFile=\"\" testaShiftX=\"0\" testaShiftY=\"0\" testaScale=\"1\" "
                             "testaBtSetPosition=\"false\" testaBtPosX=\"0\" testaBtPosY=\"0\" testaBtScale=\"1\""));
}

// An optional name that was never set is saved as the text "null", and reading does not turn it
// back into an unset value. After one round trip the field therefore holds a four-letter string,
// and code that tests for an unset name will not find one.
TEST(InfoPuppet, ACustomPuppetWritesNullForItsUnsetNamesAndReadsThemBack)
{
    InfoPuppet p;
    p.setCustom(true);
    p.guid = QStringLiteral("3CCAAFD0-6B39-B6B1-EF0E-C80C0207301D");
    // A millisecond time of 13 digits is far below 2^53, so a double holds it exactly. It must
    // also be written with all its digits and no exponent, which the check on "time" below makes
    // sure of.
    p.time = 1321912307848;
    p.className = QStringLiteral("puppet_clown");
    p.fileMiniatura = p.guid + QStringLiteral("_icon.png");
    p.TestaFile = p.guid + QStringLiteral("_head.png");
    AttributeList attrs;
    p.SaveToXML(attrs);
    EXPECT_EQ(attrs.value(QStringLiteral("nome")), QStringLiteral("null"));
    EXPECT_EQ(attrs.value(QStringLiteral("categoria")), QStringLiteral("null"));
    EXPECT_EQ(attrs.value(QStringLiteral("time")), QStringLiteral("1321912307848"));

    InfoPuppet back;
    back.LoadFromXML(attrs);
    EXPECT_TRUE(back.custom());
    EXPECT_EQ(back.nome, QStringLiteral("null"));
    EXPECT_EQ(back.categoria, QStringLiteral("null"));
    EXPECT_EQ(back.className, QStringLiteral("puppet_clown"));
    EXPECT_EQ(back.time, 1321912307848.0);
    EXPECT_EQ(back.TestaFile, p.TestaFile);
}

// The values are chosen to need every digit a double has: 0.1 + 0.2 is 0.30000000000000004, and a
// third has no finite decimal form. The comparisons are exact on purpose, since a writer that
// rounded to fewer digits would shift a face a little with each save.
TEST(InfoPuppet, EverySavedRealReadsBackExactly)
{
    InfoPuppet p;
    makeBuiltInPuppet(p);
    p.time = 1767225600123.0;
    p.testaShiftX = 0.1 + 0.2;
    p.testaShiftY = -84.85;
    p.testaScale = 1.0 / 3.0;
    p.testaBtSetPosition = true;
    p.testaBtPosX = 1e-7;
    p.testaBtPosY = -1.5000000000000002;
    p.testaBtScale = 55.00000000000001;
    AttributeList attrs;
    p.SaveToXML(attrs);
    // A small number uses exponent form, and the exponent has no padding zero: "1e-7", not
    // "1e-07".
    EXPECT_EQ(attrs.value(QStringLiteral("testaBtPosX")), QStringLiteral("1e-7"));
    InfoPuppet back;
    back.LoadFromXML(attrs);
    EXPECT_EQ(back.time, p.time);
    EXPECT_EQ(back.testaShiftX, p.testaShiftX);
    EXPECT_EQ(back.testaShiftY, p.testaShiftY);
    EXPECT_EQ(back.testaScale, p.testaScale);
    EXPECT_TRUE(back.testaBtSetPosition);
    EXPECT_EQ(back.testaBtPosX, p.testaBtPosX);
    EXPECT_EQ(back.testaBtPosY, p.testaBtPosY);
    EXPECT_EQ(back.testaBtScale, p.testaBtScale);
}

// testaBtSetPosition acts as the switch for the whole placement group. Without that attribute none
// of the four fields is touched; with it, all are read and an absent one becomes 0.
TEST(InfoPuppet, FacePlacementIsReadOnlyWhenTheElementHasIt)
{
    QDomDocument doc;
    // An older file: no testaBtSetPosition, so the other three are ignored too.
    const QDomElement old =
        parse(QStringLiteral("<infopuppet custom=\"false\" testaBtPosX=\"9\" testaBtScale=\"4\"/>"), doc);
    InfoPuppet fresh;
    fresh.LoadFromXML(old);
    EXPECT_FALSE(fresh.testaBtSetPosition);
    EXPECT_EQ(fresh.testaBtPosX, 0);
    EXPECT_EQ(fresh.testaBtPosY, 0);
    EXPECT_EQ(fresh.testaBtScale, 1);
    EXPECT_EQ(fresh.testaScale, 0);  // absent reals read 0, not the default
    EXPECT_EQ(fresh.testaShiftX, 0);

    // The same element is loaded into a record that already has a placement. The old 5 and 2
    // survive and the 9 and 4 in the element are ignored, so a reused record keeps its earlier
    // placement.
    InfoPuppet reused;
    reused.testaBtSetPosition = true;
    reused.testaBtPosX = 5;
    reused.testaBtScale = 2;
    reused.LoadFromXML(old);
    EXPECT_TRUE(reused.testaBtSetPosition);
    EXPECT_EQ(reused.testaBtPosX, 5);
    EXPECT_EQ(reused.testaBtScale, 2);

    // A second document keeps this element apart from the tree that the earlier one points into.
    // The blanks around 12 are ignored.
    QDomDocument doc2;
    InfoPuppet placed;
    placed.LoadFromXML(parse(QStringLiteral("<infopuppet testaBtSetPosition=\"true\" testaBtPosX=\" 12 \"/>"), doc2));
    EXPECT_TRUE(placed.testaBtSetPosition);
    EXPECT_EQ(placed.testaBtPosX, 12);
    EXPECT_EQ(placed.testaBtScale, 0);  // present placement without a scale
}

// A number that is not finite would reach the head's placement and, saved
// again, the file as "NaN": it reads as the field's default, logged once.
TEST(InfoPuppet, NumbersThatAreNotFiniteReadAsTheFieldsDefaultAndAreNeverWritten)
{
    // Each row pairs an attribute name with a pointer to the member it fills, so one loop can
    // cover the seven reals. The fallback is the field's own default, 1 for the scales and 0 for
    // the rest.
    const struct Field {
        const char* name;
        double InfoPuppet::*field;
        double fallback;
    } fields[] = {
        {"time", &InfoPuppet::time, 0},
        {"testaShiftX", &InfoPuppet::testaShiftX, 0},
        {"testaShiftY", &InfoPuppet::testaShiftY, 0},
        {"testaScale", &InfoPuppet::testaScale, 1},
        {"testaBtPosX", &InfoPuppet::testaBtPosX, 0},
        {"testaBtPosY", &InfoPuppet::testaBtPosY, 0},
        {"testaBtScale", &InfoPuppet::testaBtScale, 1},
    };
    // Besides the named non-numbers, the list has text with a numeric start, which must not be
    // read as 12, an exponent without digits, and 1e400, which is beyond the range of a double.
    for (const char* junk : {"NaN", "Infinity", "-Infinity", "  12abc ", "1e", "1e400"}) {
        for (const Field& f : fields) {
            SCOPED_TRACE(std::string(f.name) + " = \"" + junk + "\"");
            QStringList log;
            QN::QNLog::setOutputSink([&](const QString& l) { log << l; });
            InfoPuppet p;
            // The switch attribute has to be present, or the three testaBt numbers would not be
            // read at all. The other reals are absent and read 0 without a log line, so exactly
            // one line is expected.
            p.LoadFromXML(AttributeList{{QStringLiteral("testaBtSetPosition"), QStringLiteral("true")},
                                        {QString::fromLatin1(f.name), QString::fromLatin1(junk)}});
            QN::QNLog::setOutputSink({});
            EXPECT_EQ(p.*f.field, f.fallback);
            // This must stop the test when it fails, because the next line indexes the first
            // entry.
            ASSERT_EQ(log.size(), 1);
            // Only the first eight characters of the bad text have to appear in the message, so
            // "-Infinity" is looked for as "-Infinit".
            EXPECT_TRUE(log[0].contains(QLatin1String(f.name)) && log[0].contains(QString::fromLatin1(junk).left(8)));
        }
    }
    InfoPuppet plain;
    plain.LoadFromXML(AttributeList{{QStringLiteral("testaScale"), QStringLiteral(" 2.5 ")},
                                    {QStringLiteral("testaShiftY"), QString()}});
    EXPECT_EQ(plain.testaScale, 2.5) << "white space around a number is no junk";
    EXPECT_EQ(plain.testaShiftY, 0) << "an empty number reads 0";

    // Whatever a caller put there, the written form is a finite number.
    QStringList log;
    QN::QNLog::setOutputSink([&](const QString& l) { log << l; });
    InfoPuppet p;
    // All seven reals become NaN and testaScale is then made infinite, so both kinds of non-finite
    // value pass through the writer. Each is replaced by its fallback and logged once, which gives
    // the seven lines expected below.
    for (const Field& f : fields) p.*f.field = std::nan("");
    p.testaScale = INFINITY;
    AttributeList written;
    p.SaveToXML(written);
    QN::QNLog::setOutputSink({});
    for (const Field& f : fields)
        EXPECT_EQ(written.value(QString::fromLatin1(f.name)), QString::number(f.fallback)) << f.name;
    EXPECT_EQ(log.size(), 7);
}

// The text is compared as it stands, with no trimming and no change of case, unlike numbers, where
// surrounding blanks are ignored.
TEST(InfoRecords, BooleansReadTrueOnlyForExactlyTrue)
{
    const struct {
        const char* text;
        bool value;
    } cases[] = {{"true", true}, {"True", false}, {"TRUE", false}, {"1", false}, {" true", false}, {"", false}};
    for (const auto& c : cases) {
        const AttributeList attrs{{QStringLiteral("custom"), QString::fromUtf8(c.text)},
                                  {QStringLiteral("testaBtSetPosition"), QString::fromUtf8(c.text)}};
        InfoPuppet p;
        p.LoadFromXML(attrs);
        InfoBackground b;
        b.LoadFromXML(attrs);
        EXPECT_EQ(p.custom(), c.value) << c.text;
        EXPECT_EQ(p.testaBtSetPosition, c.value) << c.text;
        EXPECT_EQ(b.custom, c.value) << c.text;
    }
    // The record starts as true so that the false seen afterwards can only come from the load. An
    // absent custom resets the field, whereas an absent testaBtSetPosition keeps the old value.
    InfoPuppet absent;
    absent.setCustom(true);
    absent.LoadFromXML(AttributeList{});
    EXPECT_FALSE(absent.custom());
}

// Loading overwrites only what the attributes describe. The list position, the face picture in
// memory and SalvareImmagine have no attribute and must survive a reload.
TEST(InfoRecords, ReadingLeavesTheUnsavedFieldsAlone)
{
    InfoPuppet p;
    makeBuiltInPuppet(p);
    QImage face(4, 4, QImage::Format_ARGB32);
    face.fill(Qt::red);
    p.TestaBitmapData = face;
    p.LoadFromXML(AttributeList{{QStringLiteral("nome"), QStringLiteral("clown")}});
    EXPECT_EQ(p.ordine, 7);
    // Copies of a QImage share their pixels and their cache key until one of them is modified, so
    // equal keys show that the picture was neither replaced nor altered.
    EXPECT_EQ(p.TestaBitmapData.cacheKey(), face.cacheKey());  // the same shared picture
    EXPECT_EQ(p.nome, QStringLiteral("clown"));
    EXPECT_EQ(p.categoria, QStringLiteral(""));  // absent: empty, not unset
    EXPECT_TRUE(p.categoria.has_value());

    InfoBackground b;
    b.SalvareImmagine = true;
    b.LoadFromXML(AttributeList{});
    EXPECT_TRUE(b.SalvareImmagine);
}

// The list starts with one attribute the background does not own and one it does. The first stays
// untouched in front, nome gets its new value in second place, and the four missing ones follow in
// writing order. Records can therefore be saved into a list that already holds other data.
TEST(InfoRecords, SavingReplacesAttributesInPlaceAndAppendsTheRest)
{
    AttributeList attrs{{QStringLiteral("xperc"), QStringLiteral("0.5")},
                        {QStringLiteral("nome"), QStringLiteral("old")}};
    InfoBackground b;
    b.nome = QStringLiteral("12_mare");
    b.file = QStringLiteral("assets/background/12_mare.jpg");
    b.fileMiniatura = QStringLiteral("assets/background/12_mare_icon.jpg");
    b.SaveToXML(attrs);
    EXPECT_EQ(attributeString(attrs),
              QStringLiteral("xperc=\"0.5\" nome=\"12_mare\" custom=\"false\" file=\"assets/background/12_mare.jpg\" "
                             "fileMiniatura=\"assets/background/12_mare_icon.jpg\" colore=\"16777215\""));
    b.SaveToXML(attrs);  // a second save changes nothing
    // One foreign attribute plus five of the background's own; a save that appended blindly would
    // have left eleven.
    EXPECT_EQ(attrs.entries().size(), 6u);
}

// The text is read as a number, cut to an integer and wrapped to 32 bits: 255.9 gives 255, -1
// gives 0xFFFFFFFF, and 4294967297, which is 2^32 + 1, gives 1. Text that is no finite number
// gives 0, while an absent attribute gives white, so empty and absent must not be treated alike.
TEST(InfoBackground, ColourReadingRules)
{
    const struct {
        const char* text;  // nullptr: no attribute
        quint32 colour;
    } cases[] = {
        {nullptr, 0xFFFFFF}, {"", 0},    {"16777215", 0xFFFFFF}, {"255.9", 255},  {"-1", 0xFFFFFFFF},
        {"4294967297", 1},   {"abc", 0}, {"0xFF00", 0xFF00},     {"Infinity", 0}, {" 42 ", 42},
    };
    for (const auto& c : cases) {
        AttributeList attrs;
        if (c.text) attrs.set(QStringLiteral("colore"), QString::fromUtf8(c.text));
        InfoBackground b;
        // A starting colour that none of the cases expects shows that the load sets the field
        // every time, also when the attribute is absent.
        b.colore = 0x123456;
        b.LoadFromXML(attrs);
        EXPECT_EQ(b.colore, c.colour) << (c.text ? c.text : "(absent)");
    }
}

TEST(InfoBackground, RoundTripOfAnOwnPhoto)
{
    InfoBackground b;
    b.custom = true;
    b.nome = QStringLiteral("back0001767225600000");
    b.file = b.nome + QStringLiteral(".jpg");
    b.fileMiniatura = b.nome + QStringLiteral("_icon.jpg");
    // Red 0, green 255 and blue 128 make 255 * 256 + 128 = 65408, the decimal form expected in the
    // attribute.
    b.colore = 0x00FF80;
    AttributeList attrs;
    b.SaveToXML(attrs);
    EXPECT_EQ(attributeString(attrs),
              QStringLiteral("custom=\"true\" nome=\"back0001767225600000\" file=\"back0001767225600000.jpg\" "
                             "fileMiniatura=\"back0001767225600000_icon.jpg\" colore=\"65408\""));
    InfoBackground back;
    back.LoadFromXML(attrs);
    EXPECT_TRUE(back.custom);
    EXPECT_EQ(back.nome, b.nome);
    EXPECT_EQ(back.file, b.file);
    EXPECT_EQ(back.fileMiniatura, b.fileMiniatura);
    EXPECT_EQ(back.colore, b.colore);
}

// Both conditions are needed for a refusal: the background is built in and its name begins with
// "1". The name "10" is refused as well, so no underscore has to follow the digit, and an empty
// name is allowed.
TEST(InfoBackground, RepositioningIsRefusedOnlyForBuiltInsNamedFromOne)
{
    const struct {
        bool custom;
        const char* nome;
        bool allowed;
    } cases[] = {{false, "1_cielo", false}, {false, "10", false}, {true, "1_cielo", true},
                 {false, "2_mare", true},   {false, "", true},    {true, "", true}};
    for (const auto& c : cases) {
        InfoBackground b;
        b.custom = c.custom;
        b.nome = QString::fromUtf8(c.nome);
        EXPECT_EQ(b.PermettiRiposizionamento(), c.allowed) << c.nome << " custom " << c.custom;
    }
}

// A null element is an error, not an empty record: each of the three loads logs one line and
// returns before it changes a field. This is what separates it from an empty attribute list, which
// clears the texts.
TEST(InfoRecords, AMissingElementIsLoggedAndChangesNothing)
{
    QStringList log;
    QN::QNLog::setOutputSink([&](const QString& l) { log << l; });
    InfoPuppet p;
    makeBuiltInPuppet(p);
    p.LoadFromXML(QDomElement());
    InfoBackground b;
    b.nome = QStringLiteral("kept");
    b.LoadFromXML(QDomElement());
    InfoOggetto o;
    o.LoadFromXML(QDomElement());
    QN::QNLog::setOutputSink({});
    EXPECT_EQ(p.nome, QStringLiteral("panda"));
    EXPECT_EQ(b.nome, QStringLiteral("kept"));
    EXPECT_EQ(log.size(), 3);
}

// Observers hear about custom both from the setter and from loading, but only when the value
// really changes. Four calls therefore give two notices: the repeated true and the final load,
// where the absent attribute reads false again, stay silent.
TEST(InfoPuppet, EveryChangeOfCustomIsNoticedByItsObservers)
{
    InfoPuppet p;
    QStringList notices;
    p.addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, [&](platform::Event& e) {
        // Casting to a reference throws if the event is of another type, so a wrong event class
        // fails the test instead of being passed over.
        auto& pc = dynamic_cast<PropertyChangeEvent&>(e);
        notices << pc.property + QLatin1Char(':') + pc.oldValue.toString() + QStringLiteral("->") +
                       pc.newValue.toString();
    });
    p.setCustom(true);
    p.setCustom(true);  // same value: no notice
    p.LoadFromXML(AttributeList{{QStringLiteral("custom"), QStringLiteral("false")}});
    p.LoadFromXML(AttributeList{});  // still false
    EXPECT_EQ(notices, (QStringList{QStringLiteral("custom:false->true"), QStringLiteral("custom:true->false")}));
}

TEST(InfoScena, StartsAsAnEmptyEntry)
{
    // The record is declared without an initialiser, so its flags and its creation time have
    // defined values only because the class sets them itself.
    InfoScena s;
    EXPECT_FALSE(s.custom);
    EXPECT_TRUE(s.guid.isEmpty() && s.file.isEmpty() && s.fileMiniatura.isEmpty());
    EXPECT_EQ(s.timeCreation, 0);
    EXPECT_FALSE(s.horizzontal);
}
