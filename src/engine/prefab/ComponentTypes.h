#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/prefab/PrefabFields.h"
#include "engine/scene/SceneObject.h"

// The components that a prefab can name. The engine's own are there from the start, and higher floors
// register theirs. Main thread only.
namespace felt::engine::ComponentTypes {

using Maker = std::function<void(SceneObject& object, const PrefabFields& fields)>;

// Replaces an earlier type of that name.
void Register(const std::string& name, Maker make);

// `read` fills a new component in from its fields.
template <class T>
Maker MakerOf(void (*read)(T& component, const PrefabFields& fields) = nullptr) {
    return [read](SceneObject& object, const PrefabFields& fields) {
        const auto component = object.AddComponent<T>();
        if (read) read(*component, fields);
    };
}

// Throws for an unknown name or a wrong field.
void Add(SceneObject& object, const std::string& name, const PrefabFields& fields);

}  // namespace felt::engine::ComponentTypes
