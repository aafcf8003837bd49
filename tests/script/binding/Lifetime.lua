Test.Collect()
local before = Test.ObjectCount()

-- A chain in which C++ objects and tables hold each other in turn.
local function makeChain()
    local door = House.Door.New()
    door.note = {House.Door.New()}
    door.note[1].note = {House.Door.New()}
end
makeChain()
Test.Collect()
expectEqual(Test.ObjectCount(), before)

-- Garbage goes even within one frame, and without being asked to.
for _ = 1, 200000 do House.Door.New() end
assert(Test.ObjectCount() < before + 100000)

-- An object that only C++ held for a while gets a value again.
local door = House.Door.New()
door.next = House.Door.New(5)
collectgarbage()
expectEqual(door.next.Width, 5)

-- A finalizer that brings a released value back gets an error, not the next owner of its slot.
local revived
local function bury()
    local buried, proxy = House.Door.New(), newproxy(true)
    getmetatable(proxy).__gc = function() revived = buried end
end
bury()
Test.Collect()
door.next = House.Door.New()
expectError(function() return revived.Width end, "House.Door.Width")
