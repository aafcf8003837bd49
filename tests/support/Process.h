#pragma once

#include <sys/types.h>

#include <cstdint>

#include <string>
#include <string_view>
#include <vector>

namespace felt::test {

// A program that a test runs. Its standard output and error are read together, and it is killed if it
// is still running at the end.
class Process {
public:
    // `environment` holds NAME=VALUE entries that go in front of the test's own.
    explicit Process(const std::vector<std::string>& command,
                     const std::vector<std::string>& environment = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    // False when the program ends, or a long while (or `seconds`) passes, without printing `text`.
    [[nodiscard]] bool Await(std::string_view text);
    [[nodiscard]] bool Await(std::string_view text, double seconds);

    // The first of `texts` in what the program prints, once one appears within `patience` seconds; empty
    // when the program ends, or the time passes, first.
    std::string AwaitAny(const std::vector<std::string>& texts, double patience);

    // Whether the program has ended, as far as reading its output has shown.
    bool HasEnded() const;

    void Signal(int number);

    // The exit status, or 128 plus the signal that ended it. A program that does not end in a long while (or
    // in `seconds`) is killed.
    int Wait();
    int Wait(double seconds);

    // What Await and Wait have read so far.
    const std::string& Output() const { return mOutput; }
    pid_t Id() const { return mId; }

    // The most memory that the running program has held at once (its peak resident set), in bytes.
    uint64_t PeakMemory() const;
    // What it holds now (its resident set), in bytes.
    uint64_t Memory() const;

private:
    bool ReadMore(double deadline);
    uint64_t StatusFigure(std::string_view name) const;

    pid_t mId = 0;
    int mPipe = -1;
    int mStatus = -1;
    bool mClosed = false;  // its output
    std::string mOutput;
};

// How often `part` occurs in `text`, overlaps included.
size_t Count(std::string_view text, std::string_view part);

}  // namespace felt::test
