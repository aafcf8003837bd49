/*
 * Turns the text of a Graph reply into a result, filling only the fields that the reply's JSON
 * shape supports.
 */
#include "platform/social/FBResult.h"

#include "base/Text.h"
#include "platform/social/ZVUtil.h"

namespace felt::FBPlugin {

GraphResult::GraphResult(std::string reply) {
    RawResult = std::move(reply);
    const Value document = ZVUtil::Decode(RawResult);
    if (document.Is(Value::Kind::List)) ResultList = document;
    if (!document.Is(Value::Kind::Map)) return;

    ResultDictionary = document;
    if (document["error"].Is(Value::Kind::Text)) Error = document["error"].AsText();
    // Compared as text, so a JSON true and the text "True" both count.
    Cancelled = Text::ToLower(ZVUtil::GetStringFromDic(document, "cancelled", "")) == "true";
}

}  // namespace felt::FBPlugin
