-- The script side of the binding layer, and the first thing that a VM runs.
-- It returns the function that builds a bound class's tables, and the metatable of callbacks.
local loadScript, log = ...

local error, ipairs, pairs, rawequal, rawget, rawset = error, ipairs, pairs, rawequal, rawget, rawset
local select, setmetatable, tostring, type, concat = select, setmetatable, tostring, type, table.concat

function print(...)
    local parts = {...}
    for i = 1, select("#", ...) do parts[i] = tostring(parts[i]) end
    log(concat(parts, "\t"))
end

-- Scripts come from the file loader and from nowhere else.

loadfile = loadScript

function dofile(fileName)
    local chunk, reason = loadScript(fileName)
    if not chunk then error(reason, 2) end
    return chunk()
end

local function findModule(name)
    local fileName = name:gsub("%.[Ll][Uu][Aa]$", ""):gsub("%.", "/") .. ".lua"
    local chunk, reason, exists = loadScript(fileName)
    if exists then error(reason, 0) end
    return chunk or "\n\t" .. reason
end

package.loaders[2], package.loaders[3], package.loaders[4] = findModule, nil, nil

-- Callbacks

local callback = {
    __call = function(pair, ...) return pair[1](pair[2], ...) end,
    __eq = function(a, b) return rawequal(a[1], b[1]) and rawequal(a[2], b[2]) end,
}

function Callback(fn, self)
    if type(fn) ~= "function" then error("Callback: argument 1: expected a function, got " .. type(fn), 2) end
    if self == nil then return fn end
    if type(self) == "number" or type(self) == "boolean" then
        error("Callback: argument 2: expected a table or an object, got " .. type(self), 2)
    end
    return setmetatable({fn, self}, callback)
end

-- Classes. Indexing is written here because the compiler can see through Lua, and not through C.

local function refuseWrite(className, key, known)
    local reason = known and "cannot be written" or "no such member"
    error(className .. "." .. tostring(key) .. ": " .. reason, 3)
end

local function buildClassTable(name, calls, getters, setters)
    return setmetatable({}, {
        __metatable = name,
        __tostring = function() return name end,
        __index = function(_, key)
            local call = calls[key]
            if call then return call end
            local get = getters[key]
            if get then return get() end
        end,
        __newindex = function(_, key, value)
            local set = setters[key]
            if set then return set(value) end
            refuseWrite(name, key, calls[key] or getters[key])
        end,
    })
end

local function buildMetatable(name, class, calls, getters, setters, isField)
    local metatable = {
        __metatable = class,
        __index = function(object, key)
            local call = calls[key]
            if call then return call end
            local get = getters[key]
            if get then return get(object) end
            return class[key]
        end,
        __newindex = function(object, key, value)
            local set = setters[key]
            if set then return set(object, value) end
            if not isField[key] then refuseWrite(name, key, calls[key] or getters[key]) end
            rawset(object, key, value)
        end,
    }
    for key, call in pairs(calls) do
        if key:sub(1, 2) == "__" then metatable[key] = call end
    end
    return metatable
end

-- A record is a plain table, equal to another with the same fields.
local function addRecordBehaviour(metatable, name, fields)
    function metatable.__eq(a, b)
        for _, field in ipairs(fields) do
            if rawget(a, field) ~= rawget(b, field) then return false end
        end
        return true
    end
    function metatable.__tostring(record)
        local parts = {}
        for i, field in ipairs(fields) do parts[i] = tostring(rawget(record, field)) end
        return name .. "(" .. concat(parts, ", ") .. ")"
    end
end

local membersOf = {[""] = _G}

local function buildClass(name, calls, getters, setters, staticGetters, staticSetters, fields)
    local isField = {}
    for _, field in ipairs(fields) do isField[field] = true end

    local class = buildClassTable(name, calls, staticGetters, staticSetters)
    local metatable = buildMetatable(name, class, calls, getters, setters, isField)
    if #fields > 0 then
        addRecordBehaviour(metatable, name, fields)
    else
        function metatable.__tostring(object) return ("%s: %p"):format(name, object) end
    end

    local outer, own = name:match("^(.-)%.?([^.]+)$")
    rawset(membersOf[outer], own, class)
    membersOf[name] = calls
    return class, metatable
end

return buildClass, callback
