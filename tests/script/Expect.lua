-- What every test script may use.

local function show(value, depth)
    if type(value) == "string" then return ("%q"):format(value) end
    if type(value) ~= "table" or depth > 4 then return tostring(value) end
    local parts = {}
    for key, item in pairs(value) do parts[#parts + 1] = tostring(key) .. " = " .. show(item, depth + 1) end
    table.sort(parts)
    return "{" .. table.concat(parts, ", ") .. "}"
end

local function same(a, b)
    if rawequal(a, b) then return true end
    if type(a) ~= "table" or type(b) ~= "table" then return false end
    for key, item in pairs(a) do
        if not same(item, rawget(b, key)) then return false end
    end
    for key in pairs(b) do
        if rawget(a, key) == nil then return false end
    end
    return true
end

-- Tables are compared by their contents.
function expectEqual(actual, expected)
    if not same(actual, expected) then
        error("expected " .. show(expected, 0) .. ", got " .. show(actual, 0), 2)
    end
end

function expectNear(actual, expected, tolerance)
    if not (math.abs(actual - expected) <= (tolerance or 1e-4)) then
        error("expected about " .. expected .. ", got " .. actual, 2)
    end
end

-- `fn` must fail with a message that contains each of the texts.
function expectError(fn, ...)
    local ok, message = pcall(fn)
    if ok then error("expected an error", 2) end
    for _, part in ipairs({...}) do
        if not tostring(message):find(part, 1, true) then
            error("expected an error with '" .. part .. "', got: " .. tostring(message), 2)
        end
    end
end

-- Lets frames pass in real time, for threads and sockets.
function waitUntil(condition)
    waitsInRealTime = true
    while not condition() do Routine.WaitFrames(1) end
    waitsInRealTime = nil
end
