#pragma once

#include <filesystem>
#include <memory>

#include "base/Files.h"
#include "base/Json.h"
#include "base/Text.h"
#include "server/Server.h"
#include "support/Paths.h"
#include "support/Process.h"

namespace felt::test {

// A copy of content/ whose addresses are those of a back end of its own, for tests of the whole app:
//
//     LocalRelease release;
//     release.Install();
//     const auto client = release.Start("click BtnClose");
//     EXPECT_EQ(client->Wait(), 0) << client->Output();
//
// Its folder, a temporary one unless `root` is given, holds the copy (content/), the storage root (storage/),
// the installed app (app/) and its persistent data (data/). For the floors from net/ up.
class LocalRelease {
public:
    enum class Content {
        Whole,
        StartUpOnly,  // no game: a test writes its own scripts/Main.lua
    };

    explicit LocalRelease(Content content = Content::Whole, std::string root = {})
        : mRoot(root.empty() ? mOwnFolder.Path() : std::move(root)) {
        std::filesystem::copy(SourcePath("content"), Path("content"),
                              std::filesystem::copy_options::recursive);
        for (const char* file : {"gamecfg.json", "settings.json"}) {
            Write(file, Text::ReplaceAll(Read(file), kAddressInContent, web.Url()));
        }
        Set("gamecfg.json", "port", server.SocketPort());
        Set("settings.json", "Net", Value::Map{{"serverIp", "127.0.0.1"}, {"port", server.SessionPort()}});
        if (content == Content::StartUpOnly) DropTheGame();
    }

    std::string Path(const std::string& relative) const { return mRoot + "/" + relative; }

    // Files of the copy.
    std::string Read(const std::string& file) const { return Files::Read(Path("content/" + file)); }
    void Write(const std::string& file, std::string_view bytes) {
        Files::Replace(Path("content/" + file), bytes);
    }

    // Sets a key at the top of one of its JSON files, or appends a JSON text to the list there.
    void Set(const std::string& file, const std::string& key, Value value) {
        Value document = Json::Parse(Read(file));
        document.Set(key, std::move(value));
        Write(file, Json::Write(document));
    }

    void Append(const std::string& file, const std::string& key, std::string_view json) {
        Value::List list = Json::Parse(Read(file))[key].AsList();
        list.push_back(Json::Parse(json));
        Set(file, key, std::move(list));
    }

    // Makes the logo last one frame.
    void SkipLogo() {
        Write("builtin/test/logo_animation_ske.json", R"({"name": "logo", "armatures": [{"name": "Armature",
            "bones": [{"name": "root"}], "animations": {"newAnimation": {"duration": 0.01, "bones": {}}}}]})");
    }

    // Packs the copy into the storage, and installs the app; the persistent data stay.
    void Install() { Pack(mRoot); }

    // Packs the copy into the storage as a new version, which the back end offers from then on.
    void Publish(const std::string& version, int32_t number) {
        Set("gamecfg.json", "version", version);
        Set("gamecfg.json", "varNum", number);
        Pack(Path("next"));
        std::filesystem::copy(
            Path("next/storage"), Path("storage"),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }

    // The installed app, headless, playing these input lines. `environment` is as for a Process.
    std::unique_ptr<Process> Start(const std::string& input, const std::vector<std::string>& flags = {},
                                   const std::vector<std::string>& environment = {}) const {
        Files::Replace(Path("input.txt"), input);
        std::vector<std::string> command = {ProgramPath("felt"), "--headless",     "--app",
                                            Path("app"),         "--data",         Path("data"),
                                            "--input",           Path("input.txt")};
        command.insert(command.end(), flags.begin(), flags.end());
        return std::make_unique<Process>(command, environment);
    }

    // Runs it to its end and returns its output; throws, with that, unless it exits with 0.
    std::string Run(const std::string& input, const std::vector<std::string>& flags = {}) const {
        return Finish(*Start(input, flags));
    }

private:
    static constexpr const char* kAddressInContent = "http://127.0.0.1:8570";

    static std::string SigningKey() {
        return Json::Parse(Files::Read(SourcePath("content/settings.json")))["AppConst"]["wwwScretkey"]
            .AsText();
    }

    static std::string Finish(Process& program) {
        if (const int status = program.Wait()) {
            throw Error("exit status {} after:\n{}", status, program.Output());
        }
        return program.Output();
    }

    void Pack(const std::string& out) const {
        Process packer({ProgramPath("felt-pack"), Path("content"), out});
        Finish(packer);
    }

    void DropTheGame() {
        const auto isStartBundle = [](const Value& name) {
            return name == "startcommon" || name == "loading";
        };
        const Value configuration = Json::Parse(Read("defaultres.json"));
        Value::List groups = configuration["groups"].AsList();
        Value::List resources = configuration["resources"].AsList();
        std::erase_if(groups, [](const Value& group) {
            return group["sceneName"] != "GameStartComPack" && group["sceneName"] != "LoadingScenePack";
        });
        std::erase_if(resources, [&](const Value& resource) { return !isStartBundle(resource["ABName"]); });
        Write("defaultres.json",
              Json::Write(
                  Value::Map{{"groups", groups}, {"gameGroups", Value::List{}}, {"resources", resources}}));

        for (const auto& bundle : std::filesystem::directory_iterator(Path("content/bundles"))) {
            if (!isStartBundle(bundle.path().filename().string())) std::filesystem::remove_all(bundle);
        }
        std::filesystem::remove_all(Path("content/scripts"));
    }

    TempFolder mOwnFolder;
    const std::string mRoot;

public:
    server::Server server{{.signingKey = SigningKey(),
                           .storageFolder = Path("storage"),
                           .pictureFolder = Path("content/pictures")}};
    server::WebServer& web = server.Web();
};

}  // namespace felt::test
