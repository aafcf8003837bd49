#include "server/VersionRoutes.h"

#include <algorithm>
#include <filesystem>

#include "base/DateTime.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Text.h"
#include "server/Server.h"

namespace felt::server {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kEveryone = 1;

// A client forces a whole package once this many are on offer, and there is never more than one here.
constexpr int32_t kWholePackagesBeforeForce = 2;

struct Release {
    int64_t number = 0;
    std::string version;
};

struct Texts {
    std::string_view languageId;
    const char* title;
    const char* version;
    const char* content;
    const char* tip;
};

constexpr Texts kTexts[] = {
    {"10", "A fresh deck", "Version", "A new version of Felt is ready, with the latest tables and fixes.",
     "Your chips and settings stay as they are."},
    {"40", "新牌已备好", "版本", "新版本已经就绪，带来最新的牌桌和问题修复。", "您的筹码和设置将保持不变。"},
    {"1", "تحديث جديد", "الإصدار", "إصدار جديد من اللعبة جاهز، مع أحدث الطاولات والإصلاحات.",
     "ستبقى رقائقك وإعداداتك كما هي."},
    {"36", "ไพ่สำรับใหม่", "เวอร์ชัน", "เวอร์ชันใหม่พร้อมแล้ว มาพร้อมโต๊ะใหม่ล่าสุดและการแก้ไขข้อบกพร่อง",
     "ชิปและการตั้งค่าของคุณจะยังคงเหมือนเดิม"},
};

int64_t Number(const Request& request, std::string_view name) {
    return Text::ParseInteger(request.Param(name)).value_or(0);
}

// The versions of the request's package whose file lists are there, oldest first.
std::vector<Release> Releases(const Server& server, const Request& request) {
    std::vector<Release> releases;
    const std::string& storage = server.GetOptions().storageFolder;
    if (storage.empty()) return releases;

    const std::string package = std::to_string(Number(request, "package_id"));
    std::error_code ignored;
    for (const auto& numbered : fs::directory_iterator(fs::path(storage) / package, ignored)) {
        const auto number = Text::ParseInteger(numbered.path().filename().string());
        for (const auto& dotted : fs::directory_iterator(numbered, ignored)) {
            if (number && Files::IsFile(dotted.path() / "and" / (package + "ver.txt"))) {
                releases.push_back({*number, dotted.path().filename()});
            }
        }
    }
    std::ranges::sort(releases, {}, &Release::number);
    return releases;
}

Value Offer(const Release& release, const UpdateTerms& terms) {
    return Value::Map{{"update_type", terms.type},           {"is_force", terms.force ? 1 : 0},
                      {"version", release.version},          {"permission", kEveryone},
                      {"version_num", release.number},       {"total", terms.totalPrompts},
                      {"day_interval", terms.daysOfSilence}, {"day_times", terms.promptsPerDay}};
}

Response VersionReply(const Server& server, const UpdateTerms& terms, const Request& request) {
    Value::List offers;
    std::string packageAddress;
    const std::vector<Release> releases = Releases(server, request);
    if (!releases.empty() && releases.back().number > Number(request, "version_num")) {
        const Release& newest = releases.back();
        offers.push_back(Offer(newest, terms));
        packageAddress = fmt::format("{}/{}/{}/{}/and/1.apk", server.StorageUrl(),
                                     Number(request, "package_id"), newest.number, newest.version);
    }
    const Value addresses = Value::Map{{"ip", "127.0.0.1"},
                                       {"port", server.SocketPort()},
                                       {"resource_address", server.StorageUrl()},
                                       {"url_address", server.ApiUrl()},
                                       {"android_address", packageAddress},
                                       {"ios_address", ""}};
    return {Json::Write(Value::Map{{"version_list", std::move(offers)},
                                   {"whitelist_type", 0},
                                   {"switch_list", Value::List{}},
                                   {"address_list", addresses},
                                   {"server_node_list", Value::List{}},
                                   {"diff_version_nums", kWholePackagesBeforeForce},
                                   {"time", UnixSeconds()}})};
}

Response TextsReply(const Server& server, const Request& request) {
    const std::vector<Release> releases = Releases(server, request);
    const auto release = std::ranges::find(releases, Number(request, "version_num"), &Release::number);
    if (release == releases.end()) return {R"({"flag":0,"msg":"no such version"})"};

    const Texts* texts = std::ranges::find(kTexts, request.Param("language"), &Texts::languageId);
    if (texts == std::end(kTexts)) texts = kTexts;
    const Value data = Value::Map{{"m_title", texts->title},
                                  {"sub_title", fmt::format("{} {}", texts->version, release->version)},
                                  {"u_content", texts->content},
                                  {"warm_tips", texts->tip}};
    return {Json::Write(Value::Map{{"flag", 1}, {"msg", "ok"}, {"data", data}})};
}

}  // namespace

void AddVersionRoutes(Server& server, const UpdateTerms& terms) {
    server.OnAction("getVersionUpdateInfo", [&server, terms](const Request& request) {
        return VersionReply(server, terms, request);
    });
    server.OnAction("getVersionInfo",
                    [&server](const Request& request) { return TextsReply(server, request); });
}

}  // namespace felt::server
