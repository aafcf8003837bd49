/*
 * Reads the version server's JSON reply and picks the update that a device should be offered from
 * it. Parse fills the reply, settles on one address set and refuses it when an address is of the
 * wrong kind. Choose then filters the versions by their permission against the reply's whitelist
 * code, and both codes go through WhitelistsOf, which turns them into bits. The chosen version
 * gives its storage folder through RootIn, while InitData passes the server addresses on to the
 * configuration.
 */
#include "update/version/RemotelyVersionInfo.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/Json.h"
#include "base/Text.h"
#include "engine/system/Prefs.h"
#include "engine/web/Url.h"
#include "resources/LocalGameCfgData.h"
#include "update/LocalConfig.h"

namespace felt {
namespace {

constexpr int32_t kEveryone = 1;

// A permission above "nobody" is this much more than the `whitelist_type` that names the same lists.
constexpr int32_t kNobody = 2;

enum Whitelists : unsigned { kIp = 1, kDevices = 2, kAccounts = 4 };

constexpr int32_t kOnEveryList = 7;

// Codes 1 to 3 name one list, 4 to 6 a pair and 7 all three, so 5 gives devices and accounts. A
// negative code gives no list, and one above 7 counts as accounts alone.
unsigned WhitelistsOf(int32_t code) {
    constexpr std::array<unsigned, kOnEveryList + 1> kByCode = {0,
                                                                kIp,
                                                                kDevices,
                                                                kAccounts,
                                                                kIp | kDevices,
                                                                kDevices | kAccounts,
                                                                kIp | kAccounts,
                                                                kIp | kDevices | kAccounts};
    if (code < 0) return 0;
    return code > kOnEveryList ? unsigned{kAccounts} : kByCode[static_cast<size_t>(code)];
}

}  // namespace

bool RemotelyVersionInfo::RemotelyInfo::IsCompulsory() const {
    using enum UpdateGameType;
    return (update_type == WholePackage && IsForced()) || update_type == Silent || update_type == Increment;
}

std::string RemotelyVersionInfo::RemotelyInfo::RootIn(bool mainStorage) const {
    return fmt::format("{}/{}/and", LocalConfig().OSSResRootPath(version_num, mainStorage), version);
}

// `ios_address` is read and checked but not copied here; the full package URL is the Android one.
// Only the IP and the port go to the preferences as well.
void RemotelyVersionInfo::AddressData::InitData(LocalGameCfgData& localGameCfg) const {
    localGameCfg.IP = ip;
    localGameCfg.port = port;
    localGameCfg.OSSROOT = resource_address;
    localGameCfg.Url = url_address;
    localGameCfg.FullPackUrl = android_address;
    engine::Prefs::SetString(LocalGameCfgData::CfgIPKey, ip);
    engine::Prefs::SetInt(LocalGameCfgData::CfgPortKey, port);
}

void RemotelyVersionInfo::AddressData::Check() const {
    const std::pair<const char*, const std::string*> addresses[] = {{"resource_address", &resource_address},
                                                                    {"url_address", &url_address},
                                                                    {"android_address", &android_address},
                                                                    {"ios_address", &ios_address}};
    for (const auto& [name, address] : addresses) {
        if (!address->empty() && !engine::Url::IsWebAddress(*address)) {
            // A NUL byte would end the message early where it is read as a C string, so it is
            // spelled out.
            const std::string shown = Text::ReplaceAll(*address, std::string_view("\0", 1), "\\0");
            throw Error("the {} \"{}\" is no web address", name, Text::ValidUtf8(shown));
        }
    }
}

std::shared_ptr<RemotelyVersionInfo> RemotelyVersionInfo::Parse(std::string_view text) {
    const Value document = Json::Parse(text);
    document.AsMap();
    auto reply = std::make_shared<RemotelyVersionInfo>();
    // The member starts as an empty set, so without this a reply that has no addresses would look
    // like one with blank ones.
    reply->address_list = nullptr;
    Json::FromValue(document, *reply);
    // The last node replaces an `address_list` that the reply also has. Only the set that applies
    // is checked, not the earlier nodes.
    if (!reply->server_node_list.empty()) reply->address_list = reply->server_node_list.back();
    if (reply->address_list) reply->address_list->Check();
    return reply;
}

// Code 7 answers true even for NoWhitelist, which has no bit of its own. Otherwise a bit must be
// shared: code 4 is true for IP and Devices and false for Accounts.
bool RemotelyVersionInfo::InWhitelist(WhitelistType whitelist, int32_t whiteData) {
    return whiteData == kOnEveryList ||
           (WhitelistsOf(whiteData) & WhitelistsOf(static_cast<int32_t>(whitelist))) != 0;
}

// Permissions 1 and 2 are on no list. Permission 8 becomes code 6, IP and accounts, which meets a
// `whitelist_type` of 5, devices and accounts, at accounts.
bool RemotelyVersionInfo::IsWhitelist(int32_t permission) const {
    return permission > kNobody && (WhitelistsOf(permission - kNobody) & WhitelistsOf(whitelist_type)) != 0;
}

int32_t RemotelyVersionInfo::IsDisplayChildGame(int32_t game) const {
    for (const auto& entry : switch_list) {
        if (entry->gameId == game) return entry->display;
    }
    return 0;
}

bool RemotelyVersionInfo::IsExistForceVer() const {
    return std::ranges::any_of(version_list, &RemotelyInfo::IsCompulsory);
}

RemotelyVersionInfo::Choice RemotelyVersionInfo::Choose(int32_t localNumber) {
    using enum UpdateGameType;
    // With the highest number first, the first permitted version above `localNumber` is the newest
    // one. Versions of equal number keep the reply's order.
    std::ranges::stable_sort(version_list, std::greater(), &RemotelyInfo::version_num);

    Choice newest{nullptr, First};
    std::shared_ptr<RemotelyInfo> ofHighestType;
    int permitted = 0;
    for (const auto& version : version_list) {
        if (version->permission != kEveryone && !IsWhitelist(version->permission)) continue;
        ++permitted;
        if (!newest.version && version->version_num > localNumber) newest.version = version;
        // The highest type counts even when its version is not above `localNumber`, so
        // `newest.type` may come from another version than `newest.version`. Among equal types the
        // newest version stays.
        if (version->update_type > newest.type) {
            newest.type = version->update_type;
            ofHighestType = version;
        }
    }

    // A whole package is offered with the version that it belongs to, whatever that version's
    // number is.
    if (newest.type == WholePackage) return {ofHighestType, WholePackage};
    if (!newest.version) return {};
    // Only the type is raised here and the version stays. The test for a compulsory version looks
    // at the whole list, while `permitted` counts just what this client may have.
    if ((newest.type == Optional && IsExistForceVer()) || (newest.type == Silent && permitted > 1)) {
        newest.type = Increment;
    }
    return newest;
}

}  // namespace felt
