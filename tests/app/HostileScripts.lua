-- Main() runs the case named by FELT_CASE and prints what it gave: true and its results, or false and its
-- error. A case in `later` runs in a routine.
local lpeg = require("lpeg")
local name = os.getenv("FELT_CASE")
local now, later = {}, {}

local function report(...)
    local parts = {}
    for i = 1, select("#", ...) do parts[i] = tostring((select(i, ...))) end
    print("case " .. name .. " ended: " .. table.concat(parts, " "))
end

-- The natives that scripts must not reach.

function now.stringBuffer()
    local pointer = require("string.buffer").new():reserve(8)
    ;(pointer + 1e12)[0] = 1
end

function now.nativeModules()
    local found = {}
    for _, module in ipairs({"ffi", "string.buffer", "jit.util"}) do
        found[#found + 1] = tostring(pcall(require, module)) .. tostring(package.preload[module])
            .. tostring(package.loaded[module])
    end
    return table.concat(found, ","), jit.attach, package.loadlib, debug.getregistry, debug.upvalueid
end

function now.processMemory()
    local table_ = {"intact"}
    local memory = assert(io.open("/proc/self/mem", "r+b"))
    memory:seek("set", tonumber(tostring(table_):match("0x%x+")))
    memory:write(("\255"):rep(64))
    memory:close()
    return table_[1]
end

function now.ordinaryFilesStillOpen()
    local path = os.tmpname()
    io.output(path):write("line")
    io.output():close()
    local lines = {}
    for line in io.lines(path) do lines[#lines + 1] = line end
    os.remove(path)
    return table.concat(lines), io.type(io.stdout)
end

function now.jitStaysForScripts()
    jit.off()
    jit.on()
    return (jit.status()), type(jit.opt.start), coroutine.wrap(function() return "wrapped" end)()
end

-- Bytecode: a dumped function and every one-byte change of it, loaded in each way that takes a string.

local function loadEach(load)
    local bytes = string.dump(function(a) local t = {a, "text", 1.5} return t[1] .. t[2] .. t[3] end)
    local total, refused = 0, 0
    for at = 0, #bytes do
        for _, value in ipairs(at == 0 and {0} or {0, 0x7f, 0xff}) do
            local chunk = at == 0 and bytes or bytes:sub(1, at - 1) .. string.char(value) .. bytes:sub(at + 1)
            local loaded = load(chunk)
            total = total + 1
            if loaded then pcall(loaded, "a") else refused = refused + 1 end
        end
    end
    return refused == total and "all refused" or refused .. " of " .. total .. " refused"
end

function now.loadstring() return loadEach(loadstring) end
function now.load() return loadEach(load) end
function now.loadBinaryMode() return loadEach(function(chunk) return load(chunk, "=chunk", "b") end) end

function now.loadReader()
    return loadEach(function(chunk)
        local given = false
        return load(function()
            if not given then
                given = true
                return chunk
            end
        end)
    end)
end

function now.sourceStillLoads()
    local pieces = {"return ", "1 + ", "2"}
    return loadstring("return 1 + 1")(), load(function() return table.remove(pieces, 1) end)()
end

function now.bytecodeFile()
    local path = os.tmpname()
    local file = io.open(path, "wb")
    file:write(string.dump(function() return "ran" end))
    file:close()
    local outcome = {loadfile(path)}
    os.remove(path)
    return unpack(outcome, 1, 2)
end

function now.customLoader()
    table.insert(package.loaders, function() return loadstring(string.dump(function() return {} end)) end)
    return require("nowhere.at.all")
end

-- The binding's natives, through the debug library.

function now.boundUpvalue()
    debug.setupvalue(ComUtil.md5, 1, io.stdout)
    return (debug.getupvalue(ComUtil.md5, 1)), ComUtil.md5("a")
end

function now.userdataMetatable()
    debug.setmetatable(io.stdout, debug.getmetatable(lpeg.P("x")))
    return lpeg.match(io.stdout, "x")
end

function now.nativeEnvironment()
    return debug.setfenv(lpeg.P(function() return true end), {})
end

function now.frameSlot()
    table.sort({3, 2, 1}, function(a, b)
        debug.setlocal(2, 1, 42)
        return a < b
    end)
end

function now.namedLocalStillSet()
    local value = 1
    local function set()
        local setName = debug.setlocal(2, 1, 2)
        return setName
    end
    return set(), value
end

function now.trampoline()
    local bottom
    for level = 1, 200 do
        local frame = debug.getinfo(level, "fS")
        if not frame then break end
        if frame.what == "C" then bottom = frame.func end
    end
    LuaMgr.Instance:GC()
    return bottom()
end

-- Calls that nest on the C stack.

function now.wrapRecursion()
    local function f() return coroutine.wrap(f)() end
    return f()
end

function now.resumeRecursion()
    local function f() return assert(coroutine.resume(coroutine.create(f))) end
    return f()
end

function now.gsubThroughPcall()
    local function g() return (string.gsub("a", "a", function() return select(2, pcall(g)) end)) end
    return g()
end

function now.gsubTable()
    local replacements
    replacements = setmetatable({}, {__index = function() return (string.gsub("a", "a", replacements)) end})
    return string.gsub("a", "a", replacements)
end

function now.matchTimeCapture()
    local pattern
    pattern = lpeg.Cmt(lpeg.P(true), function(subject, at) return pattern:match(subject) and at end)
    return pattern:match("a")
end

function now.sortComparator()
    local function sort() table.sort({2, 1}, function(a, b) sort() return a < b end) end
    return sort()
end

function now.tostringRecursion()
    local object = setmetatable({}, {__tostring = function(self) return (tostring(self)) end})
    return tostring(object)
end

function later.listenerRecursion()
    local dispatcher = UIMgr.Instance
    dispatcher:AttachListener("Again", function() dispatcher:QueueEventNow("Again") end)
    Routine.WaitFrames(2)
    dispatcher:QueueEventNow("Again")
end

-- Calls that never return.

function now.forever() while true do end end

function now.tailCallsForever()
    local object = setmetatable({}, {__tostring = function(self) return tostring(self) end})
    return tostring(object)
end

function now.backtracking() return string.find(("a"):rep(40), ("a*"):rep(40) .. "b") end

local Main = {}

function Main.Main()
    print("case " .. name .. " started")
    if now[name] then return report(pcall(now[name])) end
    Routine.Start(function() report(pcall(later[name])) end)
end

return Main
