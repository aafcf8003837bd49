/*
 * Drives the serial AsynTask and the ParallelTask with items whose outcome the tests set by hand.
 * Runner builds a runner whose callbacks write to the trace, AddItem fills it, and OnExecute
 * starts it at once, while results are picked up only when frames run. Most tests set flags on the
 * items and then read a frame's trace to see what the runner did next.
 */
#include "core/task/AsynTask.h"
#include "core/task/ParallelTask.h"
#include "support/EngineTest.h"

namespace felt::test {
namespace {

template <class Base>
struct Manual : Base {
    bool IsFailure() const override { return failed; }
    bool IsFinished() const override { return finished; }
    std::string TaskName() const override { return name; }
    std::string FailureInfo() override { return "why"; }
    // A runner resets an item before starting it again, so flags set earlier are lost and a test
    // has to set them anew after each restart.
    void Rest() override { failed = finished = false; }
    void OnExecute() override { trace->push_back("start " + name); }

    Trace* trace = nullptr;
    std::string name;
    bool failed = false;
    bool finished = false;
};

struct File : Manual<LoadTask> {
    int64_t LoadSize() const override { return done; }
    void OnExecute() override {
        // Counts the starts. The retry test reads this count to see that it begins again after the
        // prompt.
        ++loadNum;
        Manual::OnExecute();
    }

    int64_t done = 0;
};

class Tasks : public EngineTest {
protected:
    template <class T>
    std::shared_ptr<T> Runner(bool failureStop, auto... more) {
        return std::make_shared<T>(
            failureStop, Note("finished"),
            [this](const std::string& name, const std::string& error) {
                trace.push_back(name + " " + error);
            },
            more...);
    }

    template <class T = Manual<ITask>>
    std::shared_ptr<T> AddItem(TaskBase& runner, std::string name, int64_t length = 0) {
        const auto item = std::make_shared<T>();
        item->trace = &trace;
        item->name = std::move(name);
        // Compiled only for File, the item type here that is given a length.
        if constexpr (std::is_same_v<T, File>) item->ab->length = length;
        runner.AddTask(item);
        return item;
    }

    std::function<void()> Note(std::string text) {
        return [this, text] { trace.push_back(text); };
    }

    Trace Frame() {
        RunFrames();
        return std::exchange(trace, {});
    }

    Trace trace;
};

TEST_F(Tasks, SerialProgressIsWeightedByBytes) {
    auto runner = Runner<AsynTask>(true, Note("step"));
    const auto big = AddItem<File>(*runner, "big", 300);
    const auto small = AddItem<File>(*runner, "small", 100);
    runner->OnExecute();
    big->finished = true;
    small->done = 20;
    EXPECT_THAT(Frame(), ElementsAre("start big", "step", "start small", "step"));
    // The finished file gives 300 bytes and the running one 20, so progress is 320 of 400, or 80
    // percent. Counting files would give 50.
    EXPECT_FLOAT_EQ(runner->progress, 80);

    // Drops the test's own reference. The runner must stay alive until it has finished, and must
    // be freed afterwards.
    const std::weak_ptr<AsynTask> unheld = std::exchange(runner, nullptr);
    small->finished = true;
    EXPECT_THAT(Frame(), ElementsAre("step", "finished"));
    EXPECT_TRUE(unheld.expired());
}

TEST_F(Tasks, FilesOfNoLengthGiveAProgressAndAStoppedRunnerResumes) {
    const auto runner = Runner<AsynTask>(false);
    const auto first = AddItem<File>(*runner, "a");
    const auto second = AddItem<File>(*runner, "b");
    runner->OnExecute();
    first->failed = true;
    EXPECT_THAT(Frame(), ElementsAre("start a", "start b"));
    // The total length is 0, so a share by bytes cannot be formed and one settled file out of two
    // gives 50. With failureStop off, the failed file counts as settled and its error is not
    // reported.
    EXPECT_EQ(runner->progress, 50);

    runner->Stop();
    // Set while the runner is stopped, so no frame picks it up. Resuming starts b again and clears
    // the flag, which is why it is set once more below. The file a is not started again.
    second->finished = true;
    EXPECT_THAT(Frame(), IsEmpty());
    runner->OnExecute();
    second->finished = true;
    EXPECT_THAT(Frame(), ElementsAre("start b", "finished"));
}

TEST_F(Tasks, AFailedFileGoesLastAndAfterThreeStartsThePlayerIsAsked) {
    TaskBase::Action retry;
    AsynTask::showRetryPrompt = [&](TaskBase::Action ok) { retry = std::move(ok); };
    const auto runner = Runner<AsynTask>(true);
    const auto bad = AddItem<File>(*runner, "bad", 1);
    const auto good = AddItem<File>(*runner, "good", 1);
    runner->OnExecute();

    bad->failed = true;
    // The failed file moves behind good, which starts in its place. Once good is finished, bad
    // gets its second and third start.
    EXPECT_THAT(Frame(), ElementsAre("start bad", "bad why", "start good"));
    good->finished = true;
    EXPECT_THAT(Frame(), ElementsAre("start bad"));
    bad->failed = true;
    EXPECT_THAT(Frame(), ElementsAre("bad why", "start bad"));
    bad->failed = true;
    // After the third failure the runner starts nothing more and hands the retry action to the
    // prompt, so the next frame is empty.
    EXPECT_THAT(Frame(), ElementsAre("bad why"));
    EXPECT_THAT(Frame(), IsEmpty());

    ASSERT_TRUE(retry);
    retry();
    // Answering twice must start the file only once. The count of starts was set back, so loadNum
    // is 1 rather than 4.
    retry();
    EXPECT_EQ(bad->loadNum, 1);
    bad->finished = true;
    EXPECT_THAT(Frame(), ElementsAre("start bad", "finished"));
}

TEST_F(Tasks, AParallelRunnerStopsAtAFailureAndRestartsWhatIsLeft) {
    const auto runner = Runner<ParallelTask>(true);
    const auto a = AddItem(*runner, "a");
    const auto b = AddItem(*runner, "b");
    runner->taskItemFinished = [&](const auto& item) { trace.push_back("done " + item->TaskName()); };
    runner->OnExecute();
    a->failed = b->finished = true;
    // Both items start together, and the failure of a does not hide that b finished in the same
    // frame.
    EXPECT_THAT(Frame(), ElementsAre("start a", "start b", "a why", "done b"));
    EXPECT_EQ(runner->progress, 50);
    EXPECT_FALSE(runner->IsValid());

    // Only a is left, so b is neither started nor reported again.
    runner->OnExecute();
    a->finished = true;
    EXPECT_THAT(Frame(), ElementsAre("start a", "done a", "finished"));
}

}  // namespace
}  // namespace felt::test
