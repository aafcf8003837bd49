local door = House.Door.New()

local function through(field, value)
    door[field] = value
    return door[field]
end

-- Integers: exact or refused.
expectEqual({through("serial", 2 ^ 53), through("serial", "12"), through("serial", -2.9)}, {2 ^ 53, 12, -2})
expectEqual(through("serial", "-9007199254740993"), "-9007199254740993")
expectEqual(through("mask", "18446744073709551615"), "18446744073709551615")
for _, case in ipairs({{"serial", "9223372036854775808"}, {"serial", "1x"}, {"serial", 2 ^ 63}, {"mask", -1},
                       {"Width", 2 ^ 31}, {"Width", 0 / 0}, {"open", 1}, {"label", {}}}) do
    expectError(function() door[case[1]] = case[2] end, case[1])
end

-- Any value comes back as itself.
for _, value in ipairs({{}, print, door, false, 1.5, 2 ^ 60, "a\0b", coroutine.create(print), io.stdout}) do
    assert(rawequal(through("note", value), value))
end
expectEqual({through("note", nil), through("label", nil), through("label", "")}, {nil, nil, ""})

-- Containers and records are copies.
expectEqual(through("marks", {a = {{x = 1}, Vector2.New(2, 3)}, [5] = {}}),
            {a = {{x = 1, y = 0}, {x = 2, y = 3}}, ["5"] = {}})
expectError(function() door.marks = {a = {{x = "far"}}} end, "marks", "element 1: x: expected a number")
expectError(function() door.marks = {a = {Color.white}} end, "expected Vector2")

local point = -(Vector3.New(1, 2) + Vector3.one * 2) / 2
assert(point == Vector3.New(-1.5, -2, -1) and tostring(2 * Vector2.one) == "Vector2(2, 2)")
expectNear((Quaternion.Euler(0, 0, 90) * Vector3.New(1, 0, 0)).y, 1)
expectError(function() point.w = 1 end, "Vector3.w: no such member")

-- A list that C++ changes is the caller's own.
local numbers = {1, 2, 3, 4}
expectEqual({House.DropEven(numbers), numbers}, {2, {1, 3}})

local nested = {list = {1, "two", {deep = true}}, door = door}
expectEqual(House.Copy(nested), nested)
nested.list[4] = nested
expectError(function() House.Copy(nested) end, "holds itself")
