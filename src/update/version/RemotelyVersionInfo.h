#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Object.h"
#include "update/lists/UpdateType.h"

namespace felt {

class LocalGameCfgData;

enum class WhitelistType : int32_t { NoWhitelist = 0, IP = 1, Devices = 2, Accounts = 3 };

// The version server's reply: the versions on offer, and where the other servers are.
class RemotelyVersionInfo : public Object {
public:
    // One offered version.
    class RemotelyInfo : public Object {
    public:
        UpdateGameType update_type = UpdateGameType::None;
        int32_t is_force = 0;
        std::string version;
        int32_t permission = 0;
        int32_t version_num = 0;
        // How often a whole package that is not forced may be offered: `total` times in all and
        // `day_times` a day, after which there is silence for `day_interval` days.
        int32_t total = 0;
        int32_t day_interval = 0;
        int32_t day_times = 0;

        bool IsForced() const { return is_force == 1; }

        // A forced whole package, or an update that cannot be put off.
        bool IsCompulsory() const;

        // The folder of this version's list and bundles, in the main and in the spare storage.
        std::string ResUrl() const { return RootIn(true); }
        std::string ResOriginalURL() const { return RootIn(false); }
        std::string FullPackUrl() const { return ResUrl() + "/1.apk"; }

        void Fields(auto&& field) {
            field("update_type", update_type);
            field("is_force", is_force);
            field("version", version);
            field("permission", permission);
            field("version_num", version_num);
            field("total", total);
            field("day_interval", day_interval);
            field("day_times", day_times);
        }

    private:
        std::string RootIn(bool mainStorage) const;
    };

    class AddressData : public Object {
    public:
        std::string ip;
        int32_t port = 0;
        std::string resource_address;
        std::string url_address;
        std::string android_address;
        std::string ios_address;

        // Writes the addresses into the configuration, and keeps the game server's for the next start.
        void InitData(LocalGameCfgData& localGameCfg) const;

        // Throws unless each address is empty or a web address: the client would read any other kind from
        // its own files.
        void Check() const;

        void Fields(auto&& field) {
            field("ip", ip);
            field("port", port);
            field("resource_address", resource_address);
            field("url_address", url_address);
            field("android_address", android_address);
            field("ios_address", ios_address);
        }
    };

    class GameDisplay : public Object {
    public:
        int32_t gameId = 0;
        int32_t display = 0;

        void Fields(auto&& field) {
            field("gameId", gameId);
            field("display", display);
        }
    };

    struct Choice {
        std::shared_ptr<RemotelyInfo> version;  // null when nothing applies
        UpdateGameType type = UpdateGameType::None;
    };

    std::vector<std::shared_ptr<RemotelyInfo>> version_list;
    int32_t whitelist_type = 0;
    std::vector<std::shared_ptr<GameDisplay>> switch_list;
    std::shared_ptr<AddressData> address_list = std::make_shared<AddressData>();
    std::vector<std::shared_ptr<AddressData>> server_node_list;
    int32_t diff_version_nums = 0;
    int64_t time = 0;  // the server's, in seconds

    // Throws when the text is no reply. `address_list` becomes the set that applies, which is the last
    // server node when there is one, and null when the reply has no set at all.
    static std::shared_ptr<RemotelyVersionInfo> Parse(std::string_view text);

    // Whether a `whitelist_type` of `whiteData` puts the client on that whitelist.
    static bool InWhitelist(WhitelistType whitelist, int32_t whiteData);

    // Whether the client is on one of the whitelists that a version's permission names.
    bool IsWhitelist(int32_t permission) const;

    int32_t IsDisplayChildGame(int32_t game) const;

    // Whether any version, permitted or not, is compulsory.
    bool IsExistForceVer() const;

    // The update for a device that holds `localNumber`. Leaves `version_list` sorted, newest first.
    Choice Choose(int32_t localNumber);

    void Fields(auto&& field) {
        field("version_list", version_list);
        field("whitelist_type", whitelist_type);
        field("switch_list", switch_list);
        field("address_list", address_list);
        field("server_node_list", server_node_list);
        field("diff_version_nums", diff_version_nums);
        field("time", time);
    }
};

}  // namespace felt
