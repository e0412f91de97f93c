/*
 * Answers the native extension's calls on a computer, by name. invoke looks the name up in one
 * shared table and runs its handler, which checks the arguments before doing anything else.
 * Network details, the device id and picture encoding are really served; the other calls answer a
 * fixed value or throw. Each failure raised here is an ExtensionError whose code tells an unknown
 * call, bad arguments and an unavailable feature apart.
 */
#include "platform/native/ComputerNativeQuenterra.h"

#include "platform/native/ExtensionError.h"
#include "platform/native/ExtensionRegistry.h"
#include "platform/native/HostNetworkInterfaces.h"
#include "platform/native/PicturePixels.h"

#include <QMetaType>
#include <QSysInfo>
#include <functional>
#include <map>

namespace platform::native {
namespace {

using Kind = QMetaType::Type;

[[noreturn]] void badArguments(const QString& name, const QString& why)
{
    throw ExtensionError(QStringLiteral("\"%1\": %2").arg(name, why), ExtensionError::kBadArguments,
                         QStringLiteral("ComputerNativeQuenterra"));
}

// For calls whose result would be misleading if made up; [[noreturn]] lets handlers end with it
// without a return value.
[[noreturn]] void notAvailable(const QString& name, const QString& what)
{
    throw ExtensionError(QStringLiteral("\"%1\": %2 is not available on this computer").arg(name, what),
                         ExtensionError::kNotAvailable, QStringLiteral("ComputerNativeQuenterra"));
}

// Decides by the stored type alone and converts nothing, so the text "5" is no whole number. Int
// also accepts unsigned and 64-bit values, while a kind without a case of its own, such as UInt,
// must match exactly.
bool isKind(const QVariant& v, Kind kind)
{
    const int id = v.typeId();
    switch (kind) {
    case QMetaType::QString: return id == QMetaType::QString;
    case QMetaType::Int:  // any whole number
        return id == QMetaType::Int || id == QMetaType::UInt || id == QMetaType::LongLong || id == QMetaType::ULongLong;
    case QMetaType::QByteArray: return id == QMetaType::QByteArray;
    case QMetaType::QStringList:  // a list of texts, or null for none
        return !v.isValid() || v.isNull() || id == QMetaType::QStringList;
    default: return id == kind;
    }
}

// Checks the count and the kinds of the arguments of one call.
void expectArgs(const QString& name, const QVariantList& args, std::initializer_list<Kind> kinds)
{
    // The count comes first, as the loop below indexes args by the position in kinds.
    if (args.size() != qsizetype(kinds.size()))
        badArguments(name, QStringLiteral("%1 arguments expected, %2 given").arg(kinds.size()).arg(args.size()));
    int i = 0;
    for (Kind kind : kinds) {
        // Positions in the message count from 1. A variant without a type has no type name, hence
        // the "null" text.
        if (!isKind(args[i], kind))
            badArguments(name, QStringLiteral("argument %1 is a %2, a %3 expected")
                                   .arg(i + 1)
                                   .arg(QString::fromLatin1(args[i].typeName() ? args[i].typeName() : "null"),
                                        QString::fromLatin1(QMetaType(kind).name())));
        ++i;
    }
}

// Writes one line per address as name, space, address/prefix length, so an active interface with
// two addresses gives two lines and one without addresses gives none. With nothing active the text
// is empty.
QString networkInfoText()
{
    QStringList lines;
    for (const QVariant& entry : hostNetworkInterfaces()) {
        const QVariantMap map = entry.toMap();
        if (!map.value(QStringLiteral("active")).toBool()) continue;
        for (const QVariant& a : map.value(QStringLiteral("addresses")).toList()) {
            const QVariantMap address = a.toMap();
            lines << QStringLiteral("%1 %2/%3")
                         .arg(map.value(QStringLiteral("name")).toString(),
                              address.value(QStringLiteral("address")).toString())
                         .arg(address.value(QStringLiteral("prefixLength")).toInt());
        }
    }
    return lines.join(QLatin1Char('\n'));
}

// The in-place contract: the pixels in args[0] are replaced by the encoded
// file, the answer is its length.
QVariant encodeInPlace(const QString& name, QVariantList& args)
{
    // Must precede the cast of args[0] below, which is valid only for a variant that really holds
    // a QByteArray.
    expectArgs(name, args, {QMetaType::QByteArray, QMetaType::Int, QMetaType::Int, QMetaType::Int, QMetaType::Int});
    // Format 1 gives a JPEG and 2 a PNG; other numbers are refused before the pixels are touched.
    const int width = args[1].toInt(), height = args[2].toInt(), formato = args[3].toInt();
    if (formato != 1 && formato != 2) badArguments(name, QStringLiteral("unknown picture format %1").arg(formato));
    // A pointer into the caller's own variant, not a copy: writing through it is what hands the
    // file back.
    auto* pixels = static_cast<QByteArray*>(args[0].data());
    const QImage image = imageFromArgbBytes(*pixels, width, height);
    const QByteArray file =
        encodePicture(image, formato == 2 ? PictureFormat::Png : PictureFormat::Jpeg, args[4].toInt());
    // A file larger than the pixels it came from grows the buffer.
    if (file.size() > pixels->size()) pixels->resize(file.size());
    // The buffer never shrinks. For 40000 bytes of pixels and a 5000-byte file it stays at 40000,
    // with old pixels after the file, so the caller must cut it at the returned length. A
    // 50000-byte file would grow it to 50000.
    std::copy(file.cbegin(), file.cend(), pixels->begin());
    return QVariant::fromValue<qint64>(file.size());
}

using Handler = std::function<QVariant(const QString& name, QVariantList& args)>;

// Built once, on the first call, and constant from then on. Handlers get the call's name so that
// their errors can quote it, and the arguments by reference because encodeImage writes its result
// into them.
const std::map<QString, Handler>& handlers()
{
    using K = QMetaType;
    static const std::map<QString, Handler> table = {
        {QStringLiteral("isSupported"),
         [](const QString& n, QVariantList& a) {
             expectArgs(n, a, {});
             // Questions about a feature answer false instead of throwing, so a caller can ask
             // first and avoid the calls that fail.
             return QVariant(false);
         }},
        {QStringLiteral("isMailComposerAvailable"),
         [](const QString& n, QVariantList& a) {
             expectArgs(n, a, {});
             return QVariant(false);
         }},
        {QStringLiteral("isShareImageOnSocialAvailable"),
         [](const QString& n, QVariantList& a) {
             expectArgs(n, a, {});
             return QVariant(false);
         }},
        {QStringLiteral("shareImageOnSocial"),
         [](const QString& n, QVariantList& a) {
             expectArgs(n, a, {K::QString, K::QString, K::QString});
             // Sharing reports failure through its result, unlike the mail, alert and calendar
             // calls, which throw.
             return QVariant(false);
         }},
        {QStringLiteral("shareImage"),
         [](const QString& n, QVariantList& a) {
             expectArgs(n, a, {K::QString, K::QString, K::QString});
             return QVariant(false);
         }},
        {QStringLiteral("sendMailWithOptions"),
         [](const QString& n, QVariantList& a) -> QVariant {
             // Arguments are checked even though the call cannot succeed, so a malformed call
             // reports bad arguments, not a missing feature. The lambda spells out its QVariant
             // result because it has no return statement to deduce it from.
             expectArgs(n, a, {K::QString, K::QString, K::QString, K::QString, K::QString, K::QStringList});
             notAvailable(n, QStringLiteral("a mail composer"));
         }},
        {QStringLiteral("showAlertWithTitleAndMessage"),
         [](const QString& n, QVariantList& a) -> QVariant {
             expectArgs(n, a, {K::QString, K::QString, K::QString, K::QString});
             notAvailable(n, QStringLiteral("a native alert"));
         }},
        {QStringLiteral("addEventToCalendar"),
         [](const QString& n, QVariantList& a) -> QVariant {
             expectArgs(n, a, {K::QString, K::QString, K::UInt, K::UInt, K::QString, K::QString});
             notAvailable(n, QStringLiteral("a calendar"));
         }},
        {QStringLiteral("getInterfaces"),
         [](const QString& n, QVariantList& a) {
             expectArgs(n, a, {});
             return QVariant(hostNetworkInterfaces());
         }},
        {QStringLiteral("getNetworkInfo"),
         [](const QString& n, QVariantList& a) {
             expectArgs(n, a, {});
             return QVariant(networkInfoText());
         }},
        {QStringLiteral("getDeviceId"),
         [](const QString& n, QVariantList& a) {
             expectArgs(n, a, {});
             // The id comes from the operating system and is empty when Qt cannot determine one.
             return QVariant(QString::fromLatin1(QSysInfo::machineUniqueId()));
         }},
        {QStringLiteral("getOSVersion"),
         [](const QString& n, QVariantList& a) {
             expectArgs(n, a, {});
             // A fixed 0, not a version read from the system.
             return QVariant(0);
         }},
        {QStringLiteral("encodeImage"), encodeInPlace},
    };
    return table;
}

}  // namespace

// The arguments may be changed by the call: after encodeImage the first one holds the encoded
// file. Names must match exactly, including case.
QVariant ComputerNativeQuenterra::invoke(const QString& name, QVariantList& args)
{
    const auto it = handlers().find(name);
    if (it == handlers().end())
        throw ExtensionError(QStringLiteral("\"%1\" has no call \"%2\"").arg(EXTENSION_ID, name),
                             ExtensionError::kUnknownCall, QStringLiteral("ComputerNativeQuenterra"));
    return it->second(name, args);
}

// Registers a factory, not an object: each run of it makes a new instance, which costs little
// since the handler table is shared. Both texts passed to the factory are ignored.
void ComputerNativeQuenterra::registerAsExtension()
{
    ExtensionRegistry::registerExtension(
        EXTENSION_ID, [](const QString&, const QString&) { return std::make_shared<ComputerNativeQuenterra>(); });
}

}  // namespace platform::native
