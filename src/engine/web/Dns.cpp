/*
 * Turns a host name into address texts through the system's resolver, and reads this device's own
 * name.
 */
#include "engine/web/Dns.h"

#include <netdb.h>
#include <unistd.h>

#include <algorithm>

#include "base/Error.h"
#include "base/ScopeExit.h"

namespace felt::engine::Dns {

std::vector<std::string> Resolve(const std::string& host) {
    addrinfo hints{};
    // With the family left unspecified, both IPv4 and IPv6 come back; naming one socket type keeps
    // an address from being listed once per type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* results = nullptr;
    if (const int failure = getaddrinfo(host.c_str(), nullptr, &hints, &results)) {
        throw Error("cannot resolve \"{}\": {}", host, gai_strerror(failure));
    }
    // Set up after the check, as a failed look-up leaves no list to free.
    const ScopeExit release([&] { freeaddrinfo(results); });

    std::vector<std::string> addresses;
    for (const addrinfo* result = results; result; result = result->ai_next) {
        char text[NI_MAXHOST];
        if (getnameinfo(result->ai_addr, result->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) !=
            0) {
            continue;
        }
        if (std::find(addresses.begin(), addresses.end(), text) == addresses.end()) addresses.push_back(text);
    }
    if (addresses.empty()) throw Error("\"{}\" has no address", host);
    return addresses;
}

std::string HostName() {
    char name[NI_MAXHOST] = {};
    // The last byte stays zero, so even a name cut short is terminated.
    return gethostname(name, sizeof name - 1) == 0 ? name : "localhost";
}

}  // namespace felt::engine::Dns
