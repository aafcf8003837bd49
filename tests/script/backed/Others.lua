local Trace = require("backed.Trace")

-- States
local machine, param = StateMachine.New(), {}
local idle, busy = TzSupportLua.LuaStateBase.New(), TzSupportLua.LuaStateBase.New()
idle.StateId, busy.StateId = 1, 2 ^ 32 - 1
Trace.Bind(idle, "idle", "OnEnter OnLeave OnRelease OnUpdate OnFixedUpdate OnLateUpdate")
Trace.Bind(busy, "busy", "OnEnter", {OnEnter = function(_, from, first) assert(from == idle and first == param) end})
assert(machine:RegisterState(idle) and machine:RegisterState(busy))
machine:SwitchState(1, "a", "b")
machine:Update()
machine:FixedUpdate()
machine:LateUpdate()
machine.BetweenSwitchStateCallBack = function(from, to) Trace.Note(from.StateId .. ">" .. to.StateId) end
machine:SwitchState(busy.StateId, param)
machine:Release()
idle:OnRelease()
expectEqual(Trace.Take(), "idle OnEnter a b, idle OnUpdate, idle OnFixedUpdate, idle OnLateUpdate, " ..
            "idle OnLeave, 1>4294967295, busy OnEnter, idle OnRelease")

-- A mode is ready only when its script says so.
local modes, mode = GameMode.Instance, TzSupportLua.LuaMode.New()
Trace.Bind(mode, "mode", "OnInitData Login OnLogin OnClear")
modes:AddMode(mode)
modes:AttachListener(EventDef.SendLoginCompleted, function(event) Trace.Note(event.name) end)
modes:InitDtata()
expectEqual({modes:SendLoginMsgs(), Trace.Take(6)}, {1, "mode OnInitData, mode Login"})
mode.IsLoginDataOk = true
modes:ClearData()
expectEqual(Trace.Take(6), "mode OnClear, 2005")

-- A task without a script never finishes by itself.
local silent, quick = TzSupportLua.LuaTaskBase.New(), TzSupportLua.LuaTaskBase.New()
Trace.Bind(quick, "quick", "OnExecute", {OnExecute = function(self) self.isFinished = true end})
local runner = AsynTask.New(true, function() Trace.Note("finished") end)
runner:AddTask(quick)
runner:AddTask(silent)
runner:OnExecute()
expectEqual({Trace.Take(5), runner.progress}, {"quick OnExecute", 50})
silent.isFinished = true
expectEqual({Trace.Take(2), runner.isFinished}, {"finished", true})

-- Tags
local parser = TzSupportLua.LuaUBBParser.New()
parser:AddTag("chip")
expectEqual(parser:Parse("a[chip=5]b[/chip][b]"), "ab[b]")
parser:SetLuaTalbe({OnTagHandlers = function(_, tag, closing, attribute)
    if not closing then return tag .. ":" .. attribute end
end})
expectEqual(parser:Parse("a[chip=5]b[/chip]"), "achip:5b")
