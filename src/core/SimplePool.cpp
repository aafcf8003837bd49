/*
 * Parks returned scene objects under the manager node, and destroys the waiting ones on Clear;
 * objects that are handed out are not in `_pool`.
 */
#include "core/SimplePool.h"

namespace felt {

void SimplePoolSceneObject::Pop(const Pointer& obj) {
    if (!Exists(obj)) return;
    obj->GetTransform().SetParent(_manager.lock().get(), false);
    SimplePool::Pop(obj);
}

void SimplePoolSceneObject::Clear() {
    // The pool is emptied first, so the loop is unaffected by changes to `_pool` during Destroy.
    for (const Pointer& object : std::exchange(_pool, {})) object->Destroy();
}

void SimplePoolObject::Clear() {
    // An asset needs no more than letting go of.
    for (const Pointer& object : std::exchange(_pool, {})) {
        if (auto* sceneObject = dynamic_cast<engine::SceneObject*>(object.get())) sceneObject->Destroy();
        if (auto* component = dynamic_cast<engine::Component*>(object.get())) component->Destroy();
    }
}

}  // namespace felt
