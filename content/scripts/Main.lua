local Main = {}

local Welcome = {}

function Welcome.New()
    local window = TzSupportLua.LuaWindow.New()
    window.packName, window.resName = "Welcome", "Main"
    window:SetLuaTalbe(Welcome)
    return window
end

function Welcome.OnShown()
    Welcome.Objs.Greeting.text = "Welcome to version " .. GameCfgMgr.Instance.localGameCfg.version
    LoadingUI.Instance:Hide()
    print("The first window is up")
end

function Welcome.OnBtnClose()
    ComUtil.QuitGame()
end

function Main.Main()
    ResMgr.Intstance:LoadGroup("Welcome", function()
        TzSupportLua.ShowWindow("Welcome", nil, Welcome, false, false)
    end)
end

function Main.OnShowExit()
    ComUtil.QuitGame()
end

return Main
