#pragma once

#include <functional>
#include <string>

// Small probes of the network, for the scripts. The first two block for their name look-ups.
namespace felt::ComUtil {

// This device's last IPv4 address; empty when it has none.
std::string GetAddressIP();

constexpr const char* kNoSuchDomain = "请输入正确的域名,或者您的电脑没有联互联网";

// The last IPv4 address of the address's host, or else its first one; on failure kNoSuchDomain.
std::string GetDomainIP(const std::string& url);

// Calls back once, with the round trip in milliseconds or with -1 when there is no network. It looks once a
// second and has no time-out. Main thread only.
void PingNetWWW(const std::string& url, std::function<void(int milliseconds)> callback);

}  // namespace felt::ComUtil
