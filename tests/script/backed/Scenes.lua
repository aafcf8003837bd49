local Trace = require("backed.Trace")
local scenes = SceneMgr.Instance

local function class(name, extra)
    return {New = function()
        Trace.Note(name .. " New")
        local scene = TzSupportLua.LuaSceneBase.New()
        Trace.Bind(scene, name, "OnInit OnEnter OnLeave OnResLoaded OnTaskFailure OnHandler OnDestroy", extra)
        return scene
    end}
end

local lobby = class("Lobby", {OnInit = function(self) self.eventMgr:AddSceneEvent("Ping") end})
TzSupportLua.GotoScene("Lobby", "p", lobby)
scenes:QueueEvent("Ping")
expectEqual(Trace.Take(4), "Lobby New, Lobby OnInit p, Lobby OnEnter, Lobby OnHandler")

-- A task that fails once holds the change up until the scene starts it again.
local task = TzSupportLua.LuaTaskBase.New()
task.taskName = "deal"
task:SetLuaTalbe({OnExecute = function(self)
    self.isFailure, self.isFinished, self.failureInfo = self.failureInfo == "", self.failureInfo ~= "", "no cards"
end})
TzSupportLua.GotoScene("Table", nil, class("Table", {OnInit = function(self) self:AddTask(task) end}))
expectEqual(Trace.Take(4), "Table New, Lobby OnLeave, Table OnInit, Table OnTaskFailure deal no cards")
scenes.currentScene.sceneTask:OnExecute()
expectEqual(Trace.Take(5), "Table OnResLoaded, Table OnEnter, Lobby OnDestroy")
scenes:QueueEvent("Ping")
expectEqual(Trace.Take(4), "")

-- A destroyed scene is made anew, by a class or by a factory.
scenes:GotoScene("Lobby", lobby)
expectEqual(Trace.Take(4), "Lobby New, Table OnLeave, Lobby OnInit, Lobby OnEnter, Table OnDestroy")
scenes:GotoScene("Bare", nil, TzSupportLua.LuaSceneBase.New)
expectEqual({Trace.Take(4), scenes.currentScene.SceneName}, {"Lobby OnLeave, Lobby OnDestroy", "Bare"})
expectEqual(scenes.lastScene.SceneName, "Lobby")
expectError(function() scenes.lastScene:Enter() end, "dead")
assert(scenes:GetSceneType("cutscenes") == StartUpScene and scenes:GetSceneType("Lobby") == EntranceScene)
expectError(function() TzSupportLua.GotoScene("None", nil, {New = GameFlag.New}) end, "could not be made")
