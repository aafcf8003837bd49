#pragma once

#include <string>
#include <vector>

// Name look-up. Both calls block; any thread.
namespace felt::engine::Dns {

// The addresses of a host, IPv4 and IPv6, as text in the resolver's order. Throws when there are none.
std::vector<std::string> Resolve(const std::string& host);

// The name of this device.
std::string HostName();

inline bool IsIPv4(const std::string& address) {
    return address.find(':') == std::string::npos;
}

}  // namespace felt::engine::Dns
