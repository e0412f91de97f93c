#include "QN/Util/MultiLang/ML.h"

#include "QN/Util/QNLog.h"
#include "QN/Util/TraceFailures.h"
#include "platform/AppPaths.h"
#include "platform/Diagnostics.h"
#include "platform/Lifetime.h"
#include "platform/Runtime.h"
#include "platform/files/RegularFile.h"
#include "platform/xml/BoundedXml.h"

#include <QDomDocument>
#include <optional>

namespace QN {
namespace {
const QString kFileSuffix = QStringLiteral(".QNLang.xml");
const QString kMessages = QStringLiteral("messages");
const QString kRet = QStringLiteral("#RET#");
const QString kText = QStringLiteral("text");

// The shipped catalogue is some 6 KB, 3 levels deep, one element per message
// and language; a full translation of every screen stays far below these.
constexpr qint64 kCatalogueBytes = 4 * 1024 * 1024;
constexpr platform::XmlLimits kCatalogueXml{
    .maxDepth = 16,
    .maxElements = 50000,
    .maxTextLength = 16384,
    .maxAttributeLength = 4096,
    .cutAtLimits = false,
};

// Characters that never make a value worth translating: blanks, digits and
// 31 signs (45 in all).
const QString kUntranslatable =
    QStringLiteral("\r\n \t0123456789#{},.;:!\"()/\\\u00B0@\u00E7\u2022~&%'\u00A7|-*+[]\u2013<>");

struct State {
    QString lingua;
    QString fileName;
    QString modulo;
    QStringList namespacePath;
    QStringList propertyNames;
    std::optional<QDomDocument> document;
    bool loadFailed = false;         // the last load ended without a document
    platform::Lifetime pendingLoad;  // expired to cancel a load not yet run
};

State& state()
{
    static State s;
    return s;
}

bool consultsCatalogue() { return state().lingua != ML::LinguaDiSviluppo || ML::traduciLinguaDiSviluppo; }

// The child element of that exact name; none for an empty name (Qt would
// take the first child of any name).
QDomElement childNamed(const QDomElement& parent, const QString& name)
{
    if (parent.isNull() || name.isEmpty()) return {};
    return parent.firstChildElement(name);
}

QDomElement walkPath(QDomElement el, const QStringList& path)
{
    for (const QString& part : path) {
        el = childNamed(el, part);
        if (el.isNull()) break;
    }
    return el;
}

void loadCatalogue(const QString& fileName)
{
    const QString path = platform::AppPaths::inAppDir(fileName);
    const platform::FileRead read = platform::readRegularFile(path, kCatalogueBytes);
    if (!read.ok()) {
        QNLog::Log(path + QStringLiteral(": ") + read.error, QNLog::ERRORE);
        state().loadFailed = true;
        return;
    }
    platform::XmlDocument doc = platform::readBoundedXml(read.bytes, kCatalogueXml);
    if (!doc.ok()) {
        QNLog::traceException(QStringLiteral("The message catalogue %1 is refused: %2").arg(path, doc.error),
                              QStringLiteral("ML catalogue load"));
        state().loadFailed = true;
        return;
    }
    state().document = std::move(doc.dom);
}

QString argumentText(const QVariant& arg, int n)
{
    if (!arg.isValid() || arg.isNull() || !arg.canConvert<QString>())
        throw platform::Error(QStringLiteral("Msg: argument %1 has no text").arg(n), QStringLiteral("ML::Msg"));
    return arg.toString();
}

void translateProperties(LayoutElement& el)
{
    if (!el.properties) {
        QNLog::traceException(QStringLiteral("Traduci: the element \"%1\" has no property map").arg(el.id),
                              QStringLiteral("ML::Traduci"));
        return;
    }
    State& s = state();
    for (const QString& name : s.propertyNames) {
        traceFailures([&] {
            auto it = el.properties->find(name);
            if (it == el.properties->end() || !it->isValid() || it->isNull()) return;
            const QString original = it->toString();
            if (!ML::IsTranslatable(original)) return;
            QString value = original;
            if (consultsCatalogue()) {
                QStringList path{s.modulo};
                path << s.namespacePath << el.id << name << s.lingua;
                const QString found = walkPath(s.document->documentElement(), path).text();
                if (!found.isEmpty()) value = found;
            }
            if (name == kText && el.plainMultiLineText) value.replace(kRet, QStringLiteral("\n"));
            if (value != original) *it = value;
        });
    }
}

void walk(std::vector<LayoutElement>& elements)
{
    for (LayoutElement& el : elements) {
        if (el.kind == LayoutElement::Kind::DataGridColumn) continue;
        traceFailures([&] {
            if (!el.children.empty()) walk(el.children);
            else if (!el.gridColumns.empty()) walk(el.gridColumns);
        });
        translateProperties(el);
    }
}
}  // namespace

void ML::Init(const QString& app, const QString& lingua, const QString& modulo)
{
    if (app.isEmpty()) return;
    traceFailures([&] {
        State& s = state();
        s.fileName = app + kFileSuffix;
        s.lingua = lingua;
        s.modulo = modulo;
        s.propertyNames = {QStringLiteral("label"),   QStringLiteral("text"),   QStringLiteral("Titolo"),
                           QStringLiteral("toolTip"), QStringLiteral("prompt"), QStringLiteral("DescDefault"),
                           QStringLiteral("title")};
        s.loadFailed = false;
        s.pendingLoad.expire();  // a later Init replaces a load not yet run
        platform::Runtime::instance().callLater([fileName = s.fileName] { loadCatalogue(fileName); },
                                                s.pendingLoad.weak());
    });
}

bool ML::IsXMLLoaded() { return state().document.has_value(); }

bool ML::LoadFailed() { return state().loadFailed; }

QString ML::Msg(int id, const QString& messaggio, const QVariantList& args)
{
    QString result;
    try {
        QString text = messaggio;
        const State& s = state();
        if (s.document && consultsCatalogue()) {
            const QDomElement message = childNamed(childNamed(s.document->documentElement(), kMessages),
                                                   QStringLiteral("ID") + QString::number(id));
            const QString found = childNamed(message, s.lingua).text();
            if (!found.isEmpty()) text = found;
        }
        for (qsizetype i = 0; i < args.size(); ++i) {
            const int n = static_cast<int>(i) + 1;
            const QString placeholder = QStringLiteral("#P%1#").arg(n);
            const QString value = argumentText(args[i], n);
            const qsizetype at = text.indexOf(placeholder);
            if (at >= 0) text.replace(at, placeholder.size(), value);
        }
        text.replace(kRet, QStringLiteral("\n"));
        result = text;
    } catch (const std::exception& e) {
        QNLog::traceException(e);
        result = messaggio;
    } catch (...) {
        QNLog::traceException(QStringLiteral("unknown exception"), QStringLiteral("ML::Msg"));
        result = messaggio;
    }
    if (AbilitaTraduzioneDiTest) result.prepend(QLatin1Char('.'));
    return result;
}

QString ML::Lingua() { return state().lingua; }

void ML::setLingua(const QString& lingua) { state().lingua = lingua; }

void ML::Traduci(LayoutElement& obj, const QString& nameSpace)
{
    traceFailures([&] {
        state().namespacePath = nameSpace.split(QLatin1Char('.'), Qt::SkipEmptyParts);
        if (!state().document) return;
        walk(obj.children);
    });
}

QString ML::TraduciDiretto(const QString& id, const QString& prop)
{
    QString result;
    traceFailures([&] {
        const State& s = state();
        if (!s.document || !consultsCatalogue()) return;
        QStringList path{s.modulo};
        path << id.split(QLatin1Char('.')) << prop << s.lingua;
        result = walkPath(s.document->documentElement(), path).text();
    });
    return result;
}

bool ML::IsTranslatable(const QString& value)
{
    const QString trimmed = value.trimmed();
    for (const QChar c : trimmed)
        if (!kUntranslatable.contains(c)) return true;
    return false;
}

QString ML::fileName() { return state().fileName; }

void ML::resetState()
{
    State& s = state();
    s.pendingLoad.expire();
    s = State();
    LinguaDiSviluppo = QStringLiteral("it");
    traduciLinguaDiSviluppo = false;
    AbilitaTraduzioneDiTest = false;
}

}  // namespace QN
