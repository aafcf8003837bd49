/*
 * Passes engine calls down a tree of nodes and logics that it holds only weakly. OnFrame,
 * OnLateFrame and OnFixedStep drive a node from outside, and mark it as processing so that
 * requests to attach or detach wait in queues. The On... methods hand the call to the children
 * through PassDown, and OnFrame applies the waiting requests before its update.
 */
#include "core/LogicNode.h"

#include <algorithm>

#include "base/Error.h"
#include "base/ScopeExit.h"
#include "core/log/Log.h"
#include "engine/scene/SceneObject.h"

namespace felt {
namespace {

// Passing a call down recurses, so a script must not be able to make the tree arbitrarily deep.
constexpr int kMaxDepth = 256;
// Counts the PassDown calls now nested in each other, across all nodes.
int sDepth = 0;

template <class T>
auto FindIn(const std::vector<std::weak_ptr<T>>& list, const std::shared_ptr<T>& item) {
    // An expired entry locks to null, so a search for null would match it; Holds therefore rejects
    // a null item first.
    return std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.lock() == item; });
}

template <class T>
bool Holds(const std::vector<std::weak_ptr<T>>& list, const std::shared_ptr<T>& item) {
    return item && FindIn(list, item) != list.end();
}

// Also drops the entries whose object is gone.
template <class T>
void RemoveFrom(std::vector<std::weak_ptr<T>>& list, const std::shared_ptr<T>& item) {
    // With a null item this just sweeps out the expired entries.
    std::erase_if(list, [&](const auto& entry) { return entry.expired() || entry.lock() == item; });
}

// Calls `visit` for the valid entries among the first `list.size()`, however the list changes meanwhile.
template <class T, class Visit>
void ForEachValid(const std::vector<std::weak_ptr<T>>& list, Visit visit) {
    // A child reached through its parent is not marked as processing by that, so its lists can
    // change at once while this loop runs. Hence the index instead of iterators, and the second
    // check against the live size.
    for (size_t i = 0, count = list.size(); i < count && i < list.size(); ++i) {
        // The locked pointer keeps the object alive during its visit, even if the visit releases
        // the last other owner.
        if (const auto item = list[i].lock(); item && item->IsValid()) visit(*item);
    }
}

std::string NameOf(const ILogic& logic) {
    const auto* node = dynamic_cast<const LogicNode*>(&logic);
    return node ? node->Owner().name : "logic";
}

template <class Step>
void WhileProcessing(std::atomic<bool>& flag, Step step) {
    flag = true;
    // Clears the flag even when the step throws; otherwise later requests would go on being queued
    // instead of applied directly.
    const ScopeExit clear([&] { flag = false; });
    step();
}

}  // namespace

void LogicNode::AttachNode(const std::shared_ptr<LogicNode>& node) {
    Request(NodePack{node, true});
}

void LogicNode::DetachNode(const std::shared_ptr<LogicNode>& node) {
    Request(NodePack{node, false});
}

void LogicNode::AttachLogic(const std::shared_ptr<ILogic>& logic) {
    Request(LogicPack{logic, true});
}

void LogicNode::DetachLogic(const std::shared_ptr<ILogic>& logic) {
    Request(LogicPack{logic, false});
}

bool LogicNode::HasLogic(const std::shared_ptr<ILogic>& logic) const {
    return Holds(logicList, logic);
}

void LogicNode::Request(NodePack change) {
    const auto lock = LockIfThreadSafe(mChangesMutex);
    // Outside a frame step the change takes effect at once. During one it waits for the next
    // OnFrame, even if it was made in a late or fixed step.
    isInProcessing ? nodeToUpdate.push_back(std::move(change)) : Apply(change);
}

void LogicNode::Request(LogicPack change) {
    const auto lock = LockIfThreadSafe(mChangesMutex);
    isInProcessing ? logicsToUpdate.push_back(std::move(change)) : Apply(change);
}

void LogicNode::Apply(const NodePack& change) {
    const auto node = change.logicNode.lock();
    if (!change.addOrRemove) {
        RemoveFrom(nodeList, node);
    } else if (node && !Holds(nodeList, node)) {
        // Keeps children in descending priority with equals in order of arrival: among 5 and 2, a
        // new 3 goes between them and a new 2 goes last. Expired entries have no priority to
        // compare and are passed over.
        const auto firstLower = std::find_if(nodeList.begin(), nodeList.end(), [&](const auto& entry) {
            const auto child = entry.lock();
            return child && child->nodePriority < node->nodePriority;
        });
        nodeList.insert(firstLower, node);
    }
}

void LogicNode::Apply(const LogicPack& change) {
    const auto logic = change.logic.lock();
    if (!change.addOrRemove) {
        RemoveFrom(logicList, logic);
    } else if (!logic) {
        Log::Error("LogicNode, AttachLogicNow: failed due to logic null.");
    } else if (Holds(logicList, logic)) {
        Log::Error("LogicNode, AttachLogicNow: " + NameOf(*logic) + " is already in list");
    } else {
        // Logics have no priority and stay in the order in which they were attached.
        logicList.push_back(logic);
    }
}

void LogicNode::ApplyPendingChanges() {
    const auto lock = LockIfThreadSafe(mChangesMutex);
    // Node changes go before logic changes, whichever was requested first; within each kind the
    // order of requests holds.
    for (const NodePack& change : std::exchange(nodeToUpdate, {})) Apply(change);
    for (const LogicPack& change : std::exchange(logicsToUpdate, {})) Apply(change);
}

template <class... Args>
void LogicNode::PassDown(void (ILogic::*call)(Args...), Args... args) {
    // Nodes attached to each other in a loop would otherwise recurse until the stack ends.
    if (mPassingDown) return;
    // Checked before any state changes, so a throw here leaves only the outer levels to undo,
    // which their scope guards do. With 256 calls already nested, the next one fails.
    if (sDepth == kMaxDepth) throw Error("nodes are attached to each other deeper than {}", kMaxDepth);
    mPassingDown = true;
    ++sDepth;
    const ScopeExit done([this] {
        mPassingDown = false;
        --sDepth;
    });

    // The call is virtual, so a child node runs its own override, which may pass the call further
    // down.
    const auto visit = [&](ILogic& logic) { (logic.*call)(args...); };
    // Child nodes come before logics, so a logic sees the nodes beside it already updated.
    ForEachValid(nodeList, visit);
    ForEachValid(logicList, visit);
}

void LogicNode::OnDestroy() {
    PassDown(&ILogic::OnDestroy);
}

void LogicNode::OnDisable() {
    PassDown(&ILogic::OnDisable);
}

void LogicNode::OnEnable() {
    PassDown(&ILogic::OnEnable);
}

void LogicNode::OnApplicationPause(bool pauseStatus) {
    PassDown(&ILogic::OnApplicationPause, pauseStatus);
    const auto lock = LockIfThreadSafe(mChangesMutex);
    nodeList.clear();
    nodeToUpdate.clear();
    logicList.clear();
    logicsToUpdate.clear();
}

void LogicNode::OnApplicationQuit() {
    PassDown(&ILogic::OnApplicationQuit);
}

void LogicNode::OnFixedUpdate() {
    PassDown(&ILogic::OnFixedUpdate);
}

void LogicNode::OnLateUpdate() {
    PassDown(&ILogic::OnLateUpdate);
}

void LogicNode::OnUpdate() {
    PassDown(&ILogic::OnUpdate);
}

void LogicNode::OnFrame() {
    if (!IsValid()) return;
    // Waiting changes are applied first, so a child requested during the last frame already takes
    // part in this update. Requests made by the update itself wait for the next frame.
    WhileProcessing(isInProcessing, [this] {
        ApplyPendingChanges();
        OnUpdate();
    });
}

void LogicNode::OnLateFrame() {
    if (IsValid()) WhileProcessing(isInProcessing, [this] { OnLateUpdate(); });
}

void LogicNode::OnFixedStep() {
    if (IsValid()) WhileProcessing(isInProcessing, [this] { OnFixedUpdate(); });
}

}  // namespace felt
