#pragma once

#include <deque>
#include <map>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "script/binding/ClassInfo.h"

namespace felt::script {

// Everything that is bound in one VM.
class ClassRegistry {
public:
    using Map = std::map<std::string, ClassInfo>;

    // Made at the first use of the name, together with its outer tables.
    ClassInfo& Open(const std::string& name);

    const Map& All() const { return mClasses; }

    // By its full name, or else by the last part of it. Null when there is none.
    const ClassInfo* Find(const std::string& name) const;

    // The most derived of the bound classes that the object belongs to.
    const ClassInfo& Of(Object& object);

    // Gives the scripts their tables, made by the bootstrap script's function at the top of the stack.
    void Publish(lua_State* L);

    // Leaves the C++ classes free to be bound in another VM.
    void Clear();

private:
    void PublishClass(lua_State* L, int builder, ClassInfo& info);
    void PushMembers(lua_State* L, const ClassInfo& info);

    Map mClasses;
    std::deque<Member> mMerged;  // overloads of a class together with those of its bases
    std::unordered_map<const Member*, int> mFunctions;  // indexes into the registry
    std::unordered_map<const std::type_info*, const ClassInfo*> mByType;
};

}  // namespace felt::script
