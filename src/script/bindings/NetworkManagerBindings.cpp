/*
 * Exposes the socket manager and the byte buffer it sends. A script builds a ByteBuffer with the
 * write methods and hands it to the manager, or passes two 16-bit numbers and a string to the
 * other SendMessage form. The manager itself comes from its static Instance property and inherits
 * from EventDispatcherNode.
 */
#include "net/socket/NetworkManager.h"
#include "script/binding/Class.h"

namespace felt::script {

void BindNetworkManager(ScriptState& vm) {
    // The registered constructor takes a string, so a script has to supply one, even when it means
    // to write. Remaining is a property without a setter, read without parentheses.
    Class<ByteBuffer>(vm, "ByteBuffer")
        .Constructors<ByteBuffer(std::string)>()
        .Method("WriteByte", &ByteBuffer::WriteByte)
        .Method("WriteShort", &ByteBuffer::WriteShort)
        .Method("WriteInt", &ByteBuffer::WriteInt)
        .Method("WriteLong", &ByteBuffer::WriteLong)
        .Method("WriteString", &ByteBuffer::WriteString)
        .Method("WriteBytes", &ByteBuffer::WriteBytes)
        .Method("ReadByte", &ByteBuffer::ReadByte)
        .Method("ReadShort", &ByteBuffer::ReadShort)
        .Method("ReadInt", &ByteBuffer::ReadInt)
        .Method("ReadLong", &ByteBuffer::ReadLong)
        .Method("ReadString", &ByteBuffer::ReadString)
        .Method("ReadBytes", &ByteBuffer::ReadBytes)
        .Property("Remaining", &ByteBuffer::Remaining)
        .Method("ToBytes", &ByteBuffer::ToBytes)
        .Method("Close", &ByteBuffer::Close);

    using Manager = NetworkManager;
    // Pick selects a C++ overload by its exact parameter types, so changing either SendMessage
    // signature means changing it here too. OnCallLuaFunc is a Function and is called without an
    // instance. CallMethod needs a lambda: Varargs collects whatever follows the method name, and
    // its values are passed on as one list.
    Class<Manager, EventDispatcherNode>(vm, "NetworkManager")
        .StaticProperty("Instance", &Manager::Instance)
        .Variable("TimeoutSec", &Manager::TimeoutSec)
        .Method("SendConnect", &Manager::SendConnect)
        .Method("SendMessage", Pick<uint16_t, uint16_t, const std::string&>(&Manager::SendMessage))
        .Method("SendMessage", Pick<ByteBuffer&>(&Manager::SendMessage))
        .Method("SendByteBuffer", &Manager::SendByteBuffer)
        .Method("Disconnect", &Manager::Disconnect)
        .Method("IsConnected", &Manager::IsConnected)
        .Method("PhpRequestPost", &Manager::PhpRequestPost)
        .Function("OnCallLuaFunc", &Manager::OnCallLuaFunc)
        .Method("CallMethod", [](Manager& self, const std::string& func,
                                 const Varargs& args) { return self.CallMethod(func, args.values); })
        .Method("OnInit", &Manager::OnInit)
        .Method("Unload", &Manager::Unload);
}

}  // namespace felt::script
