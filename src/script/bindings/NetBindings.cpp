/*
 * Gives scripts the networking layer: response readers, packet heads, packages, events and the Net
 * dispatcher itself. BindNet runs the helpers for the supporting types first and registers Net
 * last. Scripts reach the dispatcher through its static Instance property, call its send methods
 * or install callbacks in its fields, and work with packages whose Reader and Action fields hold
 * the other types bound here. Most registrations forward straight to C++ members; TryParse is
 * adapted because it reports its results through output parameters.
 */
#include "net/codec/IHeadFormater.h"
#include "net/session/Net.h"
#include "script/binding/Class.h"

namespace felt::script {
namespace {

void BindReader(ScriptState& vm) {
    // The parts are plain writable fields, so assigning one from a script goes through no setter
    // that could check its range.
    Class<DateTime>(vm, "DateTime")
        .Field("year", &DateTime::year)
        .Field("month", &DateTime::month)
        .Field("day", &DateTime::day)
        .Field("hour", &DateTime::hour)
        .Field("minute", &DateTime::minute)
        .Field("second", &DateTime::second)
        .Method("ToString", &DateTime::ToString);

    // The header values are properties with a getter and no setter, so scripts read them without
    // call parentheses and cannot assign them. The read functions stay methods and need a call.
    // readBytes is overloaded in C++, so Pick names the parameter list of each form: one takes no
    // argument, the other an int32_t.
    Class<NetReader>(vm, "NetReader")
        .Property("Buffer", &NetReader::Buffer)
        .Property("StatusCode", &NetReader::StatusCode)
        .Property("ActionId", &NetReader::ActionId)
        .Property("RmId", &NetReader::RmId)
        .Property("Description", &NetReader::Description)
        .Property("StrTime", &NetReader::StrTime)
        .Property("Success", &NetReader::Success)
        .Method("recordBegin", &NetReader::recordBegin)
        .Method("recordEnd", &NetReader::recordEnd)
        .Method("getRecordNumber", &NetReader::getRecordNumber)
        .Method("getByte", &NetReader::getByte)
        .Method("getSByte", &NetReader::getSByte)
        .Method("getShort", &NetReader::getShort)
        .Method("getUShort", &NetReader::getUShort)
        .Method("getInt", &NetReader::getInt)
        .Method("getUInt", &NetReader::getUInt)
        .Method("getFloat", &NetReader::getFloat)
        .Method("getDouble", &NetReader::getDouble)
        .Method("getULong", &NetReader::getULong)
        .Method("getLong", &NetReader::getLong)
        .Method("readInt64", &NetReader::readInt64)
        .Method("getDateTime", &NetReader::getDateTime)
        .Method("getString", &NetReader::getString)
        .Method("readString", &NetReader::readString)
        .Method("readBytes", Pick<>(&NetReader::readBytes))
        .Method("readBytes", Pick<int32_t>(&NetReader::readBytes))
        .Method("ReverseInt", &NetReader::ReverseInt)
        .Method("ReadReverseString", &NetReader::ReadReverseString);
}

void BindHeads(ScriptState& vm) {
    // No constructor is registered; within these bindings a script obtains a head as the second
    // result of TryParse.
    Class<PackageHead>(vm, "PackageHead")
        .Field("StatusCode", &PackageHead::StatusCode)
        .Field("Description", &PackageHead::Description)
        .Field("ActionId", &PackageHead::ActionId)
        .Field("MsgId", &PackageHead::MsgId)
        .Field("SessionId", &PackageHead::SessionId)
        .Field("UserId", &PackageHead::UserId)
        .Field("StrTime", &PackageHead::StrTime);

    // The binary form; the head is nil when the bytes are no packet.
    Class<IHeadFormater>(vm, "IHeadFormater")
        .Method("TryParse",
                [](const IHeadFormater& formater, const std::string& bytes) {
                    // Local storage for the two output parameters, since a script cannot pass C++
                    // references. The optional starts empty, and that is what becomes nil on the
                    // script side if the formatter leaves it unset.
                    std::optional<PackageHead> head;
                    std::string body;
                    // Must be a statement of its own, completed before the tuple is built, because
                    // the call fills the head and body that the tuple then moves from.
                    const bool parsed = formater.TryParse(bytes, head, body);
                    // A script receives three results in this order: success flag, head, body.
                    // Testing the flag first avoids indexing a nil head. The locals are moved
                    // because they end here anyway, which spares a copy of the body.
                    return std::tuple{parsed, std::move(head), std::move(body)};
                })
        .Method("BuildHearbeatPackage", &IHeadFormater::BuildHearbeatPackage);
}

void BindPackages(ScriptState& vm) {
    // A plain table of constants rather than a class, so scripts write ErrorCode.Success and never
    // create an object. NetPackage also has a field of the same name, which is reached through an
    // instance and does not collide with this table.
    Table(vm, "ErrorCode")
        .Constant("Success", ErrorCode::Success)
        .Constant("ConnectError", ErrorCode::ConnectError)
        .Constant("TimeOutError", ErrorCode::TimeOutError);

    // Registered ahead of SocketPackage, which names it as its base. It has no constructor here,
    // so scripts create the derived package.
    Class<NetPackage>(vm, "NetPackage")
        .Field("ActionId", &NetPackage::ActionId)
        .Field("IsOverTime", &NetPackage::IsOverTime)
        .Field("ErrorMsg", &NetPackage::ErrorMsg)
        .Field("ErrorCode", &NetPackage::ErrorCode)
        .Field("UserData", &NetPackage::UserData)
        .Field("Action", &NetPackage::Action)
        .Field("Reader", &NetPackage::Reader);

    // ActionId, UserData and the other NetPackage fields come from the base named in the template
    // arguments and are not repeated. SendTime has a getter alone, so scripts can read it but not
    // set it.
    Class<SocketPackage, NetPackage>(vm, "SocketPackage")
        .Constructors<SocketPackage()>()
        .Field("MsgId", &SocketPackage::MsgId)
        .Field("HasLoading", &SocketPackage::HasLoading)
        .Property("SendTime", &SocketPackage::SendTime);

    Class<GameAction>(vm, "GameAction")
        .Property("ActionId", &GameAction::ActionId)
        .Method("GetResponseData", &GameAction::GetResponseData);

    // Scripts can create an empty message and fill in both fields, then wrap it in a
    // ServerResponseEvent.
    Class<GameServerMsg>(vm, "GameServerMsg")
        .Constructors<GameServerMsg()>()
        .Field("pack", &GameServerMsg::pack)
        .Field("resultData", &GameServerMsg::resultData);
}

void BindEvents(ScriptState& vm) {
    using Message = std::shared_ptr<GameServerMsg>;
    // The payload is a shared_ptr, so the event and its handlers refer to one message: a change
    // made by one handler is seen by the next. This instantiation is registered just before the
    // event class that derives from it.
    BindEventDataOf<Message>(vm, "EventDataOfGameServerMsg");
    Class<ServerResponseEvent, EventDataOf<Message>>(vm, "ServerResponseEvent")
        .Constructors<ServerResponseEvent(Message)>();

    using Failure = std::shared_ptr<ErrorData>;
    // Follows the same pattern with ErrorData as the shared payload.
    Class<ServerErrorEvent, EventDataOf<Failure>>(vm, "ServerErrorEvent")
        .Constructors<ServerErrorEvent(Failure)>();
}

void BindEnumerations(ScriptState& vm) {
    using enum Net::Status;
    // The names are listed by hand, so an enumerator added in C++ stays unknown to scripts until
    // it is added here. The dotted name places the enumeration under Net, as the nested C++ type
    // is.
    Enum<Net::Status>(vm, "Net.Status", {{"eStartRequest", eStartRequest}, {"eEndRequest", eEndRequest}});

    using enum Net::eNetError;
    // Both using enum declarations share this function's scope, so an enumerator name common to
    // the two enumerations would not compile.
    Enum<Net::eNetError>(vm, "Net.eNetError",
                         {{"eConnectFailed", eConnectFailed},
                          {"eTimeOut", eTimeOut},
                          {"DuplicateCode", DuplicateCode},
                          {"ServerTimeoutCode", ServerTimeoutCode}});
}

}  // namespace

void BindNet(ScriptState& vm) {
    BindReader(vm);
    BindHeads(vm);
    BindPackages(vm);
    BindEvents(vm);
    BindEnumerations(vm);

    // NetSuccess and EventProority are registered twice on purpose of access: as constants for
    // Net.NetSuccess, and as properties for an instance, where the lambdas ignore their argument
    // and return the static value. A change to either must be made in both forms. OVER_TIME is
    // bound by address instead of by value. HeadFormater is read-only, so a script can use the
    // formatter but not replace it. Send fills an omitted last argument with true.
    Class<Net, EventDispatcherNode>(vm, "Net")
        .StaticProperty("Instance", &Net::Instance)
        .Variable("OVER_TIME", &Net::OVER_TIME)
        .Property("NetSuccess", [](Net&) { return Net::NetSuccess; })
        .Property("EventProority", [](Net&) { return Net::EventProority; })
        .Constant("NetSuccess", Net::NetSuccess)
        .Constant("EventProority", Net::EventProority)
        .Field("pingTime", &Net::pingTime)
        .Field("HttpServerUrl", &Net::HttpServerUrl)
        .Field("strUrl", &Net::strUrl)
        .ReadOnlyField("HeadFormater", &Net::HeadFormater)
        .Field("timeOut", &Net::timeOut)
        .Field("hearInterval", &Net::hearInterval)
        .Field("serverIp", &Net::serverIp)
        .Field("port", &Net::port)
        .Field("RequestNotify", &Net::RequestNotify)
        .Field("NetErrorCallback", &Net::NetErrorCallback)
        .Field("CommonCallback", &Net::CommonCallback)
        .Method("ConnectedServer", &Net::ConnectedServer)
        .Method("Send", &Net::Send, Defaults(true))
        .Method("Close", &Net::Close)
        .Method("SendHttpGet", &Net::SendHttpGet)
        .Method("SendHttpPost", &Net::SendHttpPost)
        .Method("OnPushCallback", &Net::OnPushCallback)
        .Method("OnServerResponse", &Net::OnServerResponse)
        .Method("HandleEvent", &Net::HandleEvent);
}

}  // namespace felt::script
