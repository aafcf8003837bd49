-- The table's talk with the game server: connect, ask for two cards, hand them to the window.
local cjson = require("cjson")
local TableWindow = require("table.TableWindow")

local TableScene = {}

local DEAL = 3001 -- the action that answers {"cards":[45,41]}

local connected = false

local function askForCards()
    if connected then
        Net.Instance:Send(DEAL, "")
    else
        Net.Instance:ConnectedServer()
    end
end

local function onConnected()
    connected = true
    askForCards()
end

local function onResponse(event)
    if event.value.pack.ActionId ~= DEAL then return end
    local body = event.value.resultData:gsub("%z+$", "") -- the wire pads a body with zeros
    TableWindow.Deal(cjson.decode(body).cards)
end

local function onFailure()
    connected = false
    TableWindow.Fail("The game server does not answer. Deal to try again.")
end

function TableScene.Go(onLeave)
    TzSupportLua.GotoScene("Table", onLeave, TableScene)
end

function TableScene.New()
    local scene = TzSupportLua.LuaSceneBase.New()
    scene:SetLuaTalbe(TableScene)
    return scene
end

function TableScene.OnInit(scene, onLeave)
    TableScene.actions = {deal = askForCards, leave = onLeave}
    scene:AddLoadGrop("Table")
    scene:AddLoadGrop("Sound")
end

function TableScene.OnEnter(scene)
    scene.eventMgr:AddNetEvent(EventDef.ServerConnectFinish, onConnected)
    scene.eventMgr:AddNetEvent(EventDef.ServerResponse, onResponse)
    scene.eventMgr:AddNetEvent(EventDef.ServerConnectFailure, onFailure)
    scene.eventMgr:AddNetEvent(EventDef.ServerError, onFailure) -- a time-out, or the connection ended
    TzSupportLua.ShowWindow("Table", TableScene.actions, TableWindow)
end

function TableScene.OnLeave(scene)
    scene.eventMgr:RemoveAll()
    Net.Instance:Close()
    connected = false
end

function TableScene.OnDestroy()
    UIMgr.Instance:DeleteWind("Table")
end

return TableScene
