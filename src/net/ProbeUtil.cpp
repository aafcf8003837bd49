#include "net/ProbeUtil.h"

#include <algorithm>

#include "base/Error.h"
#include "base/Regex.h"
#include "base/Text.h"
#include "core/WaitUtil.h"
#include "core/log/Log.h"
#include "engine/web/Dns.h"
#include "engine/web/Ping.h"
#include "net/NetHooks.h"

namespace felt::ComUtil {

using namespace engine;

namespace {

std::string LastIPv4(const std::vector<std::string>& addresses, const std::string& fallback) {
    const auto found = std::find_if(addresses.rbegin(), addresses.rend(), Dns::IsIPv4);
    return found == addresses.rend() ? fallback : *found;
}

Routine WatchPing(std::string address, std::function<void(int)> callback) {
    const auto ping = std::make_shared<Ping>(std::move(address));
    while (Device::NetworkReachability() != Device::Reachability::NotReachable) {
        if (ping->IsDone()) {
            if (callback) callback(ping->Time());
            co_return;
        }
        const auto second = GetWaitForSeconds(1);
        co_await second;
    }
    if (callback) callback(-1);
    Log::Debug("--->>>PingMonitor|没有网络！");
}

}  // namespace

std::string GetAddressIP() {
    try {
        return LastIPv4(Dns::Resolve(Dns::HostName()), "");
    } catch (const Error&) {
        return {};
    }
}

std::string GetDomainIP(const std::string& url) {
    static const Regex kHost("(?i)(http|https)://(?<domain>[^(:|/]*)");
    constexpr size_t kDomainGroup = 2;
    try {
        const auto host = kHost.Find(Text::Contains(url, "http") ? url : "http://" + url, kDomainGroup);
        const std::vector<std::string> addresses = Dns::Resolve(host.value_or(""));
        return LastIPv4(addresses, addresses.front());
    } catch (const Error&) {
        return kNoSuchDomain;
    }
}

void PingNetWWW(const std::string& url, std::function<void(int)> callback) {
    NetHooks::StartRoutine(WatchPing(url, std::move(callback)));
}

}  // namespace felt::ComUtil
