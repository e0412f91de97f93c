// The bounded XML reader: each limit refuses a document, or cuts it where
// the caller allows cuts; within the limits the tree is what QDomDocument
// would build.
#include "TestEnv.h"
#include "platform/xml/BoundedXml.h"

namespace {

// Feeds documents built just at and just past each limit to platform::readBoundedXml and checks
// its two ways of answering: an error and no tree, or a shortened tree with the cut reported
// beside it. The helpers make inputs and limits small enough to count by hand, and countElements
// measures the tree that comes back. The later tests use the default limits for a very deep
// document, for a comparison with QDomDocument, and for the namespaces and isHead options.
QByteArray nested(int depth)
{
    QByteArray out;
    for (int i = 0; i < depth; ++i) out += "<a>";
    for (int i = 0; i < depth; ++i) out += "</a>";
    return out;
}

// The root counts as an element too: 9 copies make 10 elements, just at the limit in small(), and
// 10 copies make 11.
QByteArray repeated(const QByteArray& element, int count)
{
    QByteArray out = "<r>";
    for (int i = 0; i < count; ++i) out += element;
    return out + "</r>";
}

// Counts the node itself, if it is an element, and all elements below it. A QDomDocument is not an
// element, so passing a whole document yields just the elements in it.
int countElements(const QDomNode& node)
{
    int n = node.isElement() ? 1 : 0;
    for (QDomNode c = node.firstChild(); !c.isNull(); c = c.nextSibling()) n += countElements(c);
    return n;
}

// With cut set, surplus elements, text and attribute values are shortened away instead of refused;
// nesting that is too deep is refused either way.
platform::XmlLimits small(bool cut)
{
    return {.maxDepth = 4, .maxElements = 10, .maxTextLength = 8, .maxAttributeLength = 5, .cutAtLimits = cut};
}

}  // namespace

TEST(BoundedXmlTest, EachLimitRefusesOrCutsTheDocument)
{
    // Text is counted across its pieces: 1234, then 5678 from a CDATA section, then 9 make 9
    // characters, over the limit of 8 although no piece is.
    struct Case {
        const char* what;
        QByteArray xml;
        QString refusal;   // a part of the error without cuts
        int elementsKept;  // with cuts; -1: refused even then
    } const cases[] = {
        {"depth at the limit", nested(4), {}, 4},
        {"one level deeper", nested(5), "more than 4 levels", -1},
        {"elements at the limit", repeated("<e/>", 9), {}, 10},
        {"one element more", repeated("<e/>", 10), "more than 10 elements", 10},
        {"text at the limit", "<r>12345678</r>", {}, 1},
        {"text over the limit", "<r>123456789</r>", "a text of more than 8", 1},
        {"text over the limit in pieces", "<r>1234<![CDATA[5678]]>9</r>", "a text of more than 8", 1},
        {"attribute at the limit", "<r a=\"12345\"/>", {}, 1},
        {"attribute over the limit", "<r a=\"123456\"/>", "an attribute value of more than 5", 1},
        {"a document type", "<!DOCTYPE r [<!ENTITY e \"x\">]><r>&e;</r>", "document type", -1},
        {"not well-formed", "<r><a></r>", "not well-formed XML (line 1", -1},
        {"empty", "", "not well-formed XML", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const platform::XmlDocument strict = platform::readBoundedXml(c.xml, small(false));
        // This line checks acceptance. For an accepted document refusal is empty, and the
        // contains() below then holds for any error text.
        EXPECT_EQ(strict.ok(), c.refusal.isEmpty()) << strict.error.toStdString();
        EXPECT_TRUE(strict.error.contains(c.refusal)) << strict.error.toStdString();
        EXPECT_TRUE(strict.cut.isEmpty());

        const platform::XmlDocument lenient = platform::readBoundedXml(c.xml, small(true));
        EXPECT_EQ(lenient.ok(), c.elementsKept >= 0) << lenient.error.toStdString();
        // The count of -1 can match no tree, so a refused document skips the checks below.
        if (c.elementsKept < 0) {
            EXPECT_TRUE(lenient.dom.documentElement().isNull()) << "a refused document builds nothing";
            continue;
        }
        // The limit that made the strict reading fail must be reported as a cut here, and a
        // document within the limits must come through without one.
        EXPECT_EQ(lenient.cut.isEmpty(), c.refusal.isEmpty()) << lenient.cut.toStdString();
        EXPECT_EQ(countElements(lenient.dom), c.elementsKept);
        EXPECT_LE(lenient.dom.documentElement().text().size(), 8);
        EXPECT_LE(lenient.dom.documentElement().attribute(QStringLiteral("a")).size(), 5);
    }
}

TEST(BoundedXmlTest, ADeepDocumentIsRefusedAtItsDepthLimitAfterReadingNoFurther)
{
    // 200 000 levels: Qt's DOM would take minutes and then crash freeing it.
    const QByteArray deep = nested(200000);
    // Empty braces take the default limits. The 33rd opening tag already passes the depth limit,
    // 99 bytes into a document of 1.4 million.
    const platform::XmlDocument doc = platform::readBoundedXml(deep, {});
    EXPECT_TRUE(doc.error.startsWith(QStringLiteral("more than 32 levels of nested elements")))
        << doc.error.toStdString();
    EXPECT_TRUE(doc.dom.documentElement().isNull());
}

TEST(BoundedXmlTest, WithinTheLimitsTheTreeIsTheOneQDomDocumentBuilds)
{
    const QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- a comment -->\n"
        "<scena guid=\"G\">\n  <testo>A &amp; B<![CDATA[ <c> ]]>&#x1F600;</testo>\n"
        "  <vuoto>   </vuoto>\n  <?pi data?>\n  <e x=\"1&#10;2\"/>\n</scena>";
    QDomDocument reference;
    ASSERT_TRUE(reference.setContent(xml));
    const platform::XmlDocument doc = platform::readBoundedXml(xml, {});
    ASSERT_TRUE(doc.ok()) << doc.error.toStdString();
    EXPECT_TRUE(doc.cut.isEmpty());
    const QDomElement a = doc.dom.documentElement(), b = reference.documentElement();
    EXPECT_EQ(a.tagName(), b.tagName());
    EXPECT_EQ(a.attribute(QStringLiteral("guid")), b.attribute(QStringLiteral("guid")));
    // testo joins an entity, a CDATA section and a character that takes two QChars; vuoto holds
    // only blanks; e has a line break written as a character reference, which must survive in the
    // attribute. Where an element has no x, two empty strings are compared.
    for (const char* name : {"testo", "vuoto", "e"}) {
        SCOPED_TRACE(name);
        const QDomElement x = a.firstChildElement(QLatin1String(name)), y = b.firstChildElement(QLatin1String(name));
        ASSERT_FALSE(x.isNull());
        EXPECT_EQ(x.text(), y.text());
        EXPECT_EQ(x.attribute(QStringLiteral("x")), y.attribute(QStringLiteral("x")));
        EXPECT_EQ(x.hasChildNodes(), y.hasChildNodes()) << "white space alone makes no node";
    }
}

TEST(BoundedXmlTest, NamespacesAndTheHeadOfALongerFile)
{
    const QByteArray svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">"
        "<image xlink:href=\"p.png\"/></svg>";
    const platform::XmlDocument doc = platform::readBoundedXml(svg, {}, {.namespaces = true});
    ASSERT_TRUE(doc.ok());
    const QDomElement image = doc.dom.documentElement().firstChildElement(QStringLiteral("image"));
    EXPECT_EQ(image.namespaceURI(), QStringLiteral("http://www.w3.org/2000/svg"));
    // Found by namespace and local name, so the prefix chosen in the document does not matter.
    EXPECT_EQ(image.attributeNS(QStringLiteral("http://www.w3.org/1999/xlink"), QStringLiteral("href")),
              QStringLiteral("p.png"));

    // The first bytes of a file: running out of them is a cut, a fault is still a fault.
    const QByteArray head = "<scena guid=\"G\"><layout landscape=\"true\"/><object><infoobj";
    // The bytes end inside the name of an element. With isHead that is reported as a cut, and what
    // was complete before it, such as layout and its attribute, can be read.
    const platform::XmlDocument cut = platform::readBoundedXml(head, {}, {.isHead = true});
    ASSERT_TRUE(cut.ok()) << cut.error.toStdString();
    EXPECT_FALSE(cut.cut.isEmpty());
    EXPECT_EQ(
        cut.dom.documentElement().firstChildElement(QStringLiteral("layout")).attribute(QStringLiteral("landscape")),
        QStringLiteral("true"));
    // isHead excuses only the missing end: the same bytes are refused without it, and a mismatched
    // closing tag is refused even with it.
    EXPECT_FALSE(platform::readBoundedXml(head, {}).ok());
    EXPECT_FALSE(platform::readBoundedXml("<scena><layout></scena>", {}, {.isHead = true}).ok());
}
