-- A picture from the web server, the switches for sound and music, and the way to the table.
local LobbyWindow = {}

-- `manager` keeps its setting from one run to the next.
local function bindSwitch(button, manager)
    local function show()
        button:GetController("State").selectedPage = manager.IsOn and "on" or "off"
    end
    button.onClick:Add(function()
        manager.IsOn = not manager.IsOn
        show()
    end)
    show()
end

local function loadPicture(loader, url)
    UiLoaderExtension.SetUrlGlobal(true, url) -- keeps it from one scene to the next
    loader.lcb = function(failed)
        local note = LobbyWindow.Objs.PictureNote
        note.text, note.visible = "The web server does not answer.", failed
        print(failed and "The lobby has no picture" or "The lobby has its picture")
    end
    loader.url = url
end

function LobbyWindow.New()
    local window = TzSupportLua.LuaWindow.New()
    window.packName, window.resName = "Sample", "Lobby"
    window:SetLuaTalbe(LobbyWindow)
    return window
end

function LobbyWindow.OnInit(window)
    local objs, config = LobbyWindow.Objs, GameCfgMgr.Instance.localGameCfg
    objs.Version.text = "Version " .. config.version
    objs.BtnPlay.onClick:Add(window:GetData().play)
    bindSwitch(objs.BtnSound, SoundMgr.Instance)
    bindSwitch(objs.BtnMusic, BGMMgr.Instance)
    loadPicture(objs.Picture, config.Url .. "pictures/lobby.png")
end

-- The loading screen comes up with each scene, and stays until a script hides it.
function LobbyWindow.OnShown()
    LoadingUI.Instance:Hide()
end

return LobbyWindow
