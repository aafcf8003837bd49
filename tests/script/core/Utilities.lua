-- The bindings of the core that do more than pass a call on.
local root = SceneObject.New("Root")
local seat = SceneObject.New("Seat", root.transform)
local chip = SceneObject.New("Chip", seat.transform)

expectEqual(ComUtil.FindTransformInChild(root.transform, "Chip"), chip.transform)
expectEqual(ComUtil.FindTransformInChild(root.transform, {"Seat", "Chip"}), {chip.transform, seat.transform})
local found = ComUtil.GetOneListTran()
ComUtil.GetTransformInChilds({"Seat", "Chip"}, root.transform, found)
expectEqual(found, {seat.transform, chip.transform})

local bus = ComUtil.CreateOrGetComponent(chip, EventDispatcherNode)
assert(ComUtil.CreateOrGetComponent(chip, "LogicNode") == bus and bus.sceneObject == chip)
assert(ComUtil.GetComponentByLocalPath(root, "Seat/Chip", "LogicNode") == bus)
expectEqual(ComUtil.FindAllComponentsUnderRoot(root.transform, "ILogic"), {bus})
expectError(function() root:AddComponent("Transform") end, "cannot add a Transform")
expectError(function() root:GetComponent("Engine") end, "there is no class Engine")

assert(ComUtil.IsSubClassOf(LogicNode, GameMode) and not ComUtil.IsSubClassOf(GameMode, LogicNode))
assert(ComUtil.IsSubClassOf(Object, GameFlag) and not ComUtil.IsSubClassOfRawGeneric(Object, GameFlag))
assert(ComUtil.IsSubClassOfRawGeneric(EventDataOf, EventDataLua))
assert(not ComUtil.IsSubClassOfRawGeneric(EventDataOf, EventData))

-- However an event is queued, its payload arrives as itself.
local payload, heard = {}, {}
bus:AttachListener(2006, function(event) heard[#heard + 1] = event.obj == payload and event.name end)
local record = EventDataLua.New("2006")
record.obj = payload
bus:QueueEvent(record)
bus:QueueEvent(2006, payload)
bus:QueueEventLua("2006", payload)
Routine.Yield(ComUtil.GetWaitForSeconds(0.2))
bus:QueueEventNow(2006, payload)
expectEqual(heard, {"2006", "2006", "2006", "2006"})

root:Destroy()
expectError(function() return chip.name end, "SceneObject.name", "dead")

expectEqual({GameFlag.New("9007199254740993"):AddFlag(2), ComUtil.md5("a"):sub(1, 8)}, {"9007199254740995", "0cc175b9"})
expectEqual({ComUtil.GetVerticalString(), ComUtil.isNull(), AppConst.CoreDef.DOWNED}, {nil, true, "CHECKDOWN"})
