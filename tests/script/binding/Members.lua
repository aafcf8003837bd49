local Door = House.Door
local door = Door.New(3)

-- Properties, fields, statics and constants.
expectEqual({door.Width, Door.New().Width, door.id, door.open, door.Name}, {3, 1, 7, false, "door"})
door.Width, door.open, door.hinge, Door.count = 4, true, House.Side.Right, 9
expectEqual({door.Width, door.open, door.hinge, Door.count, Door.Material}, {4, true, 2, 9, "oak"})
expectEqual({door.nothing, Door.nothing}, {})

-- One object is one value, of its most derived bound class, with its bases' members but not their New.
local gate = House.Gate.Hidden()
door.next = gate
assert(rawequal(door.next, gate) and getmetatable(gate) == House.Gate)
assert(Object.Is(gate, "Door") and Object.Is(gate, Named) and not Object.Is(door, House.Gate))
expectEqual({gate.Width, House.Gate.count, House.Gate.New}, {1, 9})

-- Overloads, a base's among them.
expectEqual({door:Knock(1), door:Knock("1"), door:Knock(), gate:Knock(true), gate:Knock(1)},
            {"integer", "text", "text", "flag", "integer"})
expectEqual(door:Knock(gate, {x = 1}), "door and point")

-- Defaults, what may be left out, and several results.
expectEqual({House.Echo()}, {"", 0.5, true})
expectEqual({House.Echo(12, nil, false, nil)}, {"12", 0.5, false})
expectEqual(House.Gather(0, "a", door, false), {"a", door, false})

-- Every fault names the place, the class and the member.
for expected, fault in pairs({
    ["House.Door.Width: the value: expected an integer, got a string"] = function() door.Width = "5" end,
    ["House.Door.Width (on House.Gate): the value"] = function() gate.Width = nil end,
    ["House.Door.Push: self: expected House.Door, got 1"] = function() door.Push(1) end,
    ["House.Door.Break: self: expected House.Door, got a userdata"] = function() Door.Break(newproxy()) end,
    ["House.Door.Break: takes (), not (1)"] = function() door:Break(1) end,
    ["House.Door.Knock: takes (integer) or (string) or"] = function() door:Knock(true) end,
    ["House.Door.next: the value: expected House.Door, got EventData"] = function()
        door.next = EventData.New("x")
    end,
    ["House.Door.hinge: the value: expected one of House.Side"] = function() door.hinge = 3 end,
    ["House.Door.height: no such member"] = function() door.height = 1 end,
    ["House.Door.total: no such member"] = function() Door.total = 1 end,
    ["House.Door.id: cannot be written"] = function() door.id = 1 end,
    ["House.Side.Left: cannot be written"] = function() House.Side.Left = 5 end,
    ["House.Echo: argument 2: expected a finite number"] = function() House.Echo("", 0 / 0) end,
    ["House.Fail: the roof leaks"] = function() House.Fail() end,
}) do
    expectError(fault, "binding/Members.lua:", expected)
end

-- A dead object is still itself, but good for nothing.
gate:Break()
assert(rawequal(door.next, gate) and not Object.Exists(gate) and Object.Exists(door))
expectError(function() return gate.Width end, "House.Door.Width", "dead")
expectError(function() gate:Knock(1) end, "Knock", "dead")
expectError(function() door.next = gate end, "House.Door.next", "dead")
