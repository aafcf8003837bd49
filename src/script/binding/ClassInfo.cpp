/*
 * Links a C++ type's key to the one name it is bound under, and collects that name's members and
 * bases. Bindings fill it through Describe and Add. Lineage later follows the links between keys
 * to order the classes for inheritance.
 */
#include "script/binding/ClassInfo.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "base/Error.h"

namespace felt::script {

void* ClassKey::CastAnew(Object& object) {
    void* const result = cast(&object);
    // The offset of T inside an object is fixed for one exact class, so Cast can add it next time
    // without a dynamic_cast. A failure leaves the last success in place.
    if (result) {
        lastType = &typeid(object);
        lastOffset = static_cast<char*>(result) - reinterpret_cast<char*>(&object);
    }
    return result;
}

std::string ClassKey::Name() const {
    if (info) return info->name;
    // The demangler allocates with malloc, hence std::free; it gives null on failure, and then the
    // raw name serves.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type->name(), nullptr, nullptr, nullptr), std::free);
    return kUnbound + std::string(readable ? readable.get() : type->name());
}

void ClassInfo::Describe(ClassKey& ownKey, std::initializer_list<const ClassKey*> baseKeys) {
    // Both checks come before the links are written, so a refused binding changes neither side.
    // Describing the same pair again passes.
    if (key && key != &ownKey) throw Error("two classes are bound as {}", name);
    if (ownKey.info && ownKey.info != this) throw Error("{} is also bound as {}", ownKey.info->name, name);
    key = &ownKey;
    key->info = this;
    bases.insert(bases.end(), baseKeys);
}

void ClassInfo::Add(Role role, const char* memberName, Callable callable, const Value::List& defaults) {
    Member& member = members[{memberName, SlotOf(role)}];
    member.name = name + "." + memberName;
    member.owner = this;
    member.overloads.emplace_back(role, callable, defaults);
    if (defaults.size() > callable.shape->count) throw Error("{} has too many defaults", member.name);
}

std::vector<const ClassInfo*> ClassInfo::Lineage() const {
    std::vector<const ClassInfo*> lineage{this};
    // The list grows while it is walked, so it is indexed. With D from B and C, and B from A, it
    // becomes D, B, C, A. An unbound base is skipped together with what lies behind it.
    for (size_t i = 0; i < lineage.size(); ++i) {
        for (const ClassKey* base : lineage[i]->bases) {
            if (base->info && !std::ranges::count(lineage, base->info)) lineage.push_back(base->info);
        }
    }
    const ClassInfo* root = sKey<Object>.info;
    // Object goes last, even if no base names it, so its members yield to those of all other
    // classes.
    if (key && key->cast && root && root != this) {
        std::erase(lineage, root);
        lineage.push_back(root);
    }
    return lineage;
}

}  // namespace felt::script
