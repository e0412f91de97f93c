/*
 * Builds a mailto link in three layers: line breaks are normalised, each text is percent-encoded,
 * and the two results are joined under fixed keys. The encoding must come before the joining,
 * since an "&" in the subject would otherwise begin a new field.
 */
#include "Code/MailtoLink.h"

namespace Code {
namespace {

QString withCrLf(const QString& text)
{
    QString out;
    out.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r')) {
            // Skips the LF of a CR LF pair so that it counts as one break: "a\r\n\nb" becomes
            // "a\r\n\r\nb", two breaks and not three.
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
            out += QStringLiteral("\r\n");
        } else if (c == QLatin1Char('\n')) {
            out += QStringLiteral("\r\n");
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

QByteArray mailtoEncode(const QString& text)
{
    // toPercentEncoding leaves only the unreserved characters as they are.
    return QUrl::toPercentEncoding(withCrLf(text));
}

QString mailtoLink(const QString& subject, const QString& body)
{
    return QStringLiteral("mailto:?subject=") + QString::fromLatin1(mailtoEncode(subject)) + QStringLiteral("&body=") +
           QString::fromLatin1(mailtoEncode(body));
}

QUrl mailtoUrl(const QString& subject, const QString& body)
{
    // The link is pure ASCII by now, so toLatin1 loses nothing.
    return QUrl::fromEncoded(mailtoLink(subject, body).toLatin1(), QUrl::StrictMode);
}

}  // namespace Code
