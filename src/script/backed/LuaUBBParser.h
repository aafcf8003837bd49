#pragma once

#include <string>

#include "script/backed/PeerTable.h"
#include "ui/text/TagParser.h"

namespace felt::TzSupportLua {

// A rich-text parser whose added tags are replaced by what a script returns.
class LuaUBBParser : public ui::TagParser, public ILuaNeedExtendCS {
public:
    void SetLuaTalbe(const script::ScriptTable& table) override { mPeerTable.Bind(table, {kOnTagHandlers}); }

    // The handler is this parser's own, so it cannot outlive `this`.
    void AddTag(const std::string& key) {
        SetHandler(key, [this](const std::string& tagName, bool end, const std::string& attr) {
            return OnTagHandlers(tagName, end, attr);
        });
    }

    // Empty without a script function, and when that returns nil.
    std::string OnTagHandlers(const std::string& tagName, bool end, const std::string& attr) {
        return mPeerTable.Call<std::string>(kOnTagHandlers, this, tagName, end, attr);
    }

private:
    static constexpr const char* kOnTagHandlers = "OnTagHandlers";

    PeerTable mPeerTable;
};

}  // namespace felt::TzSupportLua
