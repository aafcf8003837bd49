#include "base/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace felt::Json {
namespace {

// Everything that walks a Value recurses, so the depth is bounded where values come in.
constexpr size_t kMaxDepth = 64;

// Builds a Value from the parser's events. With a budget it counts what the values will hold as they come,
// and can hand the elements of one list on as each is read.
class Builder : public nlohmann::json::json_sax_t {
public:
    Builder() = default;
    explicit Builder(const LongDocument& shape) : mShape(&shape) {}

    Value TakeResult() { return std::move(mResult); }

    bool null() override { return Add(nullptr); }
    bool boolean(bool flag) override { return Add(flag); }
    bool number_integer(int64_t number) override { return Add(number); }
    bool number_unsigned(uint64_t number) override {
        return Add(std::in_range<int64_t>(number) ? Value(number) : Value(static_cast<double>(number)));
    }
    bool number_float(double number, const std::string&) override { return Add(number); }
    bool string(std::string& text) override {
        Charge(text.size());
        return Add(std::move(text));
    }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(true); }
    bool start_array(size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& text) override {
        Charge(text.size());
        Grow(mOpen.back().map);
        if (mShape && mOpen.size() == 1 && !mListKeySeen && text == mShape->listKey) {
            mListKeySeen = mStreaming = true;
        }
        mOpen.back().map.emplace_back(std::move(text), nullptr);
        return true;
    }

    // The library's own text quotes the input, which may be a secret.
    bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) override {
        throw Error("malformed JSON at byte {}", position);
    }

private:
    struct Container {
        bool isMap = false;
        Value::Map map;
        Value::List list;
    };

    bool Open(bool isMap) {
        if (mOpen.size() == kMaxDepth) throw Error("JSON nested deeper than {}", kMaxDepth);
        // Only a list directly under the key is handed on.
        if (mStreaming && mOpen.size() == 1) mStreaming = !isMap;
        mOpen.push_back({isMap});
        return true;
    }

    bool Close() {
        Container closed = std::move(mOpen.back());
        mOpen.pop_back();
        return Add(closed.isMap ? Value(std::move(closed.map)) : Value(std::move(closed.list)));
    }

    bool Add(Value value) {
        if (mStreaming && mOpen.size() == 1) mStreaming = false;
        if (mOpen.empty()) {
            mResult = std::move(value);
        } else if (mOpen.back().isMap) {
            mOpen.back().map.back().second = std::move(value);
        } else if (mStreaming && mOpen.size() == 2) {
            mShape->each(std::move(value));
        } else {
            Grow(mOpen.back().list);
            mOpen.back().list.push_back(std::move(value));
        }
        return true;
    }

    // A container grows by doubling, and holds both buffers while it moves: so each new buffer is counted in
    // full, and the old one stays counted.
    template <class Items>
    void Grow(Items& items) {
        if (!mShape || items.size() < items.capacity()) return;
        const size_t capacity = std::max<size_t>(4, items.capacity() * 2);
        Charge(capacity * sizeof(typename Items::value_type));
        items.reserve(capacity);
    }

    void Charge(size_t bytes) {
        if (!mShape) return;
        mCharged += bytes;
        if (mCharged > mShape->maxBytes)
            throw Error("it would take more than {} bytes to hold", mShape->maxBytes);
    }

    const LongDocument* mShape = nullptr;
    bool mListKeySeen = false;
    bool mStreaming = false;  // from the list's key to the end of its value, if that is a list
    size_t mCharged = 0;
    std::vector<Container> mOpen;
    Value mResult;
};

nlohmann::ordered_json ToDocument(const Value& value) {
    switch (value.GetKind()) {
        case Value::Kind::Bool:
            return value.AsBool();
        case Value::Kind::Integer:
            return value.AsInteger();
        case Value::Kind::Number:
            return value.AsNumber();
        case Value::Kind::Text:
            return value.AsText();
        case Value::Kind::List: {
            auto list = nlohmann::ordered_json::array();
            for (const Value& item : value.AsList()) list.push_back(ToDocument(item));
            return list;
        }
        case Value::Kind::Map: {
            auto map = nlohmann::ordered_json::object();
            for (const auto& [key, item] : value.AsMap()) map[key] = ToDocument(item);
            return map;
        }
        default:
            return nullptr;
    }
}

}  // namespace

Value Parse(std::string_view text) {
    Builder builder;
    nlohmann::json::sax_parse(text, &builder);
    return builder.TakeResult();
}

Value Parse(std::string_view text, const LongDocument& shape) {
    Builder builder(shape);
    nlohmann::json::sax_parse(text, &builder);
    return builder.TakeResult();
}

std::string Write(const Value& value) {
    return ToDocument(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace felt::Json
