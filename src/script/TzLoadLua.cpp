/*
 * Turns the file or module name that a script asks for into a key of LuaMgr's store and looks it
 * up there.
 */
#include "script/TzLoadLua.h"

#include <algorithm>

#include "base/Text.h"
#include "script/LuaMgr.h"

namespace felt {

std::optional<std::string> TzLoadLua::ReadFile(const std::string& fileName) {
    constexpr std::string_view kExtension = ".lua";
    std::string key = Text::ToLower(fileName);
    // Must precede the replacement of dots, or "Main.lua" would end up as "main_lua" instead of
    // "main".
    if (key.ends_with(kExtension)) key.resize(key.size() - kExtension.size());
    std::ranges::replace(key, '/', '_');
    std::ranges::replace(key, '.', '_');
    return LuaMgr::Instance()->GetLuaFileByte(key);
}

}  // namespace felt
