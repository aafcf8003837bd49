-- A scene says what to load and owns its windows.
local LobbyWindow = require("lobby.LobbyWindow")
local TableScene = require("table.TableScene")

local LobbyScene = {}

function LobbyScene.Go()
    TzSupportLua.GotoScene("Lobby", nil, LobbyScene)
end

function LobbyScene.New()
    local scene = TzSupportLua.LuaSceneBase.New()
    scene:SetLuaTalbe(LobbyScene)
    return scene
end

function LobbyScene.OnEnter()
    local actions = {play = function() TableScene.Go(LobbyScene.Go) end}
    TzSupportLua.ShowWindow("Lobby", actions, LobbyWindow)
end

-- This comes once the next scene has entered, so the screen is never empty in between.
function LobbyScene.OnDestroy()
    UIMgr.Instance:DeleteWind("Lobby")
end

return LobbyScene
