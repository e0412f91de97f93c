/*
 * Turns file names and XML bytes handed in by the caller into catalogue records. Objects and
 * backgrounds are judged by their name alone. Puppets and scenes go through one bounded XML parse,
 * and a parse failure comes back as a null record with its reason in `why`. Values read from
 * puppet XML are checked after the record is filled, so both puppet forms pass the same checks
 * before the record is handed out. The functions share only constants, so they can be called in
 * any order.
 */
#include "Code/LibreriaRecords.h"

#include "Code/FileLimits.h"
#include "Code/GuidForm.h"
#include "Code/InfoAttributes.h"
#include "Code/ScenaFilePaths.h"
#include "Code/SceneDigest.h"
#include "platform/AppPaths.h"
#include "platform/xml/BoundedXml.h"

#include <QDomDocument>

namespace Code::LibreriaRecords {

namespace {

// Both folder prefixes end in "/", so a name is appended to them directly. They are
// application-relative, and the object prefix has the same text that findObjectClip demands before
// it accepts a clip path.
const QString kObjectsDir = QStringLiteral("assets/objects/");
const QString kBackgroundDir = QStringLiteral("assets/background/");
const QString kNewObjectPrefix = QStringLiteral("o_");

// Fills `doc` and answers true only when the content parses within `limits` and has a root
// element, so callers may use documentElement() without a null check. On false, `why` holds the
// reason. `isHead` tells the reader that the bytes may stop before the document's end.
bool parse(const QByteArray& content, const platform::XmlLimits& limits, bool isHead, QDomDocument& doc, QString& why)
{
    platform::XmlDocument read = platform::readBoundedXml(content, limits, {.namespaces = false, .isHead = isHead});
    if (!read.ok()) {
        why = read.error;
        return false;
    }
    doc = std::move(read.dom);
    if (doc.documentElement().isNull()) {
        why = QStringLiteral("no root element");
        return false;
    }
    return true;
}

// A missing child gives a null element, whose text is empty, so an absent field and an empty one
// look the same to the callers.
QString childText(const QDomElement& root, const QString& name) { return root.firstChildElement(name).text(); }

// A child's number; one that is not finite reads as `fallback`, logged.
double childNumber(const QDomElement& root, const QString& name, double fallback = 0)
{
    return AttributeForm::finiteNumber(childText(root, name), fallback,
                                       QStringLiteral("Custom puppet record: ") + name);
}

// The older form, with one child element per field; nothing writes it now.
void readElementForm(const QDomElement& root, InfoPuppet& p)
{
    p.categoria = QStringLiteral("custom");
    p.setCustom(true);
    p.guid = childText(root, QStringLiteral("guid"));
    p.time = childNumber(root, QStringLiteral("time"));
    p.nome = childText(root, QStringLiteral("name"));
    p.className = childText(root, QStringLiteral("classname"));
    // The scale falls back to 1, since 0 would shrink the face to nothing; the shifts and the time
    // fall back to 0.
    p.testaScale = childNumber(root, QStringLiteral("headScale"), 1);
    p.testaShiftX = childNumber(root, QStringLiteral("headX"));
    p.testaShiftY = childNumber(root, QStringLiteral("headY"));
    p.TestaFile = childText(root, QStringLiteral("headFile"));
    p.fileMiniatura = childText(root, QStringLiteral("iconFile"));
}

// Empty is allowed because a puppet record may name no face or icon file; a name that is present
// must be plain.
bool isEmptyOrPlainName(const QString& name) { return name.isEmpty() || platform::AppPaths::isPlainFileName(name); }

}  // namespace

// Compares the characters after a dot at a fixed place from the end. For "cat.SVG" and "svg",
// `dot` is 7 - 3 - 1 = 3, the character there is ".", and "SVG" matches without regard to case. A
// name too short to hold the dot gives a negative `dot` and answers false before at() could read
// out of range.
bool hasExtension(const QString& fileName, QLatin1StringView extension)
{
    const qsizetype dot = fileName.size() - extension.size() - 1;
    return dot >= 0 && fileName.at(dot) == QLatin1Char('.') &&
           QStringView(fileName).sliced(dot + 1).compare(extension, Qt::CaseInsensitive) == 0;
}

// The "o_" prefix is dropped from the record's name and thumbnail but kept in the clip path, which
// must match the file on disk. For folder "animali" and file "o_gatto.svg", `nome` is "gatto",
// `file` is "assets/objects/animali/o_gatto.svg", the thumbnail is
// "assets/objects/animali/gatto_icon.png" and `isNew` is true. A file with another extension
// leaves `record` null.
ObjectClip objectFromFile(const QString& relativeFolder, const QString& fileName)
{
    ObjectClip clip;
    if (!hasExtension(fileName, kClipExtension)) return clip;
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    QString nome = fileName.left(dot);
    if (nome.startsWith(kNewObjectPrefix)) {
        nome.remove(0, kNewObjectPrefix.size());
        clip.isNew = true;
    }
    // Takes the text before the first "/", so "a/b" gives "a" and an empty folder gives an empty
    // category.
    const QString categoria = relativeFolder.section(QLatin1Char('/'), 0, 0);
    auto record = std::make_shared<InfoOggetto>();
    record->categoria = categoria;
    record->nome = nome;
    record->file = kObjectsDir + categoria + QLatin1Char('/') + fileName;
    record->fileMiniatura = kObjectsDir + categoria + QLatin1Char('/') + nome + QStringLiteral("_icon.png");
    clip.record = std::move(record);
    return clip;
}

std::shared_ptr<InfoBackground> backgroundFromFile(const QString& fileName, bool ownPhoto)
{
    if (!hasExtension(fileName, QLatin1StringView("jpg"))) return nullptr;
    // Thumbnails lie beside the pictures as "_icon.jpg" files; without this test each would be
    // listed as a background of its own.
    if (fileName.contains(QLatin1String("_icon."))) return nullptr;
    // The 4 characters cut off are ".jpg" in whatever letter case, which the extension test has
    // already found there. A file named just ".jpg" passes that test and is dropped by the
    // empty-name test.
    const QString nome = fileName.left(fileName.size() - 4);
    if (nome.isEmpty()) return nullptr;
    auto record = std::make_shared<InfoBackground>();
    record->nome = nome;
    record->custom = ownPhoto;
    record->colore = InfoBackground::kWhite;
    // An own photo keeps bare file names, which deleteOwnBackgroundFiles later joins to the
    // storage folder; a built-in picture carries its application-relative path.
    if (ownPhoto) {
        record->file = fileName;
        record->fileMiniatura = nome + QStringLiteral("_icon.jpg");
    } else {
        record->file = kBackgroundDir + fileName;
        record->fileMiniatura = kBackgroundDir + nome + QStringLiteral("_icon.jpg");
    }
    return record;
}

std::shared_ptr<InfoPuppet> customPuppetFromXml(const QByteArray& content, QString& why)
{
    QDomDocument doc;
    if (!parse(content, FileLimits::kPuppetRecordXml, false, doc, why)) return nullptr;
    const QDomElement root = doc.documentElement();
    auto record = std::make_shared<InfoPuppet>();
    // The presence of a "guid" child element decides the form: with it the fields are read from
    // child elements, without it the root goes to LoadFromXML.
    if (!root.firstChildElement(QStringLiteral("guid")).isNull()) {
        readElementForm(root, *record);
    } else {
        record->LoadFromXML(root);
    }
    // The GUID names the puppet's files and the face and icon are opened by
    // name, so a record that would lead elsewhere is refused whole.
    if (!isGuid(record->guid)) {
        why = QStringLiteral("its guid \"%1\" is not a GUID").arg(record->guid);
        return nullptr;
    }
    if (!isEmptyOrPlainName(record->TestaFile)) {
        why = QStringLiteral("its face file \"%1\" is not a plain file name").arg(record->TestaFile);
        return nullptr;
    }
    // The thumbnail name is optional in the record; an absent one counts as empty and passes.
    const QString icon = record->fileMiniatura.value_or(QString());
    if (!isEmptyOrPlainName(icon)) {
        why = QStringLiteral("its icon file \"%1\" is not a plain file name").arg(icon);
        return nullptr;
    }
    return record;
}

std::shared_ptr<InfoScena> sceneFromXml(const QString& fileName, const QByteArray& content, bool contentIsHead,
                                        QString& why, QString* digest)
{
    // The name is tested before the content, so a wrongly named file is refused without being
    // parsed.
    const QString guid = ScenaFilePaths::guidOfSceneFile(fileName);
    if (guid.isEmpty()) {
        why = QStringLiteral("its name is not a GUID followed by \".xml\", the name the app opens scene files by");
        return nullptr;
    }
    QDomDocument doc;
    if (!parse(content, FileLimits::kSceneXml, contentIsHead, doc, why)) return nullptr;
    // A file without a `layout` element is still accepted: the null element has no attributes, so
    // the scene counts as not landscape. Only the exact text "true" sets the flag.
    const QDomElement layout = doc.documentElement().firstChildElement(QStringLiteral("layout"));
    auto record = std::make_shared<InfoScena>();
    record->custom = true;
    record->file = fileName;
    record->guid = guid;
    record->fileMiniatura = guid + QStringLiteral("_icon.jpg");
    record->horizzontal = layout.attribute(QStringLiteral("landscape")) == QLatin1String("true");
    // Written only on success; after a refusal the caller's string is unchanged.
    if (digest) *digest = SceneDigest::ofSceneRoot(doc.documentElement());
    return record;
}

}  // namespace Code::LibreriaRecords
