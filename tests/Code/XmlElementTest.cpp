/*
 * Builds XmlElement trees in memory, prints them, and checks the result either byte for byte or by
 * parsing it back with QDomDocument. The exact comparisons pin the indentation, short form and
 * escaping, while the parsed ones show that a reader gets the stored values again. Characters that
 * XML cannot hold are dropped along the way, and the drop is logged.
 */
#include "../QN/LogCapture.h"
#include "Code/XmlElement.h"

#include <gtest/gtest.h>
#include <QDomDocument>

using Code::XmlElement;

TEST(XmlElementTest, PrintsTheExactDocumentForm)
{
    XmlElement root(QStringLiteral("scena"));
    root.setAttribute(QStringLiteral("guid"), QStringLiteral("G"));
    XmlElement& layout = root.appendChild(QStringLiteral("layout"));
    layout.setAttribute(QStringLiteral("landscape"), QStringLiteral("false"));
    XmlElement& object = root.appendChild(QStringLiteral("object"));
    object.setAttribute(QStringLiteral("type"), QStringLiteral("balloon"));
    XmlElement& info = object.appendChild(QStringLiteral("infoballoon"));
    // The blanks at both ends are missing from the expected bytes: the printer trims text, while
    // the inner blanks stay.
    info.appendChild(QStringLiteral("testo")).setText(QStringLiteral(" CIAO & <B> "));
    object.appendChild(QStringLiteral("puppetstate"));  // empty text: short form

    // The root follows the declaration on the same line, each level adds two spaces, and no line
    // break follows the last tag.
    const QByteArray expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><scena guid=\"G\">\n"
        "  <layout landscape=\"false\"/>\n"
        "  <object type=\"balloon\">\n"
        "    <infoballoon>\n"
        "      <testo>CIAO &amp; &lt;B&gt;</testo>\n"
        "    </infoballoon>\n"
        "    <puppetstate/>\n"
        "  </object>\n"
        "</scena>";
    EXPECT_EQ(root.printDocument(), expected);
}

TEST(XmlElementTest, EscapingRulesDifferForTextAndAttributes)
{
    // Quotes matter only inside an attribute, and ">" is escaped only in text. Tab, line feed and
    // carriage return become numeric references in attributes, because a parser turns the raw
    // characters into spaces there. QChar(0xDC00) is half of a surrogate pair and is dropped,
    // while the emoji, a whole pair, stays.
    struct Case {
        QString input, text, attribute;
    } cases[] = {
        {QStringLiteral("a&b"), QStringLiteral("a&amp;b"), QStringLiteral("a&amp;b")},
        {QStringLiteral("<>"), QStringLiteral("&lt;&gt;"), QStringLiteral("&lt;>")},
        {QStringLiteral("\"'"), QStringLiteral("\"'"), QStringLiteral("&quot;'")},
        {QStringLiteral("a\tb\nc\rd"), QStringLiteral("a\tb\nc\rd"), QStringLiteral("a&#9;b&#10;c&#13;d")},
        {QStringLiteral("perché 😀"), QStringLiteral("perché 😀"), QStringLiteral("perché 😀")},
        // What XML cannot hold is left out.
        {QStringLiteral("a\u0001b\u001Fc\uFFFEd\uFFFF"), QStringLiteral("abcd"), QStringLiteral("abcd")},
        {QStringLiteral("x") + QChar(0xDC00) + QStringLiteral("y"), QStringLiteral("xy"), QStringLiteral("xy")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(XmlElement::escapeText(c.input), c.text) << c.input.toStdString();
        EXPECT_EQ(XmlElement::escapeAttribute(c.input), c.attribute) << c.input.toStdString();
    }
}

TEST(XmlElementTest, PrintedDocumentReadsBackWithTheSameValues)
{
    XmlElement root(QStringLiteral("puppet"));
    // Holds each character that the attribute rules escape, so one left raw would break the parse
    // or read back changed.
    const QString hostile = QStringLiteral("a \"b\" & <c>\n\td\r");
    root.setAttribute(QStringLiteral("nome"), hostile);
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(root.printDocument()));
    EXPECT_EQ(doc.documentElement().attribute(QStringLiteral("nome")), hostile);
    EXPECT_FALSE(root.printDocument().endsWith('\n'));
}

// A balloon text pasted with control characters used to be written raw: the
// file no longer parsed, reloaded empty and left the gallery.
TEST(XmlElementTest, APrintedDocumentNeverHoldsWhatXmlCannotHold)
{
    LogCapture log;
    XmlElement root(QStringLiteral("scena"));
    root.appendChild(QStringLiteral("testo")).setText(QStringLiteral("CIAO\u0001 MONDO\u000B!\uFFFE"));
    root.appendChild(QStringLiteral("vuoto")).setText(QStringLiteral(" \u0002 "));
    root.setAttribute(QStringLiteral("nome"), QStringLiteral("A\u0007B"));
    const QByteArray printed = root.printDocument();
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(printed)) << printed.toStdString();
    EXPECT_EQ(doc.documentElement().firstChildElement(QStringLiteral("testo")).text(), QStringLiteral("CIAO MONDO!"));
    EXPECT_TRUE(printed.contains("<vuoto/>")) << "trimmed once the bad characters are gone";
    EXPECT_EQ(doc.documentElement().attribute(QStringLiteral("nome")), QStringLiteral("AB"));
    // One entry covers the whole print: three characters from "testo", one from "vuoto" and one
    // from the attribute make 5.
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_TRUE(log.entries[0].message.startsWith(QStringLiteral("5 character(s) that XML cannot hold left out")))
        << log.entries[0].message.toStdString();
}
