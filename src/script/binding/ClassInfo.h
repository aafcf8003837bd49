#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/Value.h"
#include "script/binding/Member.h"

namespace felt::engine {
class Component;
class SceneObject;
}  // namespace felt::engine

namespace felt::script {

struct ClassInfo;

// Stands for one C++ class or enumeration, bound or not.
struct ClassKey {
    const std::type_info* type;
    void* (*cast)(Object*);  // null for what is no object
    ClassInfo* info = nullptr;

    // The last cast that succeeded: it holds for every object of that exact class.
    const std::type_info* lastType = nullptr;
    ptrdiff_t lastOffset = 0;

    // Null when the object is of another class.
    void* Cast(Object& object) {
        return &typeid(object) == lastType ? reinterpret_cast<char*>(&object) + lastOffset : CastAnew(object);
    }

    void* CastAnew(Object& object);

    // As the scripts know it, or the C++ name after kUnbound.
    std::string Name() const;
    static constexpr const char* kUnbound = "unbound ";
};

template <class T>
inline ClassKey sKey{&typeid(T), nullptr};

template <class T>
requires std::is_polymorphic_v<T>
inline ClassKey sKey<T>{&typeid(T), [](Object* object) -> void* { return dynamic_cast<T*>(object); }};

struct RecordField {
    std::string name;
    const Type* type;
    std::function<void(lua_State*, const void* record)> push;
    std::function<void(lua_State*, void* record)> read;  // from the top of the stack
};

// All that is bound under one name: a class, a record, an enumeration or a plain table.
struct ClassInfo {
    void Describe(ClassKey& ownKey, std::initializer_list<const ClassKey*> baseKeys);
    void Add(Role role, const char* memberName, Callable callable, const Value::List& defaults = {});

    bool Includes(Object& object) const { return key && key->cast && key->Cast(object); }

    // This class and then its bound bases, nearest first.
    std::vector<const ClassInfo*> Lineage() const;

    std::string name;  // with its outer tables: "TzSupportLua.LuaWindow"
    ClassKey* key = nullptr;
    std::vector<const ClassKey*> bases;
    std::map<std::pair<std::string, Slot>, Member> members;
    std::vector<RecordField> fields;
    std::vector<int64_t> values;  // of an enumeration
    std::shared_ptr<engine::Component> (*addTo)(engine::SceneObject&) = nullptr;

    // Known once it is published: the registry's index of the instances' metatable, and two identities.
    int metatableIndex = 0;
    const void* metatable = nullptr;
    const void* table = nullptr;
};

}  // namespace felt::script
