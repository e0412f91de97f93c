/*
 * Turns the flat getifaddrs list, where one interface can have several entries, into one map per
 * interface. The first entry of a name creates its record, and later ones add addresses or the
 * hardware address to it. The records become maps once the system's list is freed. On systems that
 * are neither Unix nor Apple it reports an error and returns an empty list.
 */
#include "platform/native/HostNetworkInterfaces.h"

#include "platform/Diagnostics.h"

#include <QVariantMap>
#include <bit>
#include <cerrno>
#include <cstring>
#include <map>
#include <vector>

#if defined(__unix__) || defined(__APPLE__)
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif
#if defined(__linux__)
#include <linux/if_packet.h>
#endif

namespace platform::native {

#if defined(__unix__) || defined(__APPLE__)
namespace {

// One interface while its entries are gathered. The defaults stand for what no entry told.
struct Collected {
    QString name;
    bool active = false;
    int mtu = -1;
    QString hardwareAddress;
    QVariantList addresses;
};

// Numeric text of an IPv4 or IPv6 address, empty for other families. The buffer has the IPv6 size,
// the longer of the two.
QString addressText(const sockaddr* sa)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (sa->sa_family == AF_INET) {
        const auto* in = reinterpret_cast<const sockaddr_in*>(sa);
        if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) return QString::fromLatin1(text);
    } else if (sa->sa_family == AF_INET6) {
        const auto* in6 = reinterpret_cast<const sockaddr_in6*>(sa);
        if (inet_ntop(AF_INET6, &in6->sin6_addr, text, sizeof text)) return QString::fromLatin1(text);
    }
    return {};
}

int prefixLength(const sockaddr* mask)
{
    if (!mask) return -1;
    const unsigned char* bytes = nullptr;
    std::size_t count = 0;
    if (mask->sa_family == AF_INET) {
        bytes = reinterpret_cast<const unsigned char*>(&reinterpret_cast<const sockaddr_in*>(mask)->sin_addr);
        count = 4;
    } else if (mask->sa_family == AF_INET6) {
        bytes = reinterpret_cast<const unsigned char*>(&reinterpret_cast<const sockaddr_in6*>(mask)->sin6_addr);
        count = 16;
    } else {
        return -1;
    }
    int bits = 0;
    for (std::size_t i = 0; i < count; ++i) bits += std::popcount(static_cast<unsigned>(bytes[i]));
    return bits;
}

int interfaceMtu(int socketFd, const QByteArray& name)
{
    // The request's name field holds IFNAMSIZ bytes including the closing zero, so a longer name
    // is refused before the copy. The zeroed request supplies that closing zero.
    if (socketFd < 0 || name.size() >= IFNAMSIZ) return -1;
    ifreq request{};
    std::memcpy(request.ifr_name, name.constData(), std::size_t(name.size()));
    if (ioctl(socketFd, SIOCGIFMTU, &request) != 0) return -1;
    return request.ifr_mtu;
}

QString hardwareText(const sockaddr* sa)
{
#if defined(__linux__)
    if (sa->sa_family != AF_PACKET) return {};
    const auto* ll = reinterpret_cast<const sockaddr_ll*>(sa);
    QStringList parts;
    // sll_addr has room for 8 bytes while sll_halen may state a longer address, so the loop stops
    // at whichever limit comes first.
    for (int i = 0; i < ll->sll_halen && i < 8; ++i)
        parts << QStringLiteral("%1").arg(ll->sll_addr[i], 2, 16, QLatin1Char('0')).toUpper();
    return parts.join(QLatin1Char(':'));
#else
    (void)sa;
    return {};
#endif
}

}  // namespace

QVariantList hostNetworkInterfaces()
{
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        reportError(QStringLiteral("The network interfaces cannot be listed: %1")
                        .arg(QString::fromLocal8Bit(std::strerror(errno))));
        return {};
    }
    std::vector<Collected> order;
    std::map<QString, std::size_t> index;
    // Carries no traffic: the MTU request just needs a descriptor. If it cannot be opened, each
    // mtu stays -1 and the listing goes on.
    const int socketFd = socket(AF_INET, SOCK_DGRAM, 0);
    for (const ifaddrs* it = list; it; it = it->ifa_next) {
        if (!it->ifa_name) continue;
        const QByteArray rawName(it->ifa_name);
        const QString name = QString::fromLocal8Bit(rawName);
        // Leaves the position of a known name alone: entries lo, eth0, lo go to records 0, 1, 0.
        auto [pos, fresh] = index.try_emplace(name, order.size());
        if (fresh) {
            Collected c;
            c.name = name;
            c.active = (it->ifa_flags & IFF_UP) != 0;
            c.mtu = interfaceMtu(socketFd, rawName);
            order.push_back(c);
        }
        // Taken after push_back, which may move the records and would leave an earlier reference
        // dangling.
        Collected& entry = order[pos->second];
        // An interface without an address is still listed, since its record exists by now.
        if (!it->ifa_addr) continue;
        const int family = it->ifa_addr->sa_family;
        if (family == AF_INET || family == AF_INET6) {
            QVariantMap address;
            address.insert(QStringLiteral("address"), addressText(it->ifa_addr));
            // The broadcast field shares its place with the peer address of point-to-point links,
            // so the flag must confirm what it holds.
            const bool hasBroadcast = family == AF_INET && (it->ifa_flags & IFF_BROADCAST) && it->ifa_broadaddr;
            address.insert(QStringLiteral("broadcast"), hasBroadcast ? addressText(it->ifa_broadaddr) : QString());
            address.insert(QStringLiteral("prefixLength"), prefixLength(it->ifa_netmask));
            address.insert(QStringLiteral("ipVersion"),
                           family == AF_INET ? QStringLiteral("IPV4") : QStringLiteral("IPV6"));
            entry.addresses << address;
        } else if (entry.hardwareAddress.isEmpty()) {
            entry.hardwareAddress = hardwareText(it->ifa_addr);
        }
    }
    if (socketFd >= 0) close(socketFd);
    freeifaddrs(list);

    QVariantList result;
    for (const Collected& c : order) {
        QVariantMap map;
        map.insert(QStringLiteral("name"), c.name);
        map.insert(QStringLiteral("displayName"), c.name);
        map.insert(QStringLiteral("mtu"), c.mtu);
        map.insert(QStringLiteral("active"), c.active);
        map.insert(QStringLiteral("hardwareAddress"), c.hardwareAddress);
        map.insert(QStringLiteral("addresses"), c.addresses);
        result << map;
    }
    return result;
}

#else

QVariantList hostNetworkInterfaces()
{
    reportError(QStringLiteral("Listing network interfaces is not implemented on this system"));
    return {};
}

#endif

}  // namespace platform::native
