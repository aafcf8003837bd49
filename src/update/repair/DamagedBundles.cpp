#include "update/repair/DamagedBundles.h"

#include <filesystem>
#include <map>
#include <set>

#include "base/Digest.h"
#include "base/Files.h"
#include "base/Text.h"
#include "core/AppConst.h"
#include "core/SystemUtil.h"
#include "core/log/Log.h"
#include "resources/GameCfgMgr.h"
#include "update/childgames/ChildGameUpdateCfgMgr.h"
#include "update/lists/DoubtfulFiles.h"
#include "update/screens/UpdatePromptWind.h"
#include "update/version/HotUpdateRessMgr.h"

namespace felt::DamagedBundles {
namespace {

namespace fs = std::filesystem;

// What stands at a bundle's path, enough to tell that it changed since it was compared.
struct Stamp {
    fs::file_type type = fs::file_type::none;
    uintmax_t size = 0;
    fs::file_time_type time;

    bool operator==(const Stamp&) const = default;
};

std::map<std::string, Stamp> sMatched;  // by lower-case bundle name: compared, and found as listed
std::set<std::string> sNoted;           // lower-case bundle names found damaged

Stamp StampOf(const std::string& path) {
    std::error_code ignored;
    Stamp stamp{.type = fs::symlink_status(path, ignored).type()};
    if (stamp.type == fs::file_type::regular) {
        stamp.size = fs::file_size(path, ignored);
        stamp.time = fs::last_write_time(path, ignored);
    }
    return stamp;
}

std::shared_ptr<ABInfo> ListedEntry(const std::string& fileName) {
    HotUpdateRessMgr& updates = *HotUpdateRessMgr::Instance();
    // Without the local configuration no list can be had to hold the file against.
    if (!updates.verInfo && !GameCfgMgr::Instance()->localGameCfg) return nullptr;
    const auto list = updates.verInfo ? updates.verInfo : updates.GetLocalVerInfo();
    return list ? list->GetABDownLoadInfo(fileName) : nullptr;
}

// The entries that child games hold as present: their game was updated, so the file should be there as
// stored. A game that has not been updated yet lacks its bundles by right.
ABInfo::List HeldByChildGames(const std::string& fileName) {
    ABInfo::List held;
    const auto& state = ChildGameUpdateCfgMgr::Instance()->childGameInfos;
    if (!state) return held;
    for (const auto& game : state->childGames) {
        const auto stored = game->isUpdate ? game->GetABInfoByFileName(fileName) : nullptr;
        if (stored && !stored->sha1.empty()) held.push_back(stored);
    }
    return held;
}

bool Matches(const std::string& path, const std::string& sha1) {
    std::string digest;
    return Guarded([&] { digest = Digest::Sha1(Files::Read(path)); }) && digest == Text::ToLower(sha1);
}

void NoteCarried(const ABInfo& entry, std::string_view what) {
    Log::Error(fmt::format("bundle {} {}; it is fetched again when a server answers", entry.fileName, what));
    DoubtfulFiles::Add(entry.fileName);
}

// Forgetting the digests makes the games need an update again, which fetches the bundle when the scripts
// next ask for one of them.
void NoteHeld(const ABInfo::List& held, const std::string& fileName, std::string_view what) {
    Log::Error(fmt::format("bundle {} {}; it is fetched again with its game", fileName, what));
    for (const auto& stored : held) stored->sha1.clear();
    ChildGameUpdateCfgMgr::Instance()->SaveChildGameInfo();
}

}  // namespace

void Suspect(const std::string& bundleName) {
    const std::string key = Text::ToLower(bundleName);
    const std::string fileName = bundleName + AppConst::ExtName;
    if (sNoted.contains(key) || !Files::IsPlainName(fileName)) return;
    const auto entry = ListedEntry(fileName);
    if (!entry) return;
    const ABInfo::List held = entry->isCarry ? ABInfo::List{} : HeldByChildGames(fileName);
    if (!entry->isCarry && held.empty()) return;

    const std::string path = entry->LocalPath();
    const Stamp stamp = StampOf(path);
    if (const auto matched = sMatched.find(key); matched != sMatched.end() && matched->second == stamp)
        return;
    const std::string& expected = entry->isCarry ? entry->sha1 : held.front()->sha1;
    if (stamp.type == fs::file_type::regular && Matches(path, expected)) {
        sMatched[key] = stamp;
        return;
    }
    const std::string_view what = stamp.type == fs::file_type::not_found ? "is missing" : "is damaged";
    entry->isCarry ? NoteCarried(*entry, what) : NoteHeld(held, fileName, what);
    sMatched.erase(key);
    sNoted.insert(key);
}

bool IsNoted(const std::string& bundleName) {
    return sNoted.contains(Text::ToLower(bundleName));
}

void Forget(const std::string& bundleName) {
    sNoted.erase(Text::ToLower(bundleName));
    sMatched.erase(Text::ToLower(bundleName));
}

void TellThePlayer() {
    UpdatePromptWind::Instance()->ShowFailure(UpdateGameType::LoadError, true, ComUtil::QuitGame);
}

}  // namespace felt::DamagedBundles
