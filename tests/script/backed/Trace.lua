-- Peer tables that note their hooks.
local Trace = {}
local notes = {}

function Trace.Note(text) notes[#notes + 1] = text end

-- The notes since the last time, after some frames.
function Trace.Take(frames)
    if frames then Routine.WaitFrames(frames) end
    local taken = table.concat(notes, ", ")
    notes = {}
    return taken
end

-- Binds `object` to a table that inherits the hooks. Each notes its name and its texts, and calls `extra`'s.
function Trace.Bind(object, label, hooks, extra)
    local class = {}
    for hook in hooks:gmatch("%S+") do
        class[hook] = function(self, ...)
            assert(rawequal(self, object))
            local parts = {label, hook}
            for i = 1, select("#", ...) do
                local argument = select(i, ...)
                if type(argument) == "string" then parts[#parts + 1] = argument end
            end
            Trace.Note(table.concat(parts, " "))
            if extra and extra[hook] then return extra[hook](self, ...) end
        end
    end
    local peer = setmetatable({}, {__index = class})
    object:SetLuaTalbe(peer)
    return peer
end

return Trace
