#pragma once

#include "core/task/ITask.h"
#include "engine/web/WebRequest.h"

namespace felt {

// An item of a serial runner that brings one bundle of a file list into the persistent data folder. The
// old file stays until the new one is whole. Main thread only.
class BundleTask : public LoadTask {
public:
    // The entry of an item that a runner reports, if it is a bundle that has arrived. A runner also reports
    // an item that failed and is about to be retried.
    static std::shared_ptr<ABInfo> Arrived(const std::shared_ptr<ITask>& item);

    bool IsFailure() const override { return mOutcome == Outcome::Failed; }
    bool IsFinished() const override { return mOutcome == Outcome::Finished; }
    void Rest() override { mOutcome = Outcome::Open; }

protected:
    explicit BundleTask(std::shared_ptr<ABInfo> entry);

    // Hosts an attempt on the scene manager, where it outlives the scene that asked for it.
    static void StartAttempt(engine::Routine attempt);
    void EndAttempt(bool arrived) { mOutcome = arrived ? Outcome::Finished : Outcome::Failed; }

    // The share of the entry's length that `www` has loaded.
    int64_t LoadedSoFar() const;

    std::shared_ptr<engine::WebRequest> www;  // null between attempts

private:
    enum class Outcome { Open, Finished, Failed };
    Outcome mOutcome = Outcome::Open;
};

}  // namespace felt
