// felt-bench [TOPIC...]: runs the named topics, or all. A missed figure is printed and is no failure.
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <map>

#include "Bench.h"
#include "base/LogStream.h"
#include "engine/frame/FrameLoop.h"
#include "engine/system/Application.h"

using namespace felt;

namespace {

using Run = std::function<void(const test::TempFolder&)>;

// Topics register from constants in several source files, whose order of initialisation is not
// fixed. A static inside the function is made on first use, whichever comes first.
std::map<std::string, Run>& Topics() {
    static std::map<std::string, Run> topics;
    return topics;
}

bool RunInEngine(const Run& run) {
    const test::TempFolder folder;
    folder.Write("app/builtin/settings.json", "{}");
    engine::Application::Configure({folder / "app", folder / "data", true});
    LogStream::SetFilter(LogKind::Error);
    const bool succeeded = Guarded([&] { run(folder); });
    // Comes before the end of the scope, where the temporary folder that the engine works on is
    // destroyed.
    engine::FrameLoop::Shutdown();
    return succeeded;
}

bool RunInOwnProcess(const Run& run) {
    // Text still in the buffer would be copied into the child and printed twice.
    std::fflush(stdout);
    const pid_t child = fork();
    // The child exits here, so it does not carry on with main's loop.
    if (child == 0) std::exit(RunInEngine(run) ? 0 : 1);
    int status = 0;
    // A failed fork, a non-zero exit and death by a signal all count as failure.
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

bench::Topic::Topic(std::string name, Run run) {
    Topics().emplace(std::move(name), std::move(run));
}

int main(int argc, char** argv) {
    int status = 0;
    for (const auto& [name, run] : Topics()) {
        if (argc > 1 && std::find(argv + 1, argv + argc, name) == argv + argc) continue;
        if (RunInOwnProcess(run)) continue;
        fmt::print("FAILED {}\n", name);
        status = 1;
    }
    return status;
}
