/*
 * Turns text with tags in square brackets into replaced text or styled runs. Scan finds the tags
 * for two separate passes: Parse swaps those that have a handler for the handler's text, and
 * ToRuns applies the built-in ones, with OpenTags as the stack of styles. A text field runs Parse
 * when its text is set and ToRuns when it is laid out, so built-in tags that a handler returns
 * take effect as well. The default parser is made on first use and let go in the frame loop's
 * shutdown phase.
 */
#include "ui/text/TagParser.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/Text.h"
#include "engine/frame/FrameLoop.h"
#include "ui/ColorText.h"

namespace felt::ui {
namespace {

using engine::TextAlign;
using engine::TextStyle;

std::shared_ptr<TagParser> sDefault;

struct Tag {
    std::string name;
    bool end = false;
    std::string attribute;
};

// Gets what stands between the brackets: "color=#ffd700" gives the name "color" and the attribute
// "#ffd700", and "/b" gives "b" with `end` set. Only the first "=" splits, so "a=b=c" has the
// attribute "b=c".
Tag ReadTag(std::string_view inside) {
    const bool end = inside.starts_with('/');
    if (end) inside.remove_prefix(1);
    // Without "=", find returns npos, which is cut down to the size. The name is then everything,
    // and the attribute is empty. The second min keeps substr from starting past the end, where it
    // would throw.
    const size_t equals = std::min(inside.find('='), inside.size());
    return {std::string(inside.substr(0, equals)), end,
            std::string(inside.substr(std::min(equals + 1, inside.size())))};
}

// Offers each tag to `takeTag`; what it does not take goes to `takeText` with the rest of the text.
void Scan(std::string_view text, auto takeText, auto takeTag) {
    // Where the text that has not been handed out yet begins.
    size_t taken = 0;
    for (size_t open = text.find('['); open != text.npos; open = text.find('[', open + 1)) {
        // Stops at a bracket of either kind, so in "[a[b]" the first bracket is passed over and
        // the tag is "b". An unclosed bracket, or one after a backslash, stays in the text.
        const size_t close = text.find_first_of("[]", open + 1);
        if (close == text.npos || text[close] != ']' || (open > 0 && text[open - 1] == '\\')) continue;
        // Must go out before the tag is offered, because ToRuns gives a piece the style that is in
        // force at that moment.
        takeText(text.substr(taken, open - taken));
        // A refused tag is left at the start of the next piece: "x[foo]y" arrives as "x" and then
        // "[foo]y".
        taken = takeTag(ReadTag(text.substr(open + 1, close - open - 1))) ? close + 1 : open;
    }
    takeText(text.substr(taken));
}

std::optional<TextAlign> ParseAlign(const std::string& text) {
    if (text == "left") return TextAlign::Left;
    if (text == "center") return TextAlign::Center;
    if (text == "right") return TextAlign::Right;
    return {};
}

// Nothing when it is no built-in tag, or its attribute does not read.
std::optional<TextStyle> Styled(TextStyle style, const std::string& tag, const std::string& attribute) {
    if (tag == "b") {
        style.bold = true;
    } else if (tag == "i") {
        style.italic = true;
    } else if (tag == "u") {
        style.underline = true;
    } else if (tag == "font") {
        style.font = attribute;
    } else if (const auto color = ParseColor(attribute); color && tag == "color") {
        style.color = *color;
    } else if (const auto size = Text::ParseInteger(attribute); size && tag == "size") {
        style.size = static_cast<float>(*size);
    } else if (const auto align = ParseAlign(attribute); align && tag == "align") {
        style.align = *align;
    } else {
        return {};
    }
    return style;
}

// The tags that are open, outermost first, each with the style inside it.
class OpenTags {
public:
    explicit OpenTags(const TextStyle& base) : mBase(base) {}

    const TextStyle& Style() const { return mOpen.empty() ? mBase : mOpen.back().style; }

    bool Open(const std::string& tag, const std::string& attribute) {
        // With 64 tags open, a further one is refused and shows up as text.
        const auto style = mOpen.size() < kMaxOpen ? Styled(Style(), tag, attribute) : std::nullopt;
        if (style) mOpen.push_back({tag, attribute, *style});
        return style.has_value();
    }

    // Tags opened inside it stay open.
    bool Close(const std::string& tag) {
        const auto found =
            std::find_if(mOpen.rbegin(), mOpen.rend(), [&](auto& open) { return open.tag == tag; });
        if (found == mOpen.rend()) return false;
        // The base of the reverse iterator is the entry after the one found, so this copies the
        // tags opened inside it. They are opened again because their styles were built on the one
        // that goes: in "[b][i]x[/b]y" the y is italic but no longer bold.
        const std::vector<Entry> inner(found.base(), mOpen.end());
        mOpen.erase(found.base() - 1, mOpen.end());
        for (const Entry& entry : inner) Open(entry.tag, entry.attribute);
        return true;
    }

private:
    static constexpr size_t kMaxOpen = 64;

    struct Entry {
        std::string tag;
        std::string attribute;
        TextStyle style;
    };

    // A reference, so the base style has to outlive this object.
    const TextStyle& mBase;
    std::vector<Entry> mOpen;
};

}  // namespace

std::shared_ptr<TagParser> TagParser::Default() {
    if (!sDefault) SetDefault(std::make_shared<TagParser>());
    return sDefault;
}

void TagParser::SetDefault(std::shared_ptr<TagParser> parser) {
    static bool joined = false;
    // The exchange yields false only the first time, so the shutdown callback is subscribed once
    // however often the default is set.
    if (!std::exchange(joined, true)) {
        engine::FrameLoop::Subscribe(engine::FrameLoop::Phase::Shutdown, [] { sDefault.reset(); });
    }
    sDefault = std::move(parser);
}

void TagParser::SetHandler(std::string_view tag, Handler handler) {
    mHandlers[Text::ToLower(tag)] = std::move(handler);
}

// `text` is a copy of its own, so the views that Scan hands out stay valid even if a handler
// changes the caller's string.
std::string TagParser::Parse(std::string text) {
    std::string parsed;
    const auto replace = [&](const Tag& tag) {
        const auto found = mHandlers.find(Text::ToLower(tag.name));
        // An empty handler counts as none, and the tag stays in the text.
        if (found == mHandlers.end() || !found->second) return false;
        parsed += found->second(tag.name, tag.end, tag.attribute);
        return true;
    };
    Scan(
        text, [&](std::string_view piece) { parsed += piece; }, replace);
    return parsed;
}

std::vector<engine::TextRun> TagParser::ToRuns(std::string_view text, const TextStyle& base) {
    std::vector<engine::TextRun> runs;
    OpenTags tags(base);
    const auto append = [&](std::string_view piece) {
        if (piece.empty()) return;
        // A new run starts only where the style differs, so tags that change nothing do not split
        // the text.
        if (runs.empty() || runs.back().style != tags.Style()) runs.push_back({"", tags.Style()});
        // The backslash is removed only in this pass. Parse leaves it in, otherwise the bracket
        // would be read as a tag here.
        runs.back().text += Text::ReplaceAll(piece, "\\[", "[");
    };
    Scan(text, append, [&](const Tag& tag) {
        const std::string name = Text::ToLower(tag.name);
        return tag.end ? tags.Close(name) : tags.Open(name, tag.attribute);
    });
    return runs;
}

}  // namespace felt::ui
