-- Calls bound members with whatever a script might pass. The test hands in the description of every class;
-- the objects come from the calls themselves.
local Walk = {}

local classes          -- by name
local pool = {}        -- objects that calls have returned, alive and dead
local seen = setmetatable({}, {__mode = "k"})
local keptOf = {}

-- Wherever a text becomes an address, it is this machine's.
local TEXT = "127.0.0.1"
local SAMPLES = {boolean = true, integer = 1, number = 1, string = TEXT, any = TEXT, class = "LogicNode"}
local EXTREMES = {
    boolean = {false},
    integer = {0, -1, 2 ^ 31 - 1, -2 ^ 31, 2 ^ 53, "-9223372036854775808"},
    number = {0, -1, 1e-30, 3e38, -3e38},
    string = {"", TEXT .. "\0\255%s{}[("},
    any = {{}, print, false},
    class = {"Object", "ComUtil"},
}

local function tableOf(name)
    local found = _G
    for part in name:gmatch("[^.]+") do found = found[part] end
    return found
end

local function keep(ok, ...)
    for i = 1, ok and select("#", ...) or 0 do
        local result = select(i, ...)
        if type(result) == "userdata" and not seen[result] and Object.Exists(result) then
            local class = getmetatable(result)
            local known = keptOf[class] or {}
            keptOf[class], seen[result] = known, true
            -- A few living ones of each class are enough.
            for slot = 1, 2 do
                if not Object.Exists(known[slot]) then
                    known[slot], pool[#pool + 1] = result, result
                    break
                end
            end
        end
    end
    return ok, ...
end

local function find(className, wantsAlive)
    local class, derived = tableOf(className), nil
    for _, object in ipairs(pool) do
        if Object.Exists(object) == wantsAlive and Object.Is(object, class) then
            if getmetatable(object) == class then return object end
            derived = derived or object
        end
    end
    return derived
end

local function sampleOf(typeName)
    local class = classes[typeName]
    if class and class.values then return class.values[1] end
    if class and class.fields then
        local record = {}
        for name, fieldType in pairs(class.fields) do record[name] = sampleOf(fieldType) end
        return record
    end
    if class then return find(typeName, true) end
    if typeName:find("^function") or typeName == "routine" then return function() end end
    if typeName:find("^{%[") or typeName == "table" then return {} end
    if typeName:find("^{") then return {(sampleOf(typeName:match("^{(.-)%??}$")))} end
    return SAMPLES[typeName]
end

-- Values of the right type that a member may not expect.
local function extremesOf(typeName)
    local class = classes[typeName]
    if class and class.values then return class.values end
    if class and class.fields then
        local records = {}
        for i, number in ipairs(EXTREMES.number) do
            records[i] = {}
            for name in pairs(class.fields) do records[i][name] = number end
        end
        return records
    end
    if typeName:find("^function") then return {function() error("a callback failed") end} end
    return typeName:find("^{") and {{}} or EXTREMES[typeName] or {}
end

-- Values that a parameter must refuse.
local function wrongValuesOf(typeName)
    if typeName == "any" or typeName == "..." then return {} end
    local wrong = {io.stdout, typeName == "boolean" and 1 or true}
    if typeName == "integer" or typeName == "number" then wrong[3] = 0 / 0 end
    if classes[typeName] then wrong[3] = find(typeName, false) end
    return wrong
end

local function callerOf(class, member)
    local owner, name = tableOf(class.name), member.name
    return ({
        call = function(...) return owner[name](...) end,
        get = function(self) return self[name] end,
        set = function(self, value) self[name] = value end,
        staticGet = function() return owner[name] end,
        staticSet = function(value) owner[name] = value end,
    })[member.slot]
end

local function walkMember(class, member)
    local call, types, arguments = callerOf(class, member), {}, {}
    for i, typeName in ipairs(member.parameters) do
        types[i] = typeName:gsub("%?$", "")
        arguments[i] = sampleOf(types[i])
    end
    local function callWith(position, value)
        local sample = arguments[position]
        arguments[position] = value
        local ok, message = keep(pcall(call, unpack(arguments, 1, #types)))
        arguments[position] = sample
        return ok, message
    end

    -- Only a call can be given something else in place of its object.
    local isIndexed = member.slot == "get" or member.slot == "set"
    if isIndexed and not arguments[1] then return end
    for position = isIndexed and 2 or 1, #types do
        callWith(position, nil)
        for _, value in ipairs(extremesOf(types[position])) do callWith(position, value) end
        for _, value in ipairs(wrongValuesOf(types[position])) do
            local ok, message = callWith(position, value)
            if not member.isOverloaded and (ok or not message:find("." .. member.name, 1, true)) then
                error(("%s.%s, given %s in place %d: %s"):format(class.name, member.name, value, position, message))
            end
        end
    end
    local outlivesObject = member.slot == "get" and member.name == "SceneName"
    local dead = isIndexed and not class.fields and not outlivesObject and find(class.name, false)
    if dead and callWith(1, dead) then error(class.name .. "." .. member.name .. " works on a dead object") end
    -- Last, so that the member is left with a sensible value.
    callWith(0, nil)
end

-- What only loading can give: the assets come from the test, the rest is made of them.
local function keepLoaded(assets)
    for _, asset in ipairs(assets) do
        keep(true, asset)
        if Object.Is(asset, Prefab) then
            local made = asset:Instantiate()
            keep(true, made, unpack(made:GetComponentsInChildren(Component)))
        end
    end
    local package = UI.Package.Add("Walk")
    local main = UI.Package.CreateObject("Walk", "Main")
    keep(true, package, main, main:GetController("Page"), ArmatureHelper.Instance:LoadArmature("ske", "tex"))
    for _, name in ipairs({"button", "label", "progress"}) do keep(true, main:GetChild(name)) end
end

function Walk.Begin(described, assets)
    classes = described
    keepLoaded(assets)
    for name, class in pairs(classes) do
        if class.isAddable then keep(true, SceneObject.New(name):AddComponent(name)) end
    end
end

function Walk.Member(className, index)
    walkMember(classes[className], classes[className].members[index])
end

-- Destroys or disposes of all objects so far, but for those on the scene object `spared`.
function Walk.EndObjects(spared)
    for _, object in ipairs(pool) do
        if Object.Exists(object) and object ~= spared and object.sceneObject ~= spared then
            local finish = object.Dispose or object.Destroy
            if finish then pcall(finish, object) end
        end
    end
end

-- Keeps an object from being passed to anything.
function Walk.Forget(object)
    for i = #pool, 1, -1 do
        if pool[i] == object then table.remove(pool, i) end
    end
    seen[object] = true
end

-- The classes of which the walk has never had an object.
function Walk.Unreached()
    local names = {}
    for name, class in pairs(classes) do
        if class.isObject and not find(name, true) and not find(name, false) then names[#names + 1] = name end
    end
    table.sort(names)
    return table.concat(names, " ")
end

return Walk
