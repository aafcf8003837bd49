-- The sample: a lobby, and a table that deals two cards. The framework calls the functions of this table.
local LobbyScene = require("lobby.LobbyScene")
local QuitWindow = require("QuitWindow")

local Main = {}

local loaded = false

function Main.Main()
    ResMgr.Intstance:LoadGroup("Sample", function()
        loaded = true
        BGMMgr.Instance:PlayBGMAsync("music")
        LobbyScene.Go()
    end)
end

-- The Escape key, or a phone's back key.
function Main.OnShowExit()
    if loaded then QuitWindow.Toggle() end
end

return Main
