/*
 * Times pieces of work with the steady clock and prints one line per figure, marked by whether it
 * keeps its limit. Compare first sizes a round for each side, then runs the two by turns and
 * judges the ratio of their lowest times. A missed limit changes only the printed word: nothing is
 * thrown or returned for it.
 */
#include "Bench.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "base/Error.h"

namespace felt::bench {
namespace {

constexpr int kRounds = 9;
constexpr double kLeastRoundSeconds = 0.02;

double SecondsPerCall(const Work& work, int calls) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i) work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / calls;
}

// Also warms the caches.
int CallsPerRound(const Work& work) {
    // Doubles until one round lasts at least 20 ms, so the clock's own cost hardly counts. Work of
    // 3 ms a call passes 3, 6 and 12 ms and stops at 8 calls, 24 ms.
    int calls = 1;
    while (SecondsPerCall(work, calls) * calls < kLeastRoundSeconds) calls *= 2;
    return calls;
}

std::string Duration(double seconds) {
    if (seconds >= 1e-3) return fmt::format("{:.1f} ms", seconds * 1e3);
    if (seconds >= 1e-6) return fmt::format("{:.1f} us", seconds * 1e6);
    return fmt::format("{:.1f} ns", seconds * 1e9);
}

const char* Verdict(double figure, double limit) {
    return figure <= limit ? "ok    " : "MISSED";
}

}  // namespace

void Compare(std::string_view name, const Work& work, std::string_view yardstickName, const Work& yardstick,
             double limit, int repeats) {
    const int workCalls = CallsPerRound(work);
    const int yardstickCalls = CallsPerRound(yardstick);
    // Infinity lets the first round replace it without a special case.
    double figure = INFINITY;
    double base = INFINITY;
    for (int round = 0; round < kRounds; ++round) {
        // Dividing both sides by `repeats` changes the printed times but cancels out of the ratio.
        figure = std::min(figure, SecondsPerCall(work, workCalls) / repeats);
        base = std::min(base, SecondsPerCall(yardstick, yardstickCalls) / repeats);
    }
    fmt::print("{} {}: {}; {}: {}; {:.2f}x, at most {}x\n", Verdict(figure / base, limit), name,
               Duration(figure), yardstickName, Duration(base), figure / base, limit);
}

double ProcessorSeconds(int process) {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &used) != 0) {
        throw Error("process {} is gone", process);
    }
    return used.tv_sec + used.tv_nsec * 1e-9;
}

void Report(std::string_view name, double figure, double limit, std::string_view unit) {
    fmt::print("{0} {1}: {2:.4g} {4}, at most {3:.4g} {4}\n", Verdict(figure, limit), name, figure, limit,
               unit);
}

}  // namespace felt::bench
