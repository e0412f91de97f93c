#pragma once
// The one way the app reads XML that comes from outside (scene files, the
// catalogue's records, the message catalogue, clip files): a single pass of
// QXmlStreamReader that builds the DOM as it goes and checks the limits
// before each node is made, so a tree that breaks them is never built.
// Deep nesting is what it guards against first: Qt's DOM parses it in time
// growing with the square of the depth and frees it recursively, so a file a
// few thousand levels deep would hang or crash any reader given the bytes.
//
// A document type declaration is refused (no file of the app has one, and it
// is where entity tricks live); comments and processing instructions are
// dropped; text that is only white space is dropped, as QDomDocument does.
#include <QByteArray>
#include <QDomDocument>
#include <QString>

namespace platform {

struct XmlLimits {
    int maxDepth = 32;                 // levels of nested elements, the root being 1
    qint64 maxElements = 10000;        // elements in the whole document
    qint64 maxTextLength = 16384;      // characters of one text (all between two tags)
    qint64 maxAttributeLength = 4096;  // characters of one attribute value
    // Past the element, text or attribute limit: false refuses the document;
    // true keeps what came before (the elements before the one over the
    // limit, the text or value cut to its limit) and reports the cut.
    bool cutAtLimits = false;
};

struct XmlInput {
    bool namespaces = false;  // namespace processing, as QDomDocument::setContent(bytes, true)
    // The bytes are the beginning of a longer file: running out of them
    // is a cut, not a fault.
    bool isHead = false;
};

struct XmlDocument {
    QDomDocument dom;
    QString error;  // why the document was refused (for the log); empty when read
    QString cut;    // what cut it short; empty when it was read whole
    bool ok() const { return error.isEmpty(); }
};

// Depth over its limit and anything that is not well-formed XML always
// refuse the document (error names the line and column).
XmlDocument readBoundedXml(const QByteArray& bytes, const XmlLimits& limits, const XmlInput& input = {});

}  // namespace platform
