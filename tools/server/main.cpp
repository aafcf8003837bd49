#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "base/LogStream.h"
#include "engine/system/Settings.h"
#include "server/Server.h"

using namespace felt;

namespace {

// Comes before any thread starts, so that all of them leave these signals to the main one.
sigset_t BlockQuitSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void Serve(server::Server::Options options, const std::string& settingsFile) {
    engine::Settings::Load(settingsFile);
    options.signingKey = engine::Settings::GetText("AppConst", "wwwScretkey");

    const sigset_t quitSignals = BlockQuitSignals();
    server::Server server(std::move(options));
    LogStream::Message(fmt::format("felt-server: game session on port {}, script socket on port {}",
                                   server.SessionPort(), server.SocketPort()));
    LogStream::Message("felt-server: serving " + server.ApiUrl());
    int received = 0;
    sigwait(&quitSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    server::Server::Options options;
    std::string settingsFile;

    CLI::App cli("The game's back end on 127.0.0.1. Runs until SIGINT or SIGTERM.", "felt-server");
    cli.add_option("--settings", settingsFile, "the app's settings.json, for the signing key")
        ->required()
        ->check(CLI::ExistingFile);
    cli.add_option("--storage", options.storageFolder, "the storage root to serve under /storage")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--pictures", options.pictureFolder, "a folder to serve under /pictures")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--port", options.webPort, "the web port; a free one by default")
        ->check(CLI::Range(0, 65535));
    cli.add_option("--session-port", options.sessionPort, "the game session's port; a free one by default")
        ->check(CLI::Range(0, 65535));
    cli.add_option("--socket-port", options.socketPort, "the script socket's port; a free one by default")
        ->check(CLI::Range(0, 65535));
    cli.add_flag("--report-fps", options.reportFrameRate, "switch the frame-rate report on");
    cli.add_flag("--report-ping", options.reportPing, "switch the ping report on");
    cli.add_option("--update-type", options.updates.type, "how the newest stored version is offered")
        ->transform(CLI::CheckedTransformer(std::map<std::string, int32_t>{
            {"first", 1}, {"optional", 2}, {"silent", 3}, {"increment", 4}, {"whole", 5}}))
        ->default_str("optional");
    cli.add_flag("--force", options.updates.force, "a whole package cannot be put off");
    CLI11_PARSE(cli, argc, argv);

    try {
        Serve(std::move(options), settingsFile);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "felt-server: " << error.what() << '\n';
        return 1;
    }
}
