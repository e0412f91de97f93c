#include "QN/NetworkInterface.h"

#include "platform/Diagnostics.h"

#include <QVariantMap>

namespace QN {
namespace {

[[noreturn]] void notARecord(const QString& what)
{
    throw platform::Error(QStringLiteral("The \"getInterfaces\" answer holds %1").arg(what),
                          QStringLiteral("NetworkInterface::fromAnswer"));
}

QVariantMap recordMap(const QVariant& element, const QStringList& fields, const QString& kind)
{
    if (element.typeId() != QMetaType::QVariantMap)
        notARecord(QStringLiteral("a %1 where a %2 was expected")
                       .arg(QString::fromLatin1(element.typeName() ? element.typeName() : "null"), kind));
    const QVariantMap map = element.toMap();
    for (const QString& field : fields)
        if (!map.contains(field)) notARecord(QStringLiteral("a %1 without \"%2\"").arg(kind, field));
    return map;
}

int intField(const QVariantMap& map, const QString& field, const QString& kind)
{
    bool ok = false;
    const int value = map.value(field).toInt(&ok);
    if (!ok) notARecord(QStringLiteral("a %1 whose \"%2\" is not a number").arg(kind, field));
    return value;
}

InterfaceAddress addressFromAnswer(const QVariant& element)
{
    static const QStringList fields = {QStringLiteral("address"), QStringLiteral("broadcast"),
                                       QStringLiteral("prefixLength"), QStringLiteral("ipVersion")};
    const QString kind = QStringLiteral("InterfaceAddress");
    const QVariantMap map = recordMap(element, fields, kind);
    return InterfaceAddress(map.value(fields[0]).toString(), map.value(fields[1]).toString(),
                            intField(map, fields[2], kind), map.value(fields[3]).toString());
}

}  // namespace

NetworkInterface NetworkInterface::fromAnswer(const QVariant& element)
{
    static const QStringList fields = {
        QStringLiteral("name"),   QStringLiteral("displayName"),     QStringLiteral("mtu"),
        QStringLiteral("active"), QStringLiteral("hardwareAddress"), QStringLiteral("addresses")};
    const QString kind = QStringLiteral("NetworkInterface");
    const QVariantMap map = recordMap(element, fields, kind);
    const QVariant addressList = map.value(QStringLiteral("addresses"));
    if (addressList.typeId() != QMetaType::QVariantList)
        notARecord(QStringLiteral("a NetworkInterface whose \"addresses\" is not a list"));
    QList<InterfaceAddress> addresses;
    for (const QVariant& a : addressList.toList()) addresses << addressFromAnswer(a);
    return NetworkInterface(map.value(fields[0]).toString(), map.value(fields[1]).toString(),
                            intField(map, fields[2], kind), map.value(fields[3]).toBool(),
                            map.value(fields[4]).toString(), addresses);
}

}  // namespace QN
