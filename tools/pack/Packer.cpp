#include "pack/Packer.h"

#include <algorithm>
#include <filesystem>

#include "base/Digest.h"
#include "base/Files.h"
#include "base/Json.h"
#include "core/AppConst.h"
#include "pack/Content.h"
#include "resources/CompressHelper.h"

namespace felt::pack {
namespace {

struct Placement {
    std::string groupName;
    bool isCarry = true;
};

// The files of one output folder, by path.
using Tree = std::map<std::string, std::string>;

template <class List>
bool Contains(const List& list, const std::string& item) {
    return std::find(std::begin(list), std::end(list), item) != std::end(list);
}

// Whether only child games that are fetched on demand use the group.
bool IsOnDemand(const ResCfg& cfg, const std::string& groupName) {
    bool used = false;
    for (const auto& game : cfg.gameGroups) {
        if (!Contains(game->groups, groupName)) continue;
        if (game->isCarry) return false;
        used = true;
    }
    return used;
}

// By bundle name, for the bundles that some group uses.
std::map<std::string, Placement> PlaceBundles(const ResCfg& cfg) {
    constexpr const char* kAlwaysCarried[] = {kConfigBundle, kBindingBundle, kScriptBundle};
    std::map<std::string, Placement> placements;
    for (const auto& group : cfg.groups) {
        const bool carried = !IsOnDemand(cfg, group->sceneName);
        for (const std::string& key : group->keys) {
            const auto info = cfg.GetResInfo(key);
            if (!info || info->isRes) continue;
            auto& placement =
                placements.try_emplace(info->ABName, Placement{group->sceneName, false}).first->second;
            placement.isCarry |= carried || Contains(kAlwaysCarried, info->ABName);
        }
    }
    return placements;
}

Value ListEntry(const std::string& fileName, const std::string& bundle, const Placement& placement,
                const std::vector<engine::ZipEntry>& entries) {
    Value::List assets;
    for (const engine::ZipEntry& entry : entries) assets.emplace_back(Files::Stem(entry.name));
    return Value::Map{{"fileName", fileName},         {"sha1", Digest::Sha1(bundle)},
                      {"length", bundle.size()},      {"groupName", placement.groupName},
                      {"isCarry", placement.isCarry}, {"assets", std::move(assets)}};
}

std::string FileList(const LocalGameCfgData& cfg, Value::List files) {
    return Json::Write(Value::Map{{"verNum", cfg.varNum},
                                  {"verName", Files::Stem(cfg.CollectionIDVerFileName())},
                                  {"ver", cfg.version},
                                  {"baleGameID", cfg.varNum},
                                  {"files", std::move(files)}});
}

// Nothing of an earlier packing may stay in the folder.
void WriteTree(const std::string& folder, const Tree& tree) {
    std::filesystem::remove_all(folder);
    for (const auto& [path, bytes] : tree) Files::Replace(folder + "/" + path, bytes);
}

std::string AsFolder(const std::string& path) {
    return (std::filesystem::weakly_canonical(std::filesystem::absolute(path)) / "").string();
}

// Packing would write into the source, and pack what it wrote the next time.
void RefuseOutInSource(const std::string& source, const std::string& out) {
    const std::string sourceFolder = AsFolder(source);
    const std::string outFolder = AsFolder(out);
    if (outFolder == sourceFolder) throw Error("{}: OUT is the source itself; it must lie outside it", out);
    if (outFolder.starts_with(sourceFolder)) {
        throw Error("{}: OUT lies inside the source {}; it must lie outside it", out, source);
    }
}

// Replacing the folder would replace the source.
void RefuseOverlap(const std::string& source, const std::string& replaced) {
    if (AsFolder(source).starts_with(AsFolder(replaced))) {
        throw Error("{}: the source lies in {}, which packing replaces", source, replaced);
    }
}

// Each step from `out` down to a folder that packing replaces must be a folder, where there is one.
void RefuseFilesOnTheWay(const std::string& out, const std::string& replaced) {
    std::filesystem::path step = out;
    for (const auto& part : std::filesystem::path(replaced).lexically_relative(out)) {
        if (std::filesystem::exists(step) && !std::filesystem::is_directory(step)) {
            throw Error("{}: not a folder, so OUT cannot be written", step.string());
        }
        step /= part;
    }
}

}  // namespace

void Pack(const std::string& source, const std::string& out) {
    RefuseOutInSource(source, out);
    const Content content = Content::Read(source);
    const LocalGameCfgData& cfg = *content.gameCfg;
    auto placements = PlaceBundles(*content.resCfg);

    Tree packaged;
    Tree release;
    Value::List files;
    for (const auto& [name, entries] : content.bundles) {
        const std::string fileName = name + AppConst::ExtName;
        const std::string bundle = engine::WriteZip(entries);
        release[fileName] = CompressHelper::Encode(bundle);
        if (placements[name].isCarry) packaged[fileName] = release[fileName];
        files.push_back(ListEntry(fileName, bundle, placements[name], entries));
    }
    const std::string list = FileList(cfg, std::move(files));
    packaged[cfg.CollectionIDVerFileName()] = list;
    release[cfg.CollectionIDVerFileName()] = CompressHelper::Encode(list);

    const std::pair<std::string, const Tree&> folders[] = {
        {out + "/app/builtin", content.builtIn},
        {out + "/app/packaged", packaged},
        {fmt::format("{}/storage/{}/{}/{}/and", out, cfg.collectionID, cfg.varNum, cfg.version), release},
    };
    for (const auto& [folder, tree] : folders) {
        RefuseOverlap(source, folder);
        RefuseFilesOnTheWay(out, folder);
    }
    for (const auto& [folder, tree] : folders) WriteTree(folder, tree);
}

}  // namespace felt::pack
