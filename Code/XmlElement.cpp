/*
 * Builds the element tree and prints it. print starts a recursion in which printInto appends each
 * element to one shared string, and one counter gathers the characters left out at every depth, so
 * a whole tree gives at most one log entry. The escape functions first drop what XML cannot hold,
 * then replace the reserved characters.
 */
#include "Code/XmlElement.h"

#include "QN/Util/QNLog.h"
#include "platform/xml/XmlChars.h"

namespace Code {
namespace {
const QString kDeclaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
}

XmlElement& XmlElement::appendChild(const QString& name)
{
    // Each child has its own allocation, so the returned reference stays valid when later children
    // make the vector grow.
    children_.push_back(std::make_unique<XmlElement>(name));
    return *children_.back();
}

QString XmlElement::escapeText(const QString& text, qsizetype* dropped)
{
    qsizetype bad = 0;
    const QString clean = platform::withXmlCharsOnly(text, &bad);
    if (dropped) *dropped += bad;
    QString out;
    out.reserve(clean.size());
    // A single pass over the source keeps the ampersand of an inserted reference from being
    // escaped again.
    for (const QChar c : clean) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        default: out += c;
        }
    }
    return out;
}

QString XmlElement::escapeAttribute(const QString& value, qsizetype* dropped)
{
    qsizetype bad = 0;
    const QString clean = platform::withXmlCharsOnly(value, &bad);
    if (dropped) *dropped += bad;
    QString out;
    out.reserve(clean.size());
    for (const QChar c : clean) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        // An XML parser turns a literal tab or line break in an attribute into a space; a numeric
        // reference survives reading back.
        case '\t': out += QLatin1String("&#9;"); break;
        case '\n': out += QLatin1String("&#10;"); break;
        case '\r': out += QLatin1String("&#13;"); break;
        default: out += c;
        }
    }
    return out;
}

void XmlElement::printInto(QString& out, int level, qsizetype& dropped) const
{
    out += QString(level * 2, QLatin1Char(' '));
    out += QLatin1Char('<') + name_;
    for (const auto& [name, value] : attributes_.entries())
        out += QLatin1Char(' ') + name + QLatin1String("=\"") + escapeAttribute(value, &dropped) + QLatin1Char('"');
    // Children take precedence: with at least one child, text_ is not printed.
    if (!children_.empty()) {
        out += QLatin1Char('>');
        for (const auto& child : children_) {
            out += QLatin1Char('\n');
            child->printInto(out, level + 1, dropped);
        }
        out +=
            QLatin1Char('\n') + QString(level * 2, QLatin1Char(' ')) + QLatin1String("</") + name_ + QLatin1Char('>');
        return;
    }
    // Trimmed after the bad characters are gone, so none leaves a blank edge.
    qsizetype bad = 0;
    const QString text = platform::withXmlCharsOnly(text_, &bad).trimmed();
    dropped += bad;
    if (text.isEmpty()) {
        out += QLatin1String("/>");
        return;
    }
    // No counter is passed here, since the text was already filtered and its losses added above.
    out += QLatin1Char('>') + escapeText(text) + QLatin1String("</") + name_ + QLatin1Char('>');
}

QString XmlElement::print(int level) const
{
    QString out;
    qsizetype dropped = 0;
    printInto(out, level, dropped);
    // The entry names the element print was called on, even when the characters were lost in a
    // descendant.
    if (dropped > 0)
        QN::QNLog::Log(QStringLiteral("%1 character(s) that XML cannot hold left out of <%2>").arg(dropped).arg(name_),
                       QN::QNLog::ALARM, QStringLiteral("XmlElement"));
    return out;
}

QByteArray XmlElement::printDocument() const { return (kDeclaration + print()).toUtf8(); }

}  // namespace Code
