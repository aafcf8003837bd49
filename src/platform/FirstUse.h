#pragma once

#include <memory>

#include "engine/scene/SceneObject.h"

namespace felt {

// The one component of a class that is made on first use, on a scene object of its own.
template <class T>
T* ComponentOnFirstUse(const char* objectName) {
    static std::weak_ptr<T> sInstance;
    if (!Exists(sInstance.lock())) sInstance = engine::SceneObject::Create(objectName)->AddComponent<T>();
    return sInstance.lock().get();
}

}  // namespace felt
