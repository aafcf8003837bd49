/*
 * Builds small trees of LogicNode objects and checks the order in which a parent updates them,
 * when changes to its lists take effect, and what happens on errors and loops. Child runs a hook
 * on each update and then the base update, which passes control on to its own children. Frame runs
 * one frame and returns the labels recorded since the last call.
 */
#include "core/LogicNode.h"

#include "base/Error.h"
#include "engine/system/Application.h"
#include "support/EngineTest.h"

namespace felt::test {
namespace {

// A node that only its parent updates.
class Child : public LogicNode {
public:
    explicit Child(std::function<void()> onUpdate) : mOnUpdate(std::move(onUpdate)) {}
    // Left empty so that the engine's own frame call does not update the child a second time,
    // beside its parent.
    void OnFrame() override {}
    void OnUpdate() override {
        mOnUpdate();
        LogicNode::OnUpdate();
    }

private:
    std::function<void()> mOnUpdate;
};

class UpdateTree : public EngineTest {
protected:
    std::shared_ptr<LogicNode> Node(std::string label, int priority = 0) {
        const auto node = Add<Child>([this, label] { trace.push_back(label); });
        node->SetNodePriority(priority);
        return node;
    }

    Trace Frame() {
        RunFrames();
        return std::exchange(trace, {});
    }

    std::shared_ptr<LogicNode> root = Add<LogicNode>();
    Trace trace;
};

TEST_F(UpdateTree, ValidChildrenRunByPriorityAndThenLogicObjects) {
    const auto logic = Node("logic", 9);
    const auto disabled = Node("disabled");
    root->AttachLogic(logic);
    root->AttachLogic(logic);
    for (const auto& node : {Node("5", 5), Node("3a", 3), disabled, Node("3b", 3), Node("4", 4)}) {
        root->AttachNode(node);
    }
    disabled->SetEnabled(false);

    // The logic object comes last despite its priority of 9, because priority orders nodes among
    // themselves. The two nodes of priority 3 keep the order in which they were attached.
    EXPECT_THAT(Frame(), ElementsAre("5", "4", "3a", "3b", "logic"));
    EXPECT_THAT(Errors(), ElementsAre("LogicNode, AttachLogicNow: Test is already in list"));

    engine::Application::SetPaused(true);
    EXPECT_THAT(Frame(), IsEmpty());
}

TEST_F(UpdateTree, ChangesDuringAStepWaitForTheNextOneInOrder) {
    const auto kept = Node("kept");
    const auto dropped = Node("dropped");
    // The three requests are made while root is walking its lists, so they wait. Applied in order,
    // the attach and the detach of dropped cancel out, whereas the reverse order would leave it
    // attached.
    root->AttachNode(Add<Child>([&] {
        root->AttachNode(kept);
        root->AttachLogic(dropped);
        root->DetachLogic(dropped);
    }));
    EXPECT_THAT(Frame(), IsEmpty());
    EXPECT_THAT(Frame(), ElementsAre("kept"));
}

TEST_F(UpdateTree, AnEndlessChainOfNodesIsAnErrorRatherThanTheEndOfTheStack) {
    auto last = root;
    for (int i = 0; i < 300; ++i) {
        const auto next = Node("link");
        std::exchange(last, next)->AttachNode(next);
    }
    // Every link adds a level of recursion, so the update has to give up at a depth limit below
    // 300.
    EXPECT_THROW(root->OnUpdate(), Error);
}

TEST_F(UpdateTree, SurvivesAThrowingHookALoopAndListsEmptiedUnderTheWalk) {
    const auto thrower = Add<Child>([] { throw Error("broken hook"); });
    root->AttachNode(thrower);
    RunFrames();
    const auto logic = Node("logic");
    root->AttachLogic(logic);
    // An attach is applied at once when no update is running. Had the throw left root marked as
    // processing, this one would still be waiting.
    EXPECT_TRUE(root->HasLogic(logic)) << "no node is processing any more";

    root->DetachNode(thrower);
    // root and logic now hold each other, yet the frame updates logic just once.
    logic->AttachNode(root);
    EXPECT_THAT(Frame(), ElementsAre("logic"));

    // The pause call empties the lists while root is walking them, so neither the next node nor
    // the logic object runs.
    root->AttachNode(Add<Child>([&] { root->OnApplicationPause(true); }));
    root->AttachNode(Node("never"));
    EXPECT_THAT(Frame(), IsEmpty());
}

}  // namespace
}  // namespace felt::test
