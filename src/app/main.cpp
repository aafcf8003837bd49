#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <optional>

#include "app/Initialization.h"
#include "app/InputPlayer.h"
#include "app/QuitWatchdog.h"
#include "app/Wiring.h"
#include "base/Error.h"
#include "engine/frame/FrameLoop.h"
#include "engine/graphics/Display.h"
#include "engine/system/Application.h"
#include "resources/LocalGameCfgData.h"

namespace {

using namespace felt;

// The client plays without a window too, which the person who reads this may not know.
void OpenWindow() {
    try {
        engine::Display::OpenWindow();
    } catch (const Error& error) {
        throw Error("{}; --headless plays without one", error.what());
    }
}

// The C library raises the size from which it maps a block of its own each time it frees one that large, and
// then keeps what a burst of large messages took in the heap of the thread that read them, long after they
// are gone. Held at its first value, every large block goes back to the system when it is freed.
void GiveLargeBlocksBack() {
#ifdef __GLIBC__
    constexpr int kMappedFrom = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kMappedFrom);
#endif
}

void Run(const engine::Application::Options& options, const std::string& inputFile) {
    GiveLargeBlocksBack();
    const QuitWatchdog watchdog;
    // A peer or a pipe that vanishes is an error where it happens, not the end of the process.
    std::signal(SIGPIPE, SIG_IGN);
    std::optional<InputPlayer> player;
    if (!inputFile.empty()) player.emplace(inputFile);

    // Whatever makes the app unusable throws here, before anything has started.
    engine::Application::Configure(options);
    LocalGameCfgData::LoadPackaged();
    WireFloors();
    if (!options.headless) OpenWindow();

    Initialization::CreateFirstScene();
    engine::FrameLoop::Run();
    engine::FrameLoop::Shutdown();
}

}  // namespace

int main(int argc, char** argv) {
    engine::Application::Options options;
    std::string inputFile;
    CLI::App flags("Runs the Felt client.", "felt");
    flags.add_option("--app", options.appFolder, "The installed app: builtin/ and packaged/")->required();
    flags.add_option("--data", options.dataFolder, "The persistent data folder, made when missing")
        ->required();
    flags.add_flag("--headless", options.headless, "No window and no sound card");
    flags.add_flag("--offline", options.offline, "The device reports no network");
    flags.add_option("--input", inputFile, "Plays the lines of this file as a person and the phone would");

    try {
        flags.parse(argc, argv);
        Run(options, inputFile);
        return 0;
    } catch (const CLI::CallForHelp& help) {
        return flags.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "felt: {}\n", error.what());
        return 1;
    }
}
