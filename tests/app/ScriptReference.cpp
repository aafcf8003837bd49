/*
 * Turns the registry of script classes into one Markdown text. WriteScriptReference goes through
 * the classes in the map's order and gives each a heading, followed by its members in a code block
 * or, for an enumeration, by the names of its values. Names, parameters and types come from the
 * registry, so a changed binding shows up here without an edit.
 */
#include "app/ScriptReference.h"

#include <fmt/format.h>

#include "base/Text.h"

namespace felt::test {
namespace {

using namespace script;

constexpr const char* kPreface = R"(# Script reference

Everything that a script can reach; [scripting.md](scripting.md) has the conventions. `make reference` writes this
file from the bindings.

`Class.name` is static, `:name(...)` a method and `.name` a field or property of an object. `T?` may be nil, `{T}` is
a sequence and `{[K] = V}` a table. A class also has the members of its bases.
)";

std::string Heading(const ClassInfo& info) {
    std::vector<std::string> bases;
    for (const ClassKey* base : info.bases) bases.push_back(base->Name());
    std::string heading = fmt::format("\n## {}\n\n", info.name);
    if (!bases.empty()) heading += fmt::format("Derives from {}.\n", fmt::join(bases, " and "));
    if (info.addTo) heading += "Can be added to a scene object.\n";
    if (!info.fields.empty()) heading += "A record: a plain table, copied whenever it is passed.\n";
    return heading;
}

// Empty for a setter, which its getter's line stands for.
std::string Line(const ClassInfo& info, const std::string& name, const Overload& overload) {
    const std::string result = overload.shape->resultName();
    const std::string typed = result.empty() ? "" : ": " + result;
    // Looks for a setter under the same name: a property x of type T that has only a getter
    // becomes ".x: T, read-only". Static properties are looked up in a slot of their own.
    const auto access = [&](Slot setter) {
        return info.members.contains({name, setter}) ? "" : ", read-only";
    };
    switch (overload.role) {
        case Role::Method:
            return fmt::format(":{}{}{}\n", name, overload.Parameters(), typed);
        case Role::Function:
            return fmt::format("{}.{}{}{}\n", info.name, name, overload.Parameters(), typed);
        case Role::Getter:
            return fmt::format(".{}{}{}\n", name, typed, access(Slot::Set));
        case Role::StaticGetter:
            return fmt::format("{}.{}{}{}\n", info.name, name, typed, access(Slot::StaticSet));
        default:
            return {};
    }
}

std::string Members(const ClassInfo& info) {
    std::string lines;
    for (const RecordField& field : info.fields) {
        lines += fmt::format(".{}: {}\n", field.name, field.type->name());
    }
    // Goes through the members once for each role, which groups the lines by kind and keeps the
    // map's order within a group. A role that is not in this list is not printed, even if Line can
    // write it.
    for (const Role role : {Role::StaticGetter, Role::Function, Role::Getter, Role::Method}) {
        for (const auto& [key, member] : info.members) {
            for (const Overload& overload : member.overloads) {
                if (overload.role == role) lines += Line(info, key.first, overload);
            }
        }
    }
    // Without any line the code block is left out too, so a class with nothing to list shows its
    // heading alone.
    return lines.empty() ? "" : "```\n" + lines + "```\n";
}

std::string Values(const ClassInfo& info) {
    std::vector<std::string> names;
    // The names are the members' keys; info.values only decides, in WriteScriptReference, that a
    // class is written this way.
    for (const auto& [key, member] : info.members) names.push_back("`" + key.first + "`");
    return fmt::format("An enumeration: {}.\n", fmt::join(names, ", "));
}

}  // namespace

std::string WriteScriptReference(const ClassRegistry::Map& classes) {
    std::string text = kPreface;
    for (const auto& [name, info] : classes) {
        // Only a class with neither a key nor members is skipped; one that has a key but no
        // members still gets its heading.
        if (!info.key && info.members.empty()) continue;
        text += Heading(info) + (info.values.empty() ? Members(info) : Values(info));
    }
    // An optional callback whose result is optional too.
    return Text::ReplaceAll(text, "??", "?");
}

}  // namespace felt::test
