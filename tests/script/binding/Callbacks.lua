local door = House.Door.New()

-- A function, one with a self, nil, and a callback of C++'s own.
local function double(force) return force * 2 end
door.onPush = double
assert(door:Push(4) == 8 and door.onPush == double)

local owner = {factor = 3}
function owner:Scale(force) return force * self.factor end
door.onPush = Callback(owner.Scale, owner)
assert(door:Push(4) == 12 and door.onPush == Callback(owner.Scale, owner) and door.onPush(1) == 3)

door.onPush = nil
expectEqual({door:Push(4), door.onPush}, {-1})

door:Count()
expectEqual(door.onPush(4), 5)

local heard
local function listen(...) heard = {...} end
door.onKnock = Callback(listen, owner)
assert(door:Ring())
assert(heard[1] == owner and heard[2] == door and heard[3] == "ring" and door.onKnock == Callback(listen, owner))
door.onKnock = nil
expectEqual({door:Ring(), door.onKnock}, {false})

-- A callback may replace itself.
door.onPush = function() door.onPush = nil; Test.Collect(); return 1 end
expectEqual(door:Push(0), 1)

-- Failures cross C++ and keep their place.
door.onPush = function() return {} end
expectError(function() door:Push(1) end, "House.Door.Push", "result", "expected an integer")
door.onPush = function() error("jammed") end
expectError(function() door:Push(1) end, "Callbacks.lua:", "jammed", "stack traceback")
door.onPush = function() error(setmetatable({}, {__tostring = function() return "an object" end})) end
expectError(function() door:Push(1) end, "an object")
door.onPush = function() return door:Push(1) end
expectError(function() door:Push(1) end, "stack overflow")
-- Often enough for the compiler to take the code after the pcall over.
door.onPush = function() error("again") end
local failures = {}
for i = 1, 2000 do
    local ok = pcall(door.Push, door, i)
    for j = 1, 3 do failures[i] = {ok, j} end
end
expectEqual(#failures, 2000)
door.onPush = function() Routine.WaitFrames(1) end
expectError(function() door:Push(1) end, "only a routine")

-- Function and self make a listener what it is.
local bus = SceneObject.New("Bus"):AddComponent("EventDispatcherNode")
local calls = 0
local function count() calls = calls + 1 end
for _, listener in ipairs({count, count, Callback(count, owner), Callback(count, owner), Callback(count, door)}) do
    bus:AttachListener("ping", listener)
end
bus:DetachListener("ping", Callback(count, door))
bus:AttachListener("bad", function() error("a listener failed") end)
bus:QueueEvent("bad")
bus:QueueEvent("ping")
Routine.WaitFrames(4)
expectEqual(calls, 2)
expectEqual({Test.Logged("Callbacks.lua:"), Test.Logged("binding/Callbacks.lua:59: a listener failed\nstack traceback:")}, {1, 1})
