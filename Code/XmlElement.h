#pragma once
// A small element tree for the files the app writes (scene files, custom
// puppet records, sample copies), printed in one exact form:
// - the declaration, then the root element on the same line;
// - every element on its own line, two spaces of indent per level;
// - an element without content (also one whose text is empty) as "<a/>";
// - an element whose only content is text on one line, text trimmed;
// - an element with children ends on its own line at its own indent;
// - "\n" between lines, none after the root.
// Text escapes & < >; attribute values escape & < " and write tab, line
// feed and carriage return as numeric references. Characters XML 1.0 cannot
// hold (other control characters, U+FFFE, U+FFFF, lone surrogates) are left
// out, with a log entry, so nothing printed here ever fails to load.
#include "Code/InfoAttributes.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

namespace Code {

class XmlElement {
public:
    explicit XmlElement(QString name) : name_(std::move(name)) {}

    const QString& name() const { return name_; }
    AttributeList& attributes() { return attributes_; }
    const AttributeList& attributes() const { return attributes_; }
    void setAttribute(const QString& name, const QString& value) { attributes_.set(name, value); }

    // Appends a child and returns it.
    XmlElement& appendChild(const QString& name);
    const std::vector<std::unique_ptr<XmlElement>>& children() const { return children_; }

    // Text content; an element has either text or children.
    void setText(const QString& text) { text_ = text; }
    const QString& text() const { return text_; }

    // The element alone, at the given level.
    QString print(int level = 0) const;
    // The declaration followed by the element as the document's root, in UTF-8.
    QByteArray printDocument() const;

    // `dropped` (when given) grows by the characters left out.
    static QString escapeText(const QString& text, qsizetype* dropped = nullptr);
    static QString escapeAttribute(const QString& value, qsizetype* dropped = nullptr);

private:
    void printInto(QString& out, int level, qsizetype& dropped) const;

    QString name_;
    AttributeList attributes_;
    std::vector<std::unique_ptr<XmlElement>> children_;
    QString text_;
};

}  // namespace Code
