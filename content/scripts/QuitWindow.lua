-- Asks before quitting.
local QuitWindow = {}

function QuitWindow.Toggle()
    if UIMgr.Instance:IsOpenWindow("Quit") then
        UIMgr.Instance:CloseWindow("Quit")
    else
        TzSupportLua.ShowWindow("Quit", nil, QuitWindow)
    end
end

function QuitWindow.New()
    local window = TzSupportLua.LuaWindow.New()
    window.packName, window.resName = "Sample", "Quit"
    window.isShowPeak = true -- stays above the windows that open later
    window:SetLuaTalbe(QuitWindow)
    return window
end

function QuitWindow.OnInit()
    QuitWindow.Objs.BtnStay.onClick:Add(QuitWindow.Toggle)
    QuitWindow.Objs.BtnQuit.onClick:Add(function() ComUtil.QuitGame() end)
end

return QuitWindow
