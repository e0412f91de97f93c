/*
 * Checks that a subject and body survive the trip into a mailto link and back. One test fixes the
 * exact bytes of the encoding, another builds links from awkward texts and parses them with QUrl
 * and QUrlQuery, and the last shows a complete link. Line breaks are the one thing that changes on
 * the way: each form comes back as CR LF.
 */
#include "Code/MailtoLink.h"

#include <gtest/gtest.h>
#include <QUrlQuery>

using Code::mailtoEncode;
using Code::mailtoLink;
using Code::mailtoUrl;

namespace {

// What a mail program reads back: the two header values, fully decoded.
QString readBack(const QUrl& url, const QString& key) { return QUrlQuery(url).queryItemValue(key, QUrl::FullyDecoded); }

// Line breaks as the link carries them.
QString crLf(QString text)
{
    // The pairs must be collapsed first, or the next step would turn one CR LF into two breaks.
    // "a\r\nb\rc" becomes "a\nb\nc" and then "a\r\nb\r\nc".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

}  // namespace

TEST(MailtoLink, EachHeaderValueIsPercentEncodedAsUtf8)
{
    // Covers the characters that separate parts of a link, the percent sign itself, three forms of
    // line break, the unreserved characters that stay as they are, and text of two and four UTF-8
    // bytes per character.
    const struct {
        const char* text;  // UTF-8
        const char* encoded;
    } cases[] = {
        {"Nuova illustrazione", "Nuova%20illustrazione"},
        {"l'app", "l%27app"},
        {"perché è così", "perch%C3%A9%20%C3%A8%20cos%C3%AC"},
        {"a&b=c", "a%26b%3Dc"},
        {"why?#tag", "why%3F%23tag"},
        {"100% + 1", "100%25%20%2B%201"},
        {"\"quoted\" <x>", "%22quoted%22%20%3Cx%3E"},
        {"line\nnext", "line%0D%0Anext"},
        {"line\r\nnext", "line%0D%0Anext"},
        {"line\rnext\n\n", "line%0D%0Anext%0D%0A%0D%0A"},
        {"safe-._~AZaz09", "safe-._~AZaz09"},
        {"emoji \xF0\x9F\x98\x80", "emoji%20%F0%9F%98%80"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(mailtoEncode(QString::fromUtf8(c.text)), QByteArray(c.encoded)) << c.text;
}

TEST(MailtoLink, TheLinkReadsBackToTheExactTexts)
{
    // Some texts imitate link syntax, such as a second subject or body; they must come back as
    // plain text and not as fields.
    const QString subjects[] = {
        QStringLiteral("Nuova illustrazione fatta con Vorlani"),
        QString::fromUtf8("L'été à Paris: \"café\" & croissant?"),
        QStringLiteral("50% off #1 = a+b; c,d/e"),
        QStringLiteral("?subject=trick&body=override"),
        QString(),
    };
    const QString bodies[] = {
        QStringLiteral("Ti invio questa illustrazione che ho fatto con Vorlani.\n\nCiao\n"),
        QString::fromUtf8("Già fatto!\r\nÈ bellissima… 😀\rFine"),
        QStringLiteral("x&body=y#z%41"),
        QString(),
    };
    for (const QString& subject : subjects) {
        for (const QString& body : bodies) {
            const QString link = mailtoLink(subject, body);
            EXPECT_TRUE(link.startsWith(QStringLiteral("mailto:?subject="))) << link.toStdString();
            const QUrl url = mailtoUrl(subject, body);
            ASSERT_TRUE(url.isValid()) << link.toStdString();
            EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
            // Converting to Latin-1 loses nothing as long as the link is pure ASCII, which
            // percent-encoding ensures.
            EXPECT_EQ(url.toEncoded(QUrl::FullyEncoded), link.toLatin1()) << "QUrl keeps the link as made";
            // An ampersand left bare in either text would split off a third item; empty texts must
            // still yield both.
            EXPECT_EQ(QUrlQuery(url).queryItems().size(), 2) << link.toStdString();
            EXPECT_EQ(readBack(url, QStringLiteral("subject")), crLf(subject)) << link.toStdString();
            EXPECT_EQ(readBack(url, QStringLiteral("body")), crLf(body)) << link.toStdString();
            // Parsed again from its text, as the URL log holds it.
            EXPECT_EQ(readBack(QUrl::fromEncoded(url.toEncoded()), QStringLiteral("body")), crLf(body));
        }
    }
}

TEST(MailtoLink, TheShareMailLinkIsTheSubjectThenTheBody)
{
    // The address before the question mark is left empty, and the single newline goes out as
    // %0D%0A.
    EXPECT_EQ(mailtoLink(QStringLiteral("Hi there"), QStringLiteral("Ciao\n")),
              QStringLiteral("mailto:?subject=Hi%20there&body=Ciao%0D%0A"));
}
