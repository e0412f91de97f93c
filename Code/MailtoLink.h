#pragma once
// The "mailto:" link of an e-mail without a recipient:
//   "mailto:?subject=" + subject + "&body=" + body
// with both texts percent-encoded as RFC 6068 asks: UTF-8, every line break
// (CR LF, a lone LF or a lone CR) as CR LF "%0D%0A", and every character
// but the unreserved ones (letters, digits, "-", ".", "_", "~") encoded, so
// spaces, "&", "?", "#", "%", "=", "+", quotes and accents never change
// what the link says.
#include <QByteArray>
#include <QString>
#include <QUrl>

namespace Code {

// One header value, encoded; line breaks become CR LF first.
QByteArray mailtoEncode(const QString& text);
QString mailtoLink(const QString& subject, const QString& body);
// The link as a URL for the opener; it reads back to the same texts.
QUrl mailtoUrl(const QString& subject, const QString& body);

}  // namespace Code
