#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <string_view>

#include "support/Paths.h"

// Speed figures, each beside a yardstick measured in the same run. A topic is one file:
//
//     const bench::Topic kTopic("packets", [](const test::TempFolder&) {
//         bench::Compare("pack a packet", [&] { Pack(bytes); }, "its crc32", [&] { Crc(bytes); }, 10);
//     });
//
// Keep a result from being optimised away with benchmark::DoNotOptimize.
namespace felt::bench {

using Work = std::function<void()>;

// Each topic runs in a process of its own, in a headless engine on "app/" and "data/" of `folder`, with the
// log stream cut down to errors.
struct Topic {
    Topic(std::string name, std::function<void(const test::TempFolder& folder)> run);
};

// Times both by turns, and prints the best time of each and their ratio beside `limit`. When one call of
// each does its job many times over, `repeats` says how many.
void Compare(std::string_view name, const Work& work, std::string_view yardstickName, const Work& yardstick,
             double limit, int repeats = 1);

// The processor time that another process has used so far, in seconds. Throws once it has ended.
double ProcessorSeconds(int process);

// Prints a figure that is no time, such as a size or a count, beside its limit.
void Report(std::string_view name, double figure, double limit, std::string_view unit);

}  // namespace felt::bench
