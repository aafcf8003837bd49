// The real client against web peers that try to swell it, to have it read its own files, or to keep it from
// quitting: a version reply whose addresses are no web addresses, and endless or oversized bodies for what
// the scripts ask for. Each row is one run of the client, whose peak memory is compared with that of a run
// where nothing is hostile; a sanitizer or an emulator adds to both alike.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <thread>

#include "engine/frame/Time.h"
#include "support/LargeReplies.h"
#include "support/LocalRelease.h"

namespace felt::test {
namespace {

using Framing = LargeReplies::Body::Framing;

// Past any body that a script's request may take, and past what a hostile peer made the client hold.
constexpr uint64_t kMargin = 96 << 20;
// A client that passes this is ended at once, so that a run without the bounds cannot take the machine.
constexpr uint64_t kGiveUpBytes = uint64_t{1} << 30;
constexpr double kPatience = 60;
constexpr double kMostSecondsToQuit = 5;
constexpr uint64_t kEndless = uint64_t{16} << 30;
constexpr const char* kDone = "peer: done";

struct Row {
    const char* what;
    // A version reply's address set, or empty for the sample's own.
    Value::Map addresses;
    // Lua run by Main, which says "done" through `say` once it knows how its requests ended, or else says
    // only that; PEER stands for the hostile peer's address.
    std::string script;
    // What the log says about it.
    std::string logged;
};

class HostileWebPeer : public testing::Test {
protected:
    HostileWebPeer() {
        release.SkipLogo();
        // The sanitizer's quarantine of freed memory would count as the client's own.
        const char* options = std::getenv("ASAN_OPTIONS");
        setenv("ASAN_OPTIONS", fmt::format("{}:quarantine_size_mb=16", options ? options : "").c_str(), 1);
    }

    // Runs the client once with the row's peer, until the script is done, and answers its peak.
    uint64_t Run(const Row& row) {
        const std::string script =
            row.script.empty() ? "say('done')" : Text::ReplaceAll(row.script, "PEER", peer.Url());
        release.Write("scripts/Main.lua",
                      "local function say(text) print('peer: ' .. text) end\n"
                      "return {Main = function() " +
                          script + " end}");
        release.Install();
        std::filesystem::remove_all(
            release.Path("data"));  // or the game's scripts of the last run would stay
        release.server.OnAction("getVersionUpdateInfo", [this, row](const server::Request&) {
            Value addresses = Value::Map{{"ip", "127.0.0.1"},
                                         {"port", release.server.SocketPort()},
                                         {"resource_address", release.server.StorageUrl()},
                                         {"url_address", release.server.ApiUrl()}};
            for (const auto& [key, value] : row.addresses) addresses.Set(key, value);
            // An offer, so that a client that took the addresses would read from them at once.
            Value::List offers;
            if (!row.addresses.empty()) {
                offers.push_back(Value::Map{{"update_type", 3},
                                            {"is_force", 0},
                                            {"version", "1.0.1"},
                                            {"permission", 1},
                                            {"version_num", 10001}});
            }
            return server::Response{Json::Write(
                Value::Map{{"version_list", offers}, {"server_node_list", Value::List{addresses}}})};
        });

        const auto client = release.Start("");
        uint64_t peak = 0;
        const double giveUp = engine::Time::Realtime() + kPatience;
        bool done = false;
        while (!done && peak < kGiveUpBytes && engine::Time::Realtime() < giveUp) {
            done = client->Await(kDone, 0.2);
            peak = client->PeakMemory();
        }
        EXPECT_TRUE(done) << row.what;

        const double start = engine::Time::Realtime();
        client->Signal(SIGTERM);
        EXPECT_EQ(client->Wait(2 * kMostSecondsToQuit), 0) << row.what;
        const double quit = engine::Time::Realtime() - start;
        EXPECT_LT(quit, kMostSecondsToQuit) << row.what;
        output = client->Output();
        std::cout << fmt::format("{}: peak {} MiB, quit in {:.2f} s\n", row.what, peak >> 20, quit);
        for (const std::string& line : Text::Split(output, '\n')) {
            if (Text::Contains(line, "peer: ") || Text::Contains(line, "no web address") ||
                Text::Contains(line, "Stopped the reply")) {
                std::cout << "  " << line.substr(0, 300) << "\n";
            }
        }
        return peak;
    }

    // Whatever is asked of it, an endless body of the kind that the target names.
    const LargeReplies peer{[](const std::string& target) -> std::variant<std::string, LargeReplies::Body> {
        const Framing framing = Text::Contains(target, "chunked")  ? Framing::Chunked
                                : Text::Contains(target, "closed") ? Framing::UntilClosed
                                                                   : Framing::Announced;
        return LargeReplies::Body{.start = "{", .repeated = "0,", .length = kEndless, .framing = framing};
    }};
    static int Count(const std::string& text, const std::string& part) {
        int count = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
        return count;
    }

    LocalRelease release{LocalRelease::Content::StartUpOnly};
    std::string output;
};

TEST_F(HostileWebPeer, NoneSwellsTheClientOrHasItReadItsOwnFilesOrKeepsItFromQuitting) {
    const std::string pagemap = "file:///proc/self/pagemap";
    const std::string nul(1, '\0');
    // A script's request that waits for its end and says how it went.
    const auto request = [](const std::string& make) {
        return "local r = " + make + R"(
            Routine.Start(function()
                while not r.isDone do Routine.WaitFrames(1) end
                say('done ' .. tostring(r.error) .. ' ' .. #r.bytes)
            end))";
    };
    const auto load = [](const std::string& url) {
        return "ComUtil.WWWLoad('" + url + R"(', function(r)
                say('done ' .. (r and tostring(r.error) .. ' ' .. #r.bytes or 'nil'))
            end))";
    };
    const std::string kScriptLimit = "Reply larger than 33554432 bytes";
    const Row rows[] = {
        {"an escaped NUL after the storage's root",
         {{"resource_address", pagemap + "%00"}},
         "",
         "no web address"},
        {"an escaped NUL after the web API's root", {{"url_address", pagemap + "%00"}}, "", "no web address"},
        {"a raw NUL after the storage's root", {{"resource_address", pagemap + nul}}, "", "no web address"},
        {"a local file as the web API's root", {{"url_address", pagemap}}, "", "no web address"},
        {"a plain path as the storage's root", {{"resource_address", "/proc/self"}}, "", "no web address"},
        {"a local file in capitals",
         {{"resource_address", "FILE:///proc/self/pagemap"}},
         "",
         "no web address"},
        {"another scheme", {{"resource_address", "ftp://127.0.0.1/storage"}}, "", "no web address"},
        {"a web address with an escaped NUL",
         {{"url_address", "http://127.0.0.1/%00"}},
         "",
         "no web address"},
        {"a local file for the whole package", {{"android_address", pagemap}}, "", "no web address"},
        {"a script's load of an endless chunked body", {}, load("PEER/chunked"), kScriptLimit},
        {"a script's load of a body that runs until it closes", {}, load("PEER/closed"), kScriptLimit},
        {"a script's load of a body that announces 16 GiB", {}, load("PEER/announced"), kScriptLimit},
        {"a script's request for an endless chunked body",
         {},
         request("WebRequest.Load('PEER/chunked')"),
         kScriptLimit},
        {"a script's post that gets an endless chunked body",
         {},
         request("WebRequest.Post('PEER/chunked', 'x', 'text/plain') r:Send()"),
         kScriptLimit},
        {"a script's load of a file of the kernel's without end", {}, load(pagemap), kScriptLimit},
        {"a script's load of a local file with an escaped NUL", {}, load(pagemap + "%00"), "holds a NUL"},
    };

    const uint64_t baseline = Run({"nothing hostile"});
    for (const Row& row : rows) {
        const uint64_t peak = Run(row);
        EXPECT_LT(peak, baseline + kMargin) << row.what;
        EXPECT_TRUE(Text::Contains(output, row.logged)) << row.what;
        if (!row.addresses.empty()) {
            // The reply is refused at both request paths, and the client goes on with the list it holds.
            EXPECT_EQ(Count(output, "解析异常：更新失败！！！"), 2) << row.what;
        }
    }
}

}  // namespace
}  // namespace felt::test
