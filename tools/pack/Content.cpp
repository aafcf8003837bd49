#include "pack/Content.h"

#include <filesystem>
#include <set>

#include "base/Files.h"
#include "base/Json.h"
#include "base/Regex.h"
#include "base/Text.h"
#include "pack/CompileCheck.h"

namespace felt::pack {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGameCfgFile = "gamecfg.json";
constexpr const char* kSettingsFile = "settings.json";
constexpr const char* kResCfgFile = "defaultres.json";

const std::vector<engine::ZipEntry> kBindingScripts = {
#include "BindingScripts.inc"
};

bool IsHidden(const fs::path& path) {
    return path.filename().string().starts_with('.');
}

// The sorted paths, from `folder`, of what is directly in it; none when there is no such folder.
std::set<std::string> NamesIn(const std::string& folder) {
    std::set<std::string> names;
    if (!Files::IsFolder(folder)) return names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!IsHidden(entry.path())) names.insert(entry.path().filename());
    }
    return names;
}

// The same for the files in and below it.
std::vector<std::string> FilesBelow(const std::string& folder) {
    std::vector<std::string> files;
    for (const std::string& name : NamesIn(folder)) {
        if (!Files::IsFolder(folder + "/" + name)) files.push_back(name);
        for (const std::string& inner : FilesBelow(folder + "/" + name)) files.push_back(name + "/" + inner);
    }
    return files;
}

// The entry that the script loader looks for when a script asks for this file.
std::string ScriptEntryName(const std::string& path) {
    const std::string extension = Files::Extension(path);
    const std::string module = path.substr(0, path.size() - extension.size());
    return Text::ReplaceAll(Text::ReplaceAll(module, "/", "_"), ".", "_") + extension;
}

// The app would use the first of two entries with one name and never see the second.
template <class List, class Name>
void RefuseTwice(const List& list, std::string_view what, Name name) {
    std::set<std::string> seen;
    for (const auto& entry : list) {
        const std::string named = name(*entry);
        if (!seen.insert(named).second) throw Error("the {} {} is named twice", what, named);
    }
}

void RefuseNamesTwice(const ResCfg& cfg) {
    const auto quoted = [](const std::string& name) { return fmt::format("\"{}\"", name); };
    RefuseTwice(cfg.Resources(), "resource", [&](const ResInfoData& info) { return quoted(info.name); });
    RefuseTwice(cfg.groups, "group", [&](const ResGroupCfg& group) { return quoted(group.sceneName); });
    RefuseTwice(cfg.gameGroups, "child game",
                [](const GameGroupCfg& game) { return std::to_string(game.gameID); });
}

class Reader {
public:
    explicit Reader(std::string folder) : mFolder(std::move(folder)) {}

    Content Read() {
        if (!Files::IsFolder(mFolder)) throw Error("{}: no such folder", mFolder);
        ReadBuiltIn();
        ReadGameCfg();
        ReadSettings();
        ReadResCfg();
        for (const auto& [name, bytes] : kBindingScripts) AddAsset(kBindingBundle, name, bytes, name);
        ReadScripts();
        ReadBundles();
        CheckNamedBundles();
        return std::move(mContent);
    }

private:
    std::string PathOf(const std::string& relative) const { return mFolder + "/" + relative; }

    // `parse` throws on a text that it does not like.
    template <class Parse>
    std::string ReadChecked(const char* file, Parse parse) const {
        std::string text = Files::Read(PathOf(file));
        try {
            parse(text);
        } catch (const Error& error) {
            throw Error("{}: {}", PathOf(file), error.what());
        }
        return text;
    }

    void ReadBuiltIn() {
        for (const std::string& file : FilesBelow(PathOf("builtin"))) {
            const std::string path = PathOf("builtin/" + file);
            if (file == kGameCfgFile || file == kSettingsFile) throw Error("{}: this name is reserved", path);
            mContent.builtIn[file] = Files::Read(path);
        }
    }

    void ReadGameCfg() {
        mContent.builtIn[kGameCfgFile] = ReadChecked(kGameCfgFile, [this](const std::string& text) {
            mContent.gameCfg = Json::ReadRecord<std::shared_ptr<LocalGameCfgData>>(text);
            const std::string& version = mContent.gameCfg->version;
            if (!Regex(R"(^\d+(\.\d+)*\z)").Find(version) || version == "0.0.0") {
                throw Error("version: \"{}\" is no dotted version such as 1.0.0", version);
            }
        });
    }

    void ReadSettings() {
        if (!Files::IsFile(PathOf(kSettingsFile))) {
            mContent.builtIn[kSettingsFile] = "{}";
            return;
        }
        mContent.builtIn[kSettingsFile] =
            ReadChecked(kSettingsFile, [](const std::string& text) { Json::Parse(text).AsMap(); });
    }

    void ReadResCfg() {
        const auto parse = [this](const std::string& text) {
            mContent.resCfg = ResCfg::Parse(text);
            RefuseNamesTwice(*mContent.resCfg);
        };
        AddAsset(kConfigBundle, kResCfgFile, ReadChecked(kResCfgFile, parse), PathOf(kResCfgFile));
        mContent.resCfg->LowerBundleNames();
    }

    void ReadScripts() {
        const std::string main = PathOf("scripts/Main.lua");
        if (!Files::IsFile(main)) throw Error("{}: no such file", main);
        for (const std::string& file : FilesBelow(PathOf("scripts"))) {
            const std::string path = PathOf("scripts/" + file);
            std::string bytes = Files::Read(path);
            // Otherwise the app would learn of it only when the script is first required, in the game.
            if (Text::ToLower(Files::Extension(file)) == ".lua") {
                if (const auto error = CompileError(bytes, path)) throw Error("{}", *error);
            }
            AddAsset(kScriptBundle, ScriptEntryName(file), std::move(bytes), path);
        }
    }

    void ReadBundles() {
        const std::string bundles = PathOf("bundles");
        if (fs::exists(bundles) && !Files::IsFolder(bundles)) throw Error("{}: not a folder", bundles);
        for (const std::string& name : NamesIn(bundles)) {
            const std::string folder = PathOf("bundles/" + name);
            const std::string bundle = Text::ToLower(name);
            if (!Files::IsFolder(folder)) throw Error("{}: a bundle is a folder", folder);
            if (!Files::IsPlainName(name)) throw Error("{}: this name cannot be a bundle's", folder);
            if (!mContent.bundles.try_emplace(bundle).second) {
                throw Error("{}: there is a bundle \"{}\" already", folder, bundle);
            }
            for (const std::string& file : FilesBelow(folder)) {
                AddAsset(bundle, Files::FileName(file), Files::Read(folder + "/" + file),
                         folder + "/" + file);
            }
        }
    }

    // An app without a bundle that its configuration names cannot show the scenes that use it.
    void CheckNamedBundles() const {
        for (const auto& resource : mContent.resCfg->Resources()) {
            const std::string& bundle = resource->ABName;
            if (resource->isRes || bundle.empty() || mContent.bundles.contains(bundle)) continue;
            throw Error("{}: no such folder, for the bundle \"{}\" that {} names",
                        PathOf("bundles/" + bundle), bundle, kResCfgFile);
        }
    }

    // Assets are found by name alone, and scripts in any letter case.
    void AddAsset(const std::string& bundle, std::string fileName, std::string bytes,
                  const std::string& origin) {
        const auto [first, added] =
            mOrigins.try_emplace({bundle, Text::ToLower(Files::Stem(fileName))}, origin);
        if (!added) throw Error("{}: its asset name is that of {}", origin, first->second);
        mContent.bundles[bundle].push_back({std::move(fileName), std::move(bytes)});
    }

    const std::string mFolder;
    Content mContent;
    std::map<std::pair<std::string, std::string>, std::string> mOrigins;  // by bundle and asset
};

}  // namespace

Content Content::Read(const std::string& folder) {
    return Reader(folder).Read();
}

}  // namespace felt::pack
