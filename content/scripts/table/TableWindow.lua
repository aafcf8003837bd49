-- The deck, the player's two cards and a line of text.
local Card = require("table.Card")

local TableWindow = {}

local hand

local function say(text)
    TableWindow.Objs.Status.text = text
    print(text)
end

local function allowDealing(allowed)
    local button = TableWindow.Objs.BtnDeal
    button.touchable, button.alpha = allowed, allowed and 1 or 0.5
end

local function onTurned()
    if not (hand[1].faceUp and hand[2].faceUp) then return end
    say("You hold the " .. hand[1]:Name() .. " and the " .. hand[2]:Name() .. ".")
    ComUtil.PlayParticles(TableWindow.Objs.Sparkle.nativeObject.target, true)
end

function TableWindow.New()
    local window = TzSupportLua.LuaWindow.New()
    window.packName, window.resName = "Sample", "Table"
    window:SetLuaTalbe(TableWindow)
    return window
end

function TableWindow.OnInit(window)
    local objs, actions = TableWindow.Objs, window:GetData()
    Card.New(objs.Deck).wrapper.visible = true
    hand = {Card.New(objs.FirstCard, onTurned), Card.New(objs.SecondCard, onTurned)}
    objs.Sparkle:SetNativeObject(ComUtil.GetEffectWrapperObj("Sparkle"))
    ComUtil.StopParticles(objs.Sparkle.nativeObject.target, true)

    local function ask()
        allowDealing(false)
        for _, card in ipairs(hand) do card:Hide() end
        say("Asking for cards...")
        actions.deal()
    end
    objs.BtnDeal.onClick:Add(ask)
    objs.BtnLobby.onClick:Add(actions.leave)
    ask()
end

function TableWindow.OnShown()
    LoadingUI.Instance:Hide()
end

function TableWindow.Deal(keys)
    local deck = TableWindow.Objs.Deck
    hand[1]:Deal(keys[1], deck, function()
        hand[2]:Deal(keys[2], deck, function()
            allowDealing(true)
            say("Drag a corner to peek. Click a card to turn it over.")
        end)
    end)
end

function TableWindow.Fail(reason)
    allowDealing(true)
    say(reason)
end

return TableWindow
