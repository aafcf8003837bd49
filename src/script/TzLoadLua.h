#pragma once

#include "script/binding/ScriptFileLoader.h"

namespace felt {

// The file loader of the app: it looks in no folder, only in LuaMgr's script store.
class TzLoadLua : public script::ScriptFileLoader {
public:
    // "game/poker/Rule.lua" and "game.poker.rule" are both the script "game_poker_rule".
    std::optional<std::string> ReadFile(const std::string& fileName) override;
};

}  // namespace felt
