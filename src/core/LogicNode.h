#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/scene/Component.h"

namespace felt {

class LogicNode;

// Anything that a node drives.
class ILogic {
public:
    virtual ~ILogic() = default;

    virtual bool IsValid() const = 0;
    virtual std::shared_ptr<LogicNode> Parent() const = 0;
    virtual void SetParent(const std::shared_ptr<LogicNode>& parent) = 0;
    virtual void OnUpdate() = 0;
    virtual void OnLateUpdate() = 0;
    virtual void OnFixedUpdate() = 0;
    virtual void OnApplicationQuit() = 0;
    virtual void OnApplicationPause(bool pauseStatus) = 0;
    virtual void OnDestroy() = 0;
    virtual void OnEnable() = 0;
    virtual void OnDisable() = 0;
};

// A component that passes the engine's calls down to its valid children, in descending priority, and
// then to its logic objects. It owns neither.
//
// While any node is inside a frame, late or fixed step, attaching and detaching wait for the receiving
// node's next frame step; at other times they act at once. The lists belong to the main thread.
class LogicNode : public engine::Component, public ILogic {
public:
    // Lets other threads request changes.
    std::atomic<bool> threadSafe = false;

    void AttachNode(const std::shared_ptr<LogicNode>& node);
    void DetachNode(const std::shared_ptr<LogicNode>& node);
    void AttachLogic(const std::shared_ptr<ILogic>& logic);
    void DetachLogic(const std::shared_ptr<ILogic>& logic);

    // An attachment that is still waiting does not count.
    bool HasLogic(const std::shared_ptr<ILogic>& logic) const;

    // Read when the node is attached; a later change does not move it.
    int NodePriority() const { return nodePriority; }
    void SetNodePriority(int priority) { nodePriority = priority; }

    bool IsValid() const override { return IsActiveAndEnabled(); }

    // Only stored: attaching a child does not set it.
    std::shared_ptr<LogicNode> Parent() const override { return mParent.lock(); }
    void SetParent(const std::shared_ptr<LogicNode>& parent) override { mParent = parent; }

    void OnDestroy() override;
    void OnDisable() override;
    void OnEnable() override;
    // Also forgets every child and logic object, on resume as on pause; scripts may rely on it.
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationQuit() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;
    void OnUpdate() override;

    void OnFrame() override;
    void OnLateFrame() override;
    void OnFixedStep() override;

protected:
    // Holds `mutex` while this node is thread-safe, and nothing otherwise.
    template <class Mutex>
    std::unique_lock<Mutex> LockIfThreadSafe(Mutex& mutex) const {
        return threadSafe ? std::unique_lock(mutex) : std::unique_lock<Mutex>();
    }

private:
    struct NodePack {
        std::weak_ptr<LogicNode> logicNode;
        bool addOrRemove;
    };

    struct LogicPack {
        std::weak_ptr<ILogic> logic;
        bool addOrRemove;
    };

    void Request(NodePack change);
    void Request(LogicPack change);
    void Apply(const NodePack& change);
    void Apply(const LogicPack& change);
    void ApplyPendingChanges();

    template <class... Args>
    void PassDown(void (ILogic::*call)(Args...), Args... args);

    static inline std::atomic<bool> isInProcessing = false;

    int nodePriority = 0;
    std::vector<NodePack> nodeToUpdate;
    std::vector<std::weak_ptr<LogicNode>> nodeList;
    std::vector<std::weak_ptr<ILogic>> logicList;
    std::vector<LogicPack> logicsToUpdate;
    std::weak_ptr<LogicNode> mParent;
    std::mutex mChangesMutex;
    bool mPassingDown = false;
};

}  // namespace felt
