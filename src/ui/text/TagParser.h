#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Delegate.h"
#include "engine/text/TextLayout.h"

namespace felt::ui {

// Reads rich text: "[b]", "[color=#ffd700]", "[/b]". Its handlers add tags of their own, which stand for
// text and for the built-in tags. Main thread only.
class TagParser : public Object {
public:
    // Gives the text that replaces a tag. `end` marks a closing tag, and `attribute` is what follows "=".
    using Handler = Delegate<std::string(const std::string& tag, bool end, const std::string& attribute)>;

    // The one that text fields use when their text is set. Setting null brings back one without handlers.
    static std::shared_ptr<TagParser> Default();
    static void SetDefault(std::shared_ptr<TagParser> parser);

    // Replaces any handler of that tag. Tags are the same in either letter case.
    void SetHandler(std::string_view tag, Handler handler);

    // Replaces each tag that has a handler, once. A handler's failure reaches the caller.
    std::string Parse(std::string text);

    // Applies the built-in tags. Any other stays as text.
    static std::vector<engine::TextRun> ToRuns(std::string_view text, const engine::TextStyle& base);

private:
    std::map<std::string, Handler> mHandlers;
};

}  // namespace felt::ui
