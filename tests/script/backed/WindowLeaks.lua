-- The window, its table, its listeners and its parameter all hold each other.
local class = {}
function class.New()
    local window = TzSupportLua.LuaWindow.New()
    local peer = {window = window}
    window.packName, window.resName = "Lobby", "Main"
    function peer.OnInit() window.eventMgr:AddUIEvent("Ping", function() return peer end) end
    function peer.OnShown(_, param) param.peer = peer end
    window:SetLuaTalbe(peer)
    return window
end

local function cycle(times)
    for _ = 1, times do
        TzSupportLua.ShowWindow("W", {}, class)
        Routine.WaitFrames(3)
        assert(UIMgr.Instance:IsOpenWindow("W"))
        UIMgr.Instance:DeleteWind("W")
        Routine.WaitFrames(1)
    end
    Routine.WaitFrames(2)
    Test.Collect()
    Test.Collect()
    return Test.ObjectCount(), collectgarbage("count")
end

-- Compiled traces would count as heap.
jit.off()
jit.flush()
local objects, kilobytes = cycle(1000)
local objectsAfter, kilobytesAfter = cycle(1000)
expectEqual(objectsAfter, objects)
expectNear(kilobytesAfter, kilobytes, 16)
