#pragma once

struct lua_State;

namespace felt::script {

// Pushes the module `pb`, which is also a global:
//
//   pb.load(descriptorSet)       the bytes that `protoc --include_imports --descriptor_set_out` writes
//   pb.encode(typeName, table)   the message's bytes
//   pb.decode(typeName, bytes)   its table
//
// A repeated field is a sequence, a map a table, an enumeration a number (or, to encode, a name), and a
// 64-bit integer a number while that is exact and a decimal string beyond. A field that a decoded message
// lacks is nil where the schema can tell and declares no default, and else that default. Every failure is a
// Lua error.
int OpenProtobufModule(lua_State* L);

}  // namespace felt::script
