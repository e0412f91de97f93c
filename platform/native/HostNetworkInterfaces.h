#pragma once
// The network interfaces of the computer the app runs on, read with
// getifaddrs(3) (Qt's own interface list lives in a module the app does not
// link). Each interface is a map with the keys the extension's
// "getInterfaces" answer uses:
//   name, displayName (text), mtu (int, -1 unknown), active (bool),
//   hardwareAddress (text, "AA:BB:..." or empty),
//   addresses (list of maps: address, broadcast (text), prefixLength (int),
//   ipVersion ("IPV4" or "IPV6")).
// Interfaces keep the order the system lists them in.
#include <QVariantList>

namespace platform::native {

QVariantList hostNetworkInterfaces();

}  // namespace platform::native
