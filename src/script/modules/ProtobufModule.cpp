/*
 * Converts between Lua tables and protobuf messages by reflection, for message types that are
 * loaded at run time. Each opening of the module makes one Schema, which its three Lua functions
 * share; a type must be loaded before `encode` or `decode` can name it. A table goes through
 * FillMessage, StoreField and Store, which calls FillMessage again for a nested message. A message
 * goes back through PushMessage, PushRepeated and PushField in the same way. The storing functions
 * read their value from the top of the Lua stack and the pushing ones leave theirs there, so every
 * step has to keep the stack balanced.
 */
#include "script/modules/ProtobufModule.h"

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

#include <lua.hpp>

#include "base/Text.h"
#include "script/binding/Convert.h"

namespace felt::script {
namespace {

namespace proto = google::protobuf;
using Field = proto::FieldDescriptor;
using proto::Message;

// Below the library's own limit for reading, so that whatever is encoded can be decoded.
constexpr int kMaxNesting = 64;

// From a table to a message. The value for a field is at the top of the stack.

void FillMessage(lua_State* L, Message& message, int depth);

// Unlike the framework, a message may carry NaN and infinities.
double ReadAnyNumber(lua_State* L) {
    // The exact type is compared because lua_isnumber would also accept a string such as "12".
    if (lua_type(L, -1) != LUA_TNUMBER) Stack::Refuse(L, -1, "a number");
    return lua_tonumber(L, -1);
}

int ReadEnum(lua_State* L, const Field& field) {
    const proto::EnumDescriptor& type = *field.enum_type();
    if (lua_type(L, -1) == LUA_TSTRING) {
        // An unknown name falls through to the refusal at the end, as does an unlisted number of a
        // closed enumeration.
        if (const auto* value = type.FindValueByName(Read<std::string>(L, -1))) return value->number();
    } else {
        const auto number = Read<int32_t>(L, -1);
        // Enumerations of proto3 are open. Where only 0 and 1 are listed, 7 is stored under proto3
        // and refused under proto2.
        const bool isOpen = field.file()->syntax() == proto::FileDescriptor::SYNTAX_PROTO3;
        if (isOpen || type.FindValueByNumber(number)) return number;
    }
    Stack::Refuse(L, -1, "one of " + type.full_name());
}

std::string ReadBytes(lua_State* L, const Field& field) {
    std::string bytes = Read<std::string>(L, -1);
    // `string` and `bytes` fields share one C++ type, so the declared type decides: `bytes` takes
    // anything, while a `string` that ValidUtf8 would change is refused.
    if (field.type() == Field::TYPE_STRING && Text::ValidUtf8(bytes) != bytes) Stack::Refuse(L, -1, "UTF-8");
    return bytes;
}

// Sets a single field, or appends to a repeated one.
void Store(lua_State* L, Message& message, const Field& field, int depth) {
    using Access = proto::Reflection;
    const Access& access = *message.GetReflection();
    // Takes the setter and the adder as member pointers, so that each case below names both and
    // the choice between them is made once.
    const auto store = [&](auto set, auto add, auto value) {
        (access.*(field.is_repeated() ? add : set))(&message, &field, std::move(value));
    };
    // The C++ type covers several declared ones: int32, sint32 and sfixed32 all arrive as
    // CPPTYPE_INT32.
    switch (field.cpp_type()) {
        case Field::CPPTYPE_INT32:
            return store(&Access::SetInt32, &Access::AddInt32, Read<int32_t>(L, -1));
        case Field::CPPTYPE_INT64:
            return store(&Access::SetInt64, &Access::AddInt64, Read<int64_t>(L, -1));
        case Field::CPPTYPE_UINT32:
            return store(&Access::SetUInt32, &Access::AddUInt32, Read<uint32_t>(L, -1));
        case Field::CPPTYPE_UINT64:
            return store(&Access::SetUInt64, &Access::AddUInt64, Read<uint64_t>(L, -1));
        case Field::CPPTYPE_DOUBLE:
            return store(&Access::SetDouble, &Access::AddDouble, ReadAnyNumber(L));
        case Field::CPPTYPE_FLOAT:
            return store(&Access::SetFloat, &Access::AddFloat, static_cast<float>(ReadAnyNumber(L)));
        case Field::CPPTYPE_BOOL:
            return store(&Access::SetBool, &Access::AddBool, Read<bool>(L, -1));
        case Field::CPPTYPE_ENUM:
            return store(&Access::SetEnumValue, &Access::AddEnumValue, ReadEnum(L, field));
        case Field::CPPTYPE_STRING:
            return store(&Access::SetString, &Access::AddString, ReadBytes(L, field));
        case Field::CPPTYPE_MESSAGE:
            // Both calls make the inner message present, so an empty table is encoded as an empty
            // message and not left out.
            Message* const inner = field.is_repeated() ? access.AddMessage(&message, &field)
                                                       : access.MutableMessage(&message, &field);
            return FillMessage(L, *inner, depth + 1);
    }
}

// To reflection a map is a repeated field of entry messages, each with a key and a value. The
// entry counts as a level of its own: a message at depth 3 fills the messages in its map at depth
// 5.
void StoreMap(lua_State* L, Message& message, const Field& field, int depth) {
    Stack::ForEachEntry(L, -1, [&](lua_State*) {
        Message& entry = *message.GetReflection()->AddMessage(&message, &field);
        Store(L, entry, *field.message_type()->map_value(), depth + 1);
        // Store reads only the top of the stack, where the value lies, so the key beneath it is
        // copied up and the copy popped again before the traversal goes on.
        lua_pushvalue(L, -2);
        Store(L, entry, *field.message_type()->map_key(), depth + 1);
        lua_pop(L, 1);
    });
}

void StoreField(lua_State* L, Message& message, const Field& field, int depth) {
    // The "real" oneofs leave out the synthetic one that proto3 makes for an `optional` field.
    // Without this check a second member would replace the first, and as Lua tables have no fixed
    // order, which one survived would be arbitrary.
    const proto::OneofDescriptor* choice = field.real_containing_oneof();
    if (choice && message.GetReflection()->HasOneof(message, choice)) {
        throw Error("{}: only one of its fields may be given", choice->full_name());
    }
    try {
        // Has to be asked before is_repeated(), which is true of a map as well.
        if (field.is_map()) {
            StoreMap(L, message, field, depth);
        } else if (field.is_repeated()) {
            Stack::ForEachElement(L, -1, false, [&](lua_State*) { Store(L, message, field, depth); });
        } else {
            Store(L, message, field, depth);
        }
    } catch (const Mismatch& mismatch) {
        // A Mismatch does not know its field. It becomes an Error at the innermost field, so that
        // is the name the script sees.
        throw Error("{}: {}", field.full_name(), mismatch.what());
    }
}

void FillMessage(lua_State* L, Message& message, int depth) {
    // The outermost table has depth 0, so depth 64 still passes and 65 throws. A table that holds
    // itself would otherwise recurse until the C++ stack ran out.
    if (depth > kMaxNesting) throw Error("the table is nested too deeply, or holds itself");
    const proto::Descriptor& type = *message.GetDescriptor();
    Stack::ForEachEntry(L, -1, [&](lua_State*) {
        const std::string name = Read<std::string>(L, -2);
        const Field* field = type.FindFieldByName(name);
        // An unknown key is an error and not skipped, so a misspelled field name cannot vanish
        // silently.
        if (!field) throw Error("{} has no field {}", type.full_name(), name);
        StoreField(L, message, *field, depth);
    });
}

// From a message to a table.

void PushMessage(lua_State* L, const Message& message);

// Of a repeated field, the element at `index`.
void PushField(lua_State* L, const Message& message, const Field& field, int index = 0) {
    using Access = proto::Reflection;
    const Access& access = *message.GetReflection();
    // The counterpart of `store` above: a repeated getter also takes an index, which a single one
    // lacks.
    const auto push = [&](auto get, auto getRepeated) {
        Push(L, field.is_repeated() ? (access.*getRepeated)(message, &field, index)
                                    : (access.*get)(message, &field));
    };
    switch (field.cpp_type()) {
        case Field::CPPTYPE_INT32:
            return push(&Access::GetInt32, &Access::GetRepeatedInt32);
        case Field::CPPTYPE_INT64:
            return push(&Access::GetInt64, &Access::GetRepeatedInt64);
        case Field::CPPTYPE_UINT32:
            return push(&Access::GetUInt32, &Access::GetRepeatedUInt32);
        case Field::CPPTYPE_UINT64:
            return push(&Access::GetUInt64, &Access::GetRepeatedUInt64);
        case Field::CPPTYPE_DOUBLE:
            return push(&Access::GetDouble, &Access::GetRepeatedDouble);
        case Field::CPPTYPE_FLOAT:
            return push(&Access::GetFloat, &Access::GetRepeatedFloat);
        case Field::CPPTYPE_BOOL:
            return push(&Access::GetBool, &Access::GetRepeatedBool);
        case Field::CPPTYPE_ENUM:
            // Gives the number even when the schema has no name for it.
            return push(&Access::GetEnumValue, &Access::GetRepeatedEnumValue);
        case Field::CPPTYPE_STRING:
            return push(&Access::GetString, &Access::GetRepeatedString);
        case Field::CPPTYPE_MESSAGE:
            // No depth is counted on this way, since the parser has already limited how deeply a
            // decoded message can nest.
            return PushMessage(L, field.is_repeated() ? access.GetRepeatedMessage(message, &field, index)
                                                      : access.GetMessage(message, &field));
    }
}

// A field without elements gives an empty table, never nil. For a map the key is pushed before the
// value, the order that SetEntry is given everywhere here.
void PushRepeated(lua_State* L, const Message& message, const Field& field) {
    const proto::Reflection& access = *message.GetReflection();
    Stack::PushTable(L, 0, 0);
    for (int index = 0, count = access.FieldSize(message, &field); index < count; ++index) {
        if (field.is_map()) {
            const Message& entry = access.GetRepeatedMessage(message, &field, index);
            PushField(L, entry, *field.message_type()->map_key());
            PushField(L, entry, *field.message_type()->map_value());
            Stack::SetEntry(L);
        } else {
            PushField(L, message, field, index);
            // Protobuf counts from 0 and Lua from 1.
            Stack::SetElement(L, index + 1);
        }
    }
}

// Repeated fields and plain proto3 scalars have no presence, so they are never nil. An absent
// proto2 field declared with `[default = 5]` reads as 5, and without a default as nil. An absent
// oneof member is nil even with a default, or several members would seem to be chosen.
bool IsNil(const Message& message, const Field& field) {
    if (!field.has_presence() || message.GetReflection()->HasField(message, &field)) return false;
    return !field.has_default_value() || field.real_containing_oneof();
}

void PushMessage(lua_State* L, const Message& message) {
    const proto::Descriptor& type = *message.GetDescriptor();
    Stack::PushTable(L, 0, type.field_count());
    for (int index = 0; index < type.field_count(); ++index) {
        const Field& field = *type.field(index);
        if (IsNil(message, field)) continue;
        Stack::PushText(L, field.name());
        field.is_repeated() ? PushRepeated(L, message, field) : PushField(L, message, field);
        Stack::SetEntry(L);
    }
}

// A message as the argument or the result of a call.
struct MessageTable {
    // Names a slot of the Lua stack and does not own the table, so it is valid only during the
    // call whose argument it is.
    lua_State* L;
    int index;
};

struct DecodedMessage {
    // Built from the Schema's factory, so it must not outlive that Schema.
    std::unique_ptr<Message> message;
};

// The message types that one VM has loaded.
class Schema : proto::DescriptorPool::ErrorCollector {
public:
    void Load(const std::string& descriptorSet) {
        // Keeps the library from logging while it lives; failures are reported by the exceptions
        // instead.
        const proto::LogSilencer silencer;
        proto::FileDescriptorSet set;
        // Empty input parses as a set without files, hence the second test.
        if (!set.ParseFromString(descriptorSet) || set.file().empty()) {
            throw Error("this is no descriptor set");
        }
        // A file can only be built after those it imports, so the order within the set matters.
        // Files built before a failing one stay loaded.
        for (const proto::FileDescriptorProto& file : set.file()) {
            mFirstError.clear();
            if (!mPool.BuildFileCollectingErrors(file, this)) throw Error("{}: {}", file.name(), mFirstError);
        }
    }

    std::string Encode(const std::string& typeName, MessageTable table) {
        const auto message = New(typeName);
        // FillMessage wants the table at the top, wherever it lies among the arguments.
        lua_pushvalue(table.L, table.index);
        FillMessage(table.L, *message, 0);
        RequireComplete(*message);
        return message->SerializeAsString();
    }

    DecodedMessage Decode(const std::string& typeName, const std::string& bytes) {
        const proto::LogSilencer silencer;
        auto message = New(typeName);
        // The partial parse ignores missing required fields, so that malformed bytes and an
        // incomplete message get different errors.
        if (!message->ParsePartialFromString(bytes)) throw Error("the bytes are no {}", typeName);
        RequireComplete(*message);
        return {std::move(message)};
    }

private:
    // Concerns the `required` fields of proto2, including those of nested messages; the error
    // lists the missing ones.
    static void RequireComplete(const Message& message) {
        if (message.IsInitialized()) return;
        throw Error("{} lacks {}", message.GetTypeName(), message.InitializationErrorString());
    }

    std::unique_ptr<Message> New(const std::string& typeName) {
        // The name has to be the full one, with its package.
        const proto::Descriptor* type = mPool.FindMessageTypeByName(typeName);
        if (!type) throw Error("no message type {} is loaded", typeName);
        // The prototype stays the factory's; New() makes a separate message that the caller owns.
        return std::unique_ptr<Message>(mFactory.GetPrototype(type)->New());
    }

    // Called by the pool during Load, possibly several times for one file. Load clears the text
    // before each file, so the first error kept is always that file's own.
    void AddError(const std::string&, const std::string&, const Message*, ErrorLocation,
                  const std::string& text) override {
        if (mFirstError.empty()) mFirstError = text;
    }

    // Declared before the factory and so destroyed after it, because the factory's prototypes
    // refer to the pool's descriptors.
    proto::DescriptorPool mPool;
    proto::DynamicMessageFactory mFactory;
    std::string mFirstError;
};

}  // namespace

template <>
struct Converter<MessageTable> {
    static std::string Name() { return "table"; }
    static Fit Fits(lua_State* L, int index) { return Stack::IsTable(L, index) ? Fit::Exact : Fit::None; }
    static MessageTable Read(lua_State* L, int index) {
        if (!Stack::IsTable(L, index)) Stack::Refuse(L, index, "a table");
        return {L, index};
    }
};

// Inherits the name "table", which is what a script receives: Push builds it while the message is
// still alive.
template <>
struct Converter<DecodedMessage> : Converter<MessageTable> {
    static void Push(lua_State* L, const DecodedMessage& decoded) { PushMessage(L, *decoded.message); }
};

int OpenProtobufModule(lua_State* L) {
    // Each of the three closures holds a share, so the loaded types live as long as any of the
    // functions does.
    const auto schema = std::make_shared<Schema>();
    // Expects the module's table at the top; once the function is pushed, the table is at -2.
    const auto add = [L](const char* name, auto function) {
        PushNativeFunction(L, std::string("pb.") + name, Erase<void>(function));
        lua_setfield(L, -2, name);
    };
    lua_newtable(L);
    add("load", [schema](const std::string& descriptorSet) {
        schema->Load(descriptorSet);
        return true;
    });
    add("encode",
        [schema](const std::string& type, MessageTable table) { return schema->Encode(type, table); });
    add("decode",
        [schema](const std::string& type, const std::string& bytes) { return schema->Decode(type, bytes); });
    // lua_setglobal pops what it stores, so a copy is given to it and the table itself remains as
    // the result.
    lua_pushvalue(L, -1);
    lua_setglobal(L, "pb");
    return 1;
}

}  // namespace felt::script
