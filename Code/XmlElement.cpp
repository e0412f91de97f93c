#include "Code/XmlElement.h"

namespace Code {
namespace {
const QString kDeclaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
}

XmlElement& XmlElement::appendChild(const QString& name)
{
    children_.push_back(std::make_unique<XmlElement>(name));
    return *children_.back();
}

QString XmlElement::escapeText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        default: out += c;
        }
    }
    return out;
}

QString XmlElement::escapeAttribute(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\t': out += QLatin1String("&#9;"); break;
        case '\n': out += QLatin1String("&#10;"); break;
        case '\r': out += QLatin1String("&#13;"); break;
        default: out += c;
        }
    }
    return out;
}

void XmlElement::printInto(QString& out, int level) const
{
    out += QString(level * 2, QLatin1Char(' '));
    out += QLatin1Char('<') + name_;
    for (const auto& [name, value] : attributes_.entries())
        out += QLatin1Char(' ') + name + QLatin1String("=\"") + escapeAttribute(value) + QLatin1Char('"');
    if (!children_.empty()) {
        out += QLatin1Char('>');
        for (const auto& child : children_) {
            out += QLatin1Char('\n');
            child->printInto(out, level + 1);
        }
        out += QLatin1Char('\n') + QString(level * 2, QLatin1Char(' ')) + QLatin1String("</") + name_ +
               QLatin1Char('>');
        return;
    }
    const QString text = text_.trimmed();
    if (text.isEmpty()) {
        out += QLatin1String("/>");
        return;
    }
    out += QLatin1Char('>') + escapeText(text) + QLatin1String("</") + name_ + QLatin1Char('>');
}

QString XmlElement::print(int level) const
{
    QString out;
    printInto(out, level);
    return out;
}

QByteArray XmlElement::printDocument() const { return (kDeclaration + print()).toUtf8(); }

}  // namespace Code
