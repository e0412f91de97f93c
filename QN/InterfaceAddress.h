#pragma once
// One address of a network interface, as the native half reports it.
#include <QString>

namespace QN {

class InterfaceAddress {
public:
    InterfaceAddress() = default;
    InterfaceAddress(QString address, QString broadcast, int prefixLength, QString ipVersion)
        : address_(std::move(address)),
          broadcast_(std::move(broadcast)),
          prefixLength_(prefixLength),
          ipVersion_(std::move(ipVersion))
    {
    }

    const QString& address() const { return address_; }
    const QString& broadcast() const { return broadcast_; }
    int prefixLength() const { return prefixLength_; }
    const QString& ipVersion() const { return ipVersion_; }

    bool operator==(const InterfaceAddress&) const = default;

private:
    QString address_;
    QString broadcast_;
    int prefixLength_ = -1;
    QString ipVersion_ = QStringLiteral("IPV4");
};

}  // namespace QN
