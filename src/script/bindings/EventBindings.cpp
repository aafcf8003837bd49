#include "core/EventDispatcherNode.h"
#include "script/binding/Class.h"

namespace felt::script {
namespace {

void BindUpdateTree(ScriptState& vm) {
    Class<ILogic>(vm, "ILogic")
        .Property("IsValid", &ILogic::IsValid, [](ILogic&, bool) {})  // scripts may write it, to no effect
        .Property("Parent", &ILogic::Parent, &ILogic::SetParent)
        .Method("OnUpdate", &ILogic::OnUpdate)
        .Method("OnLateUpdate", &ILogic::OnLateUpdate)
        .Method("OnFixedUpdate", &ILogic::OnFixedUpdate)
        .Method("OnApplicationQuit", &ILogic::OnApplicationQuit)
        .Method("OnApplicationPause", &ILogic::OnApplicationPause)
        .Method("OnDestroy", &ILogic::OnDestroy)
        .Method("OnEnable", &ILogic::OnEnable)
        .Method("OnDisable", &ILogic::OnDisable);

    Class<LogicNode, engine::Component, ILogic>(vm, "LogicNode")
        .Addable()
        .Field("threadSafe", &LogicNode::threadSafe)
        .Property("NodePriority", &LogicNode::NodePriority, &LogicNode::SetNodePriority)
        .Method("AttachNode", &LogicNode::AttachNode)
        .Method("DetachNode", &LogicNode::DetachNode)
        .Method("AttachLogic", &LogicNode::AttachLogic)
        .Method("DetachLogic", &LogicNode::DetachLogic)
        .Method("HasLogic", &LogicNode::HasLogic);
}

void BindDispatcher(ScriptState& vm) {
    using Node = EventDispatcherNode;
    Class<Node, LogicNode>(vm, "EventDispatcherNode")
        .Addable()
        .Method("AttachListener", &Node::AttachListener, Defaults(0, false))
        .Method("DetachListener", &Node::DetachListener)
        .Method("HasListener", &Node::HasListener)
        .Method("CleanAll", &Node::CleanAll)
        .Method("QueueEvent", [](Node& self, EventData& data) { self.QueueEvent(Shared(&data)); })
        .Method("QueueEvent", [](Node& self, EventKey key) { self.QueueEvent(std::move(key)); })
        .Method("QueueEvent", &Node::QueueEventLua)
        .Method("QueueEventLua", &Node::QueueEventLua)
        .Method("QueueEventNow", [](Node& self, EventData& data) { self.QueueEventNow(Shared(&data)); })
        .Method("QueueEventNow", [](Node& self, EventKey key) { self.QueueEventNow(std::move(key)); })
        .Method("QueueEventNow", [](Node& self, EventKey key, Value data) {
            self.QueueEventNow(std::make_shared<EventDataLua>(std::move(key), std::move(data)));
        });

    Class<LogicCore, Node>(vm, "LogicCore").StaticProperty("Instance", &LogicCore::Instance);
}

void BindRecords(ScriptState& vm) {
    Class<EventData>(vm, "EventData")
        .Constructors<EventData(EventKey)>()
        .Field("name", &EventData::name)
        .Field("isBreak", &EventData::isBreak)
        .Method("Break", &EventData::Break);

    Table(vm, "EventDataOf");  // the template itself, for ComUtil.IsSubClassOfRawGeneric
    BindEventDataOf<Value>(vm, "EventDataOfObject");
    BindEventDataOf<std::string>(vm, "EventDataOfString");
    BindEventDataOf<std::shared_ptr<ErrorData>>(vm, "EventDataOfErrorData");

    Class<EventDataLua, EventDataOf<Value>>(vm, "EventDataLua")
        .Constructors<EventDataLua(EventKey, Value)>()
        .Field("obj", &EventDataLua::value);

    Class<ErrorData>(vm, "ErrorData")
        .Constructors<ErrorData()>()
        .Field("actionId", &ErrorData::actionId)
        .Field("code", &ErrorData::code)
        .Field("errorMsg", &ErrorData::errorMsg);

    Table(vm, "EventDef")
        .Constant("ServerColsed", EventDef::ServerColsed)
        .Constant("ServerConnectFinish", EventDef::ServerConnectFinish)
        .Constant("ServerConnectFailure", EventDef::ServerConnectFailure)
        .Constant("ServerRequestTimeout", EventDef::ServerRequestTimeout)
        .Constant("ServerError", EventDef::ServerError)
        .Constant("SendLoginCompleted", EventDef::SendLoginCompleted)
        .Constant("ServerResponse", EventDef::ServerResponse)
        .Constant("ServerSendHeartbeat", EventDef::ServerSendHeartbeat)
        .Constant("HttpPhotoUp", EventDef::HttpPhotoUp)
        .Constant("ConnectTimeoutMsg", EventDef::ConnectTimeoutMsg);
}

}  // namespace

void BindEvent(ScriptState& vm) {
    BindUpdateTree(vm);
    BindDispatcher(vm);
    BindRecords(vm);
}

}  // namespace felt::script
