local Trace = require("backed.Trace")
local ui, peers = UIMgr.Instance, {}

local function class(name, hooks, extra, animated)
    return {New = function(...)
        assert(select("#", ...) == 0)
        Trace.Note(name .. " New")
        local window = TzSupportLua.LuaWindow.New()
        window.packName, window.resName = "Lobby", "Main"
        window.isNeedShowAnimation, window.isNeedHideAnimation = animated or false, animated or false
        peers[name] = Trace.Bind(window, name, hooks, extra)
        return window
    end}
end

-- One window through its whole life.
local plain = class("A", "OnInit OnShown OnHide OnDestroy OnBtnClose OnBtnClick OnHandler UpdateLanguageShow", {
    OnInit = function(self) self.eventMgr:AddUIEvent("Ping") end,
    OnHide = function() ui:QueueEventNow("Ping") end,
    OnBtnClick = function(_, context) assert(context.sender == peers.A.Objs.BtnClose) end,
})
TzSupportLua.ShowWindow("A", "first", plain, false, false)
TzSupportLua.ShowWindow("A", "second", plain)
expectEqual(Trace.Take(5), "A New, A OnInit, A OnShown first, A OnShown second")
assert(ui:GetWindow("A").windName == "A" and peers.A.Objs.Title and peers.A.ctrls.Page)

peers.A.OnBtnClose = error -- too late to be seen
click("BtnClose")
ui:UpdateOpenWindowLanguage()
expectEqual(Trace.Take(), "A OnBtnClose, A OnBtnClick, A UpdateLanguageShow")

-- The listeners are still there in OnHide, and gone after it.
TzSupportLua.ShowWindow("B", "b", class("B", "OnShown", nil, true), true)
expectEqual(Trace.Take(5), "B New, A OnHide, A OnHandler")
ui:QueueEventNow("Ping")
expectEqual(Trace.Take(15), "B OnShown b")

local window = ui:GetWindow("A")
ui:DeleteWind("A")
expectEqual(Trace.Take(2), "A OnDestroy")
expectError(function() window.packName = "" end, "LuaWindow.packName", "dead")

-- A script's animation owns the step that follows it.
TzSupportLua.ShowWindow("C", "c", class("C", "DoShowAnimation DoHideAnimation OnShown OnHide", nil, true))
ui:CloseWindow("C")
expectEqual(Trace.Take(20), "C New, C DoShowAnimation c, C DoHideAnimation")
assert(ui:IsOpenWindow("C"))

-- A class that makes no window, and a hook that fails, cost one command each.
TzSupportLua.ShowWindow("D", nil, {})
TzSupportLua.ShowWindow("D", nil, {New = GameFlag.New})
TzSupportLua.ShowWindow("E", nil, class("E", "OnShown", {OnShown = function() error("a hook failed") end}))
TzSupportLua.ShowWindow("F", nil, class("F", "OnShown"))
expectEqual(Trace.Take(10), "E New, E OnShown, F New, F OnShown")
expectEqual({Test.Logged("no New that returns a LuaWindow"), ui:GetWindow("D")}, {2})
expectEqual(Test.Logged("backed/Windows.lua:52: a hook failed\nstack traceback:"), 1)
