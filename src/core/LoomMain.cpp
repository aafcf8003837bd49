/*
 * Carries work to background threads and results back to the main thread, through a worker pool
 * and two queues that share one lock. RunAsync hands an action to the pool, whose threads keep
 * taking work until the pool is closed and empty. QueueOnMainThread files an action as immediate
 * or delayed, and OnFrame takes what is ready from both queues and runs it. OnDestroy closes the
 * pool before it clears the queues.
 */
#include "core/LoomMain.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "base/LogStream.h"
#include "engine/frame/Time.h"
#include "engine/scene/SceneObject.h"

namespace felt {
namespace {

using Action = LoomMain::Action;

// Threads are started as they are needed, and then wait for more work.
class WorkerPool {
public:
    ~WorkerPool() { Join(); }

    // Waits for a free slot, then adds a thread only when the accepted work outnumbers the
    // threads. With 3 threads and 2 actions running, a third action makes numThreads 3 and goes to
    // the idle thread; a fourth makes it 4 and starts another. After Join the action is dropped.
    void Run(Action action) {
        std::unique_lock lock(mMutex);
        mSlotFreed.wait(lock, [this] { return numThreads < LoomMain::maxThreads; });
        if (mClosed) return;
        mWork.push_back(std::move(action));
        if (++numThreads > static_cast<int>(mThreads.size())) mThreads.emplace_back([this] { Work(); });
        mWorkAdded.notify_one();
    }

    // Lets the work that was accepted finish, and accepts no more.
    void Join() {
        {
            // The lock ends before the threads are joined, because each worker needs it to finish.
            const std::lock_guard lock(mMutex);
            mClosed = true;
        }
        mWorkAdded.notify_all();
        mThreads.clear();
    }

private:
    void Work() {
        while (Action action = Take()) {
            try {
                // The action is emptied as it is called, so what it captured is released before
                // its slot is freed.
                std::exchange(action, nullptr)();
            } catch (const std::exception&) {
                // A worker reports through its own callback, or not at all.
            }
            const std::lock_guard lock(mMutex);
            --numThreads;
            mSlotFreed.notify_one();
        }
    }

    Action Take() {
        std::unique_lock lock(mMutex);
        mWorkAdded.wait(lock, [this] { return mClosed || !mWork.empty(); });
        if (mWork.empty()) return nullptr;
        Action action = std::move(mWork.front());
        mWork.pop_front();
        return action;
    }

    std::mutex mMutex;
    std::condition_variable mWorkAdded;
    std::condition_variable mSlotFreed;
    std::deque<Action> mWork;
    std::vector<std::jthread> mThreads;
    // Work accepted and not yet finished, queued or running; not the number of threads.
    int numThreads = 0;
    bool mClosed = false;
};

struct DelayedQueueItem {
    double time;
    Action action;
};

// The queues are not the component's own, so a worker never touches an object that may be going away.
std::mutex sQueueMutex;
std::vector<Action> sActions;
std::vector<DelayedQueueItem> sDelayed;
WorkerPool sWorkers;
LoomMain* sCurrent = nullptr;
std::atomic<bool> sInitialized = false;

std::vector<Action> TakeActions() {
    const std::lock_guard lock(sQueueMutex);
    return std::exchange(sActions, {});
}

std::vector<Action> TakeDueActions() {
    const std::lock_guard lock(sQueueMutex);
    const auto isDue = [](const DelayedQueueItem& item) { return item.time <= engine::Time::Now(); };
    std::vector<Action> due;
    for (DelayedQueueItem& item : sDelayed) {
        if (isDue(item)) due.push_back(std::move(item.action));
    }
    // Items whose action was moved out keep their time, so the same test finds them again.
    std::erase_if(sDelayed, isDue);
    return due;
}

}  // namespace

void LoomMain::Initialize() {
    // The flag is never reset, so a destroyed dispatcher is not made again.
    if (!sInitialized.exchange(true)) engine::SceneObject::Create("LoomMain")->AddComponent<LoomMain>();
}

LoomMain* LoomMain::Current() {
    Initialize();
    return sCurrent;
}

void LoomMain::QueueOnMainThread(Action action, float time) {
    if (!action) return;
    Initialize();
    const std::lock_guard lock(sQueueMutex);
    if (time == 0) {
        sActions.push_back(std::move(action));
    } else {
        sDelayed.push_back({engine::Time::Now() + time, std::move(action)});
    }
}

void LoomMain::RunAsync(Action action) {
    Initialize();
    if (action) sWorkers.Run(std::move(action));
}

void LoomMain::OnEnable() {
    sCurrent = this;
}

void LoomMain::OnDisable() {
    if (sCurrent == this) sCurrent = nullptr;
}

void LoomMain::OnFrame() {
    // Both are taken first, so that whatever an action queues waits for the next pass.
    const std::vector<Action> immediate = TakeActions();
    const std::vector<Action> due = TakeDueActions();
    for (const Action& action : immediate) Guarded(action);
    for (const Action& action : due) Guarded(action);
}

void LoomMain::OnDestroy() {
    // Called without the queue lock, since a worker that is still finishing may take it in
    // QueueOnMainThread. What it queues is dropped below.
    sWorkers.Join();
    TakeActions();
    const std::lock_guard lock(sQueueMutex);
    sDelayed.clear();
}

}  // namespace felt
