/*
 * Turns XML bytes into a DOM in one forward pass, under limits. Builder::run pulls tokens and
 * hands them to startElement, endElement and characters, which share the stack of open elements
 * and the text gathered so far. Text is held back until the next tag, when flushText makes it a
 * node. A refusal sets the result's error, which ends the loop and empties the DOM. A cut only
 * notes what was lost, and the tree built up to then is returned.
 */
#include "platform/xml/BoundedXml.h"

#include <QXmlStreamReader>
#include <algorithm>
#include <vector>

namespace platform {

namespace {

class Builder {
public:
    Builder(const QByteArray& bytes, const XmlLimits& limits, const XmlInput& input)
        : reader_(bytes), limits_(limits), input_(input)
    {
        reader_.setNamespaceProcessing(input.namespaces);
    }

    XmlDocument run()
    {
        while (!reader_.atEnd() && result_.ok() && !stopped_) {
            switch (reader_.readNext()) {
            case QXmlStreamReader::StartElement: startElement(); break;
            case QXmlStreamReader::EndElement: endElement(); break;
            case QXmlStreamReader::Characters: characters(); break;
            case QXmlStreamReader::DTD:
                refuse(QStringLiteral("a document type declaration, which is not accepted"));
                break;
            case QXmlStreamReader::EntityReference: refuse(QStringLiteral("an entity reference")); break;
            // Nothing is flushed here, so text on both sides of a comment ends up in one node:
            // a<!--x-->b gives "ab".
            default: break;  // declaration, comments, processing instructions
            }
        }
        // The loop also ends when the reader fails. For the head of a longer file, running out of
        // bytes is only a cut; other syntax errors still refuse it.
        if (reader_.hasError() && result_.ok() && !stopped_) {
            if (input_.isHead && reader_.error() == QXmlStreamReader::PrematureEndOfDocumentError)
                noteCut(QStringLiteral("only the beginning of the file was read"));
            else
                result_.error = QStringLiteral("not well-formed XML (line %1, column %2: %3)")
                                    .arg(reader_.lineNumber())
                                    .arg(reader_.columnNumber())
                                    .arg(reader_.errorString());
        }
        // When the bytes ran out inside an element, this adds the text read so far to it. After a
        // complete document no element is open, and nothing is added.
        if (result_.ok()) flushText();
        else result_.dom.clear();
        // The result is moved out, so a Builder is good for one run.
        return std::move(result_);
    }

private:
    void refuse(const QString& why)
    {
        result_.error = QStringLiteral("%1 (line %2)").arg(why).arg(reader_.lineNumber());
    }
    void noteCut(const QString& what)
    {
        if (result_.cut.isEmpty()) result_.cut = what;  // the first cut is the one worth telling
    }
    // Over a limit: refused (false), or cut when the limits allow it (true).
    bool overLimit(const QString& what)
    {
        // Callers must return at once on false, since the error is already set.
        if (!limits_.cutAtLimits) {
            refuse(what);
            return false;
        }
        noteCut(QStringLiteral("%1 (line %2)").arg(what).arg(reader_.lineNumber()));
        return true;
    }

    void startElement()
    {
        flushText();
        // The size is the depth of the parent, so with a limit of 32 the 33rd level is refused,
        // even when cutAtLimits is set: depth does not go through overLimit.
        if (static_cast<qint64>(open_.size()) >= limits_.maxDepth) {
            refuse(QStringLiteral("more than %1 levels of nested elements").arg(limits_.maxDepth));
            return;
        }
        // Counted before the element is made: with a limit of 2, the third start tag takes this
        // branch and adds no node.
        if (++elements_ > limits_.maxElements) {
            // Cut: the element over the limit and everything after it are left out.
            stopped_ = overLimit(QStringLiteral("more than %1 elements").arg(limits_.maxElements));
            return;
        }
        QDomElement e = input_.namespaces ? result_.dom.createElementNS(reader_.namespaceUri().toString(),
                                                                        reader_.qualifiedName().toString())
                                          : result_.dom.createElement(reader_.qualifiedName().toString());
        for (const QXmlStreamAttribute& a : reader_.attributes()) {
            QString value = a.value().toString();
            // Lengths are in UTF-16 units, as QString counts them. A value that is cut stays on
            // its element, and reading goes on.
            if (value.size() > limits_.maxAttributeLength) {
                if (!overLimit(QStringLiteral("an attribute value of more than %1 characters")
                                   .arg(limits_.maxAttributeLength)))
                    return;
                value.truncate(limits_.maxAttributeLength);
            }
            if (input_.namespaces) e.setAttributeNS(a.namespaceUri().toString(), a.qualifiedName().toString(), value);
            else e.setAttribute(a.qualifiedName().toString(), value);
        }
        // The element joins the tree at its start tag, not its end tag, so a document cut short
        // still holds its open elements. QDomElement is a handle to a shared node, so later
        // children added through open_ appear in the tree.
        if (open_.empty()) result_.dom.appendChild(e);
        else open_.back().appendChild(e);
        open_.push_back(e);
    }

    void endElement()
    {
        flushText();
        if (!open_.empty()) open_.pop_back();
    }

    void characters()
    {
        if (open_.empty()) return;  // white space around the root
        QStringView piece = reader_.text();
        const bool blank = reader_.isWhitespace();
        // Room is measured against all text gathered since the last tag, so splitting a long text
        // into several pieces does not get it past the limit.
        const qint64 room = limits_.maxTextLength - text_.size();
        if (piece.size() > room) {
            // White space between elements is dropped anyway, however long.
            if (blank && !textHasContent_) return;
            if (!overLimit(QStringLiteral("a text of more than %1 characters").arg(limits_.maxTextLength))) return;
            // Once the text is full, room is 0 and later pieces add nothing.
            piece = piece.first(std::max<qint64>(room, 0));
        }
        text_.append(piece);
        if (!blank) textHasContent_ = true;
    }

    // Consecutive pieces of text (Qt splits at CDATA sections) become one
    // node; the text limit holds for it.
    void flushText()
    {
        // White space is kept when the same text also holds something else: the blanks in " a "
        // stay, while a text of blanks alone makes no node.
        if (!text_.isEmpty() && textHasContent_ && !open_.empty())
            open_.back().appendChild(result_.dom.createTextNode(text_));
        text_.clear();
        textHasContent_ = false;
    }

    QXmlStreamReader reader_;
    // Held by reference: the limits and input passed in must live until run returns.
    const XmlLimits& limits_;
    const XmlInput& input_;
    XmlDocument result_;
    std::vector<QDomElement> open_;  // the elements not yet closed, the root first
    qint64 elements_ = 0;
    QString text_;
    bool textHasContent_ = false;
    bool stopped_ = false;  // cut at the element limit: nothing more is read
};

}  // namespace

XmlDocument readBoundedXml(const QByteArray& bytes, const XmlLimits& limits, const XmlInput& input)
{
    return Builder(bytes, limits, input).run();
}

}  // namespace platform
