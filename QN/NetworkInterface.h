#pragma once
// One network interface with its addresses, as the native half reports it.
// The constructor takes `active` before `hardwareAddress`, unlike the order
// of the fields.
#include "QN/InterfaceAddress.h"

#include <QList>
#include <QString>
#include <QVariantList>

namespace QN {

class NetworkInterface {
public:
    NetworkInterface() = default;
    NetworkInterface(QString name, QString displayName, int mtu, bool active, QString hardwareAddress,
                     QList<InterfaceAddress> addresses)
        : name_(std::move(name)),
          displayName_(std::move(displayName)),
          mtu_(mtu),
          hardwareAddress_(std::move(hardwareAddress)),
          active_(active),
          addresses_(std::move(addresses))
    {
    }

    // Builds the record from one element of the "getInterfaces" answer (a map
    // with the record's field names; addresses a list of address maps).
    // Throws platform::Error for an element that is not such a record.
    static NetworkInterface fromAnswer(const QVariant& element);

    const QString& name() const { return name_; }
    const QString& displayName() const { return displayName_; }
    int mtu() const { return mtu_; }
    const QString& hardwareAddress() const { return hardwareAddress_; }
    bool active() const { return active_; }
    const QList<InterfaceAddress>& addresses() const { return addresses_; }

    bool operator==(const NetworkInterface&) const = default;

private:
    QString name_;
    QString displayName_;
    int mtu_ = -1;
    QString hardwareAddress_;
    bool active_ = false;
    QList<InterfaceAddress> addresses_;
};

}  // namespace QN
