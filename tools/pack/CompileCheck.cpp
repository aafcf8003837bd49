#include "pack/CompileCheck.h"

#include <lua.hpp>

#include "base/Error.h"
#include "base/ScopeExit.h"

namespace felt::pack {

std::optional<std::string> CompileError(std::string_view source, const std::string& fileName) {
    lua_State* const L = luaL_newstate();
    if (!L) throw Error("no memory for the script VM");
    const ScopeExit close([L] { lua_close(L); });
    // A chunk named "=" has no name in the message, which then takes the file's name whole: the VM would
    // shorten a long one.
    if (luaL_loadbuffer(L, source.data(), source.size(), "=") == 0) return std::nullopt;
    const char* const message = lua_tostring(L, -1);
    const std::string what = message ? message : "it does not compile";
    return fileName + (what.starts_with(':') ? "" : ": ") + what;
}

}  // namespace felt::pack
