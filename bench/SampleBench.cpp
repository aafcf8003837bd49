// The sample, idle at its table.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <thread>

#include "Bench.h"
#include "app/Initialization.h"
#include "app/InputPlayer.h"
#include "app/Wiring.h"
#include "base/LogStream.h"
#include "engine/frame/FrameLoop.h"
#include "engine/graphics/Display.h"
#include "engine/system/Application.h"
#include "engine/text/TextLayout.h"
#include "support/LocalRelease.h"
#include "ui/Root.h"

namespace {
// One counter per thread: a frame's figure holds the allocations of the thread that runs it, and
// none made by other threads meanwhile.
thread_local int64_t sAllocations = 0;
}  // namespace

// Replaces the global operator for the whole program, so the other topics count their allocations
// too. The standard's new[] ends up here as well unless it is replaced itself.
void* operator new(size_t size) {
    ++sAllocations;
    // malloc(0) may return null, which would look like a lack of memory, so at least one byte is
    // asked for.
    if (void* memory = std::malloc(std::max<size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}

// Inlined, these would look to the compiler like a mismatch with `new`.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace felt::bench {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using test::LocalRelease;

const std::string kToTheTable = "await The lobby has\nwait 0.2\nclick BtnPlay\n";
const std::string kDealt = "Drag a corner";
constexpr double kFrameSeconds = 1.0 / 30;
constexpr double kMiB = 1 << 20;

// The first two numbers in statm are the mapped and the resident size in pages, hence the factor.
// If the file cannot be opened, both stay 0 and so does the result.
double ResidentBytes(pid_t process) {
    double mappedPages = 0, residentPages = 0;
    std::ifstream(fmt::format("/proc/{}/statm", process)) >> mappedPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

const Topic kProgram("sample", [](const test::TempFolder&) {
    constexpr auto kWatched = 10s;
    LocalRelease release;
    release.Install();
    const auto client = release.Start(kToTheTable);
    if (!client->Await(kDealt)) throw Error("the sample does not reach its table:\n{}", client->Output());

    const double before = ProcessorSeconds(client->Id());
    std::this_thread::sleep_for(kWatched);
    // Processor time over waking time: 0.15 s used in the 10 s gives 0.015, reported as 1.5
    // against a limit of 2.
    const double share = (ProcessorSeconds(client->Id()) - before) / kWatched.count();
    Report("the sample, headless and idle at its table", 100 * share, 2, "% of a core");
    Report("its resident memory", ResidentBytes(client->Id()) / kMiB, 64, "MiB");
});

// Reports the display's real size but drops the triangles, so painting does its work up to the
// draw calls and no further.
class BlindCanvas : public Canvas {
public:
    Vec2 Size() const override { return Display::Size(); }
    void DrawTriangles(const Texture*, std::span<const Vertex>, Blend) override {}
};

// With the drawing that a window would ask for.
void RunFrame() {
    BlindCanvas canvas;
    // Each step is told that 1/30 s has passed, however long it really took. PlayToTheTable sleeps
    // only 5 ms between frames, so the game's time can run ahead of the clock.
    FrameLoop::Step(kFrameSeconds);
    Display::Paint(canvas);
}

void PlayToTheTable(const test::TempFolder& folder) {
    Application::Configure({folder / "app", folder / "data", true});
    WireFloors();
    // The log is cut down to errors here, so there is no line to wait for.
    const InputPlayer player(folder.Write("input.txt", "click Picture\nwait 0.2\nclick BtnPlay"));
    // A first start logs that it has no resource configuration yet.
    LogStream::SetFilter(LogKind::Exception);
    Initialization::CreateFirstScene();
    LogStream::SetFilter(LogKind::Error);
    // Being drawn is not enough: the table counts as dealt once the second card can also be
    // touched.
    const auto isDealt = [] {
        const auto card = ui::Root::Instance()->FindDrawn("SecondCard");
        return card && card->touchable;
    };
    for (int frame = 0; !isDealt(); ++frame) {
        // With the 5 ms sleep in each frame, this gives up after 50 seconds at the earliest.
        if (frame == 10000) throw Error("the sample does not reach its table");
        RunFrame();
        std::this_thread::sleep_for(5ms);
    }
    RunFrame();
}

// The median passes over the few frames with a chore, such as a heartbeat or a ping.
const Topic kFrame("idle-frame", [](const test::TempFolder& folder) {
    LocalRelease release(LocalRelease::Content::Whole, folder.Path());
    release.Install();
    PlayToTheTable(folder);

    const int64_t layouts = TextLayout::Count();
    // Sized before the counting starts, so that storing a count allocates nothing within a
    // measured frame.
    std::vector<int64_t> allocations(300);
    for (int64_t& count : allocations) {
        const int64_t before = sAllocations;
        RunFrame();
        count = sAllocations - before;
    }
    std::ranges::sort(allocations);
    const auto busy = std::ranges::count_if(allocations, [](int64_t count) { return count > 0; });
    Report(fmt::format("an idle frame, drawn (the median of {}; {} had a chore)", allocations.size(), busy),
           allocations[allocations.size() / 2], 0, "allocations");
    Report("text laid out again in those", TextLayout::Count() - layouts, 0, "times");
});

}  // namespace
}  // namespace felt::bench
