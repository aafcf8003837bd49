-- It starts at once, with its arguments, and each wait takes as long as it says.
local steps = {}
local start = Time.frameCount
local routine = Routine.Start(function(first, second, third)
    steps[1] = {first, second, third}
    for _, wait in ipairs({
        function() Routine.WaitEndOfFrame() end,
        function() Routine.WaitFrames(3) end,
        function() Routine.WaitSeconds(1) end,
        function() Routine.WaitFixedUpdate() end,
        function() Routine.Yield(nil) end,
        coroutine.yield,
    }) do
        wait()
        steps[#steps + 1] = Time.frameCount - start
    end
end, "a", nil, 3)
expectEqual(steps, {{"a", nil, 3}})
Routine.Yield(routine)
expectEqual(steps, {{"a", nil, 3}, 1, 4, 34, 35, 36, 37})
assert(not routine.IsRunning)

-- Stopping, from outside and from inside.
local reached = false
Routine.Stop(Routine.Start(function() Routine.WaitFrames(1); reached = true end))
local own
own = Routine.Start(function() Routine.WaitFrames(1); Routine.Stop(own); Routine.WaitFrames(1); reached = true end)
Routine.WaitFrames(4)
assert(not reached)

-- A framework routine can be awaited or started, once, and keeps its object meanwhile.
local door = House.Door.New(1)
local swing = door:Swing(2)
Routine.Yield(swing)
expectEqual(door.Width, 3)
expectError(function() Routine.Start(swing) end, "dead")
local orphan = Routine.Start(House.Door.New():Swing(2))
Test.Collect()
Routine.Yield(orphan)

-- A failure is logged with the script's place, and ends only that routine.
Routine.Start(function() Routine.WaitFrames(1); error("a routine failed") end)
Routine.Start(function() Routine.Yield(House.Door.New(0):Swing(1)); reached = true end)
Routine.WaitFrames(3)
expectEqual({Test.Logged("binding/Routines.lua:42: a routine failed\nstack traceback:"), Test.Logged("it is stuck\nstack traceback:")}, {1, 1})
assert(Test.Logged("Routines.lua:") == 2 and not reached)

-- Plain coroutines are no routines, and cannot upset one.
expectError(coroutine.wrap(function() Routine.WaitFrames(1) end), "Routine.WaitFrames", "only a routine")
local thread
local hijacked = Routine.Start(function() thread = coroutine.running(); Routine.WaitFrames(1) end)
coroutine.resume(thread)
Routine.Yield(hijacked)

local function nest() Routine.Start(nest) end
nest()
expectEqual(Test.Logged("stack overflow"), 1)
