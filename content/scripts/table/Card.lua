-- A card in a graph of a window. It flies in from the deck, bends when dragged and turns over when clicked.
local Card = {}
Card.__index = Card

local SUITS = {[0] = "diamonds", "clubs", "hearts", "spades"}
local RANKS = {"ace", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "jack", "queen", "king"}

local FULL_BEND = 1.23 -- the angle that shows about half of the face
local FULL_DRAG = 0.6  -- the drag that bends it so far, as a share of the card's diagonal
local FULL_DRIFT = 105 -- how far that bend carries the card sideways

local function sign(number)
    return number < 0 and -1 or 1
end

local function centreOf(widget)
    return widget.position + widget.size / 2
end

-- The card is hidden until it is dealt. It ends with the graph.
function Card.New(graph, onTurned)
    local self = setmetatable({graph = graph, onTurned = onTurned, pull = 0}, Card)
    self.wrapper = ComUtil.GetEffectWrapperObj("Card")
    self.node = self.wrapper.target.transform
    self.size = self.node.localScale
    graph:SetNativeObject(self.wrapper)

    self.mesh = PokerMeshAnimo.New()
    self.mesh:initPokerData("CardData", self.node:Find("Back").sceneObject, self.node:Find("Front").sceneObject)

    local pointer = self.wrapper.target:AddComponent("EventTriggerListener")
    pointer.onBeginDrag = function(_, event) self:Grab(event.pressPosition) end
    pointer.onDrag = function(_, event) self:Drag(event.position - event.pressPosition) end
    pointer.onEndDrag = function() self:Release() end
    pointer.onClick = function() self:TurnOver() end

    self:Hide()
    return self
end

function Card:Name()
    return RANKS[self.key % 16] .. " of " .. SUITS[math.floor(self.key / 16)]
end

function Card:Hide()
    Tween.KillAllOf(self.graph)
    self.wrapper.visible, self.graph.touchable = false, false
end

-- Runs `step` from 0 to 1, in place of any movement under way. A tween ends when its target does.
function Card:Move(seconds, ease, step)
    Tween.KillAllOf(self.graph)
    return TweenUtils.TweenFloat(0, 1, seconds, step):SetEase(ease):SetTarget(self.graph)
end

-- `key` is suit * 16 + rank.
function Card:Deal(key, deck, done)
    self.key, self.faceUp, self.pull = key, false, 0
    self.mesh:updateCardValue(key)
    SoundMgr.Instance:PlayAudioClipAsync("deal")

    local start = centreOf(deck) - centreOf(self.graph)
    self:Move(0.45, Ease.OutCubic, function(share)
        local left = 1 - share
        self.node.localPosition = Vector3.New(start.x * left, -start.y * left, 0) -- the card's y runs upwards
        self.node.localEulerAngles = Vector3.New(0, 0, deck.rotation * -left)
        self.node.localScale = self.size * (share + deck.scale.x * left)
        self.wrapper.visible = true
    end):OnComplete(function()
        self.graph.touchable = true
        done()
    end)
end

-- The corner nearest to `point`, on the screen, can then be pulled towards the corner opposite.
function Card:Grab(point)
    local graph = self.graph
    Tween.KillAllOf(graph)
    graph.parent:SetChildIndex(graph, graph.parent.childCount - 1)

    local first, last = graph:LocalToScreen(Vector2.zero), graph:LocalToScreen(graph.size)
    local size, inwards = last - first, (first + last) / 2 - point
    self.way = Vector2.New(sign(inwards.x) * size.x, sign(inwards.y) * size.y)
    self.mesh:updateCenterPos(Vector2.New(self.way.x, -self.way.y))
end

function Card:Drag(moved)
    self:Bend(Vector2.Dot(moved, self.way) / Vector2.Dot(self.way, self.way) / FULL_DRAG)
end

function Card:Release()
    local pull = self.pull
    self:Move(0.25, Ease.OutQuad, function(share) self:Bend(pull * (1 - share)) end)
end

-- `pull` runs from 0 to 1. Little is seen of the small angles, so it passes them quickly.
function Card:Bend(pull)
    self.pull = math.max(0, math.min(pull, 1))
    self.mesh:updateMeshRender(FULL_BEND * self.pull ^ 0.18)
    self.node.localPosition = Vector3.New(-sign(self.way.x) * FULL_DRIFT * self.pull, 0, 0)
end

function Card:TurnOver()
    self.graph.touchable = false
    self.mesh:updateCardValue(self.key) -- lays it flat
    self.node.localPosition = Vector3.zero
    SoundMgr.Instance:PlayAudioClipAsync("flip")
    self:Move(0.35, Ease.InOutSine, function(share)
        self.node.localEulerAngles = Vector3.New(0, 180 * share, 0)
    end):OnComplete(function()
        self.faceUp = true
        self.onTurned()
    end)
end

return Card
