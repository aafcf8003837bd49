#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "engine/scene/SceneObject.h"

namespace felt {

// Hands out objects that were given back, the oldest first. Every callback may be empty.
template <class T>
class SimplePool {
public:
    using Pointer = std::shared_ptr<T>;

    explicit SimplePool(engine::Transform* manager = nullptr) : _manager(Weak(manager)) {}
    virtual ~SimplePool() = default;

    std::function<void(const Pointer&)> initCallback;    // for each object handed out
    std::function<void(const Pointer&)> returnCallback;  // for each object given back
    std::function<Pointer()> createCallback;             // when the pool is empty

    // Null when the pool is empty and nothing is created.
    Pointer Get() {
        Pointer object;
        if (!_pool.empty()) {
            object = std::move(_pool.front());
            _pool.pop_front();
        } else if (createCallback) {
            object = createCallback();
        }
        if (object && initCallback) initCallback(object);
        return object;
    }

    // Gives an object back.
    virtual void Pop(const Pointer& obj) {
        if (!obj) return;
        if (returnCallback) returnCallback(obj);
        _pool.push_back(obj);
    }

    virtual void Clear() { _pool.clear(); }

protected:
    std::deque<Pointer> _pool;
    std::weak_ptr<engine::Transform> _manager;
};

// Keeps the objects that wait under the manager node, and destroys them when it is cleared.
class SimplePoolSceneObject : public SimplePool<engine::SceneObject> {
public:
    using SimplePool::SimplePool;

    void Pop(const Pointer& obj) override;
    void Clear() override;
};

// A pool of the engine's objects of any kind, which destroys them when it is cleared.
class SimplePoolObject : public SimplePool<Object> {
public:
    using SimplePool::SimplePool;

    void Clear() override;
};

}  // namespace felt
