#include "server/Message.h"

#include "base/Text.h"
#include "engine/web/Url.h"

namespace felt::server {

Fields ParseQuery(std::string_view query) {
    const auto decode = [](std::string_view text) {
        return engine::Url::Unescape(Text::ReplaceAll(text, "+", " "));
    };
    Fields fields;
    for (const std::string& pair : Text::Split(query, '&')) {
        if (pair.empty()) continue;
        const size_t equals = pair.find('=');
        fields.push_back({decode(pair.substr(0, equals)),
                          equals == std::string::npos ? std::string() : decode(pair.substr(equals + 1))});
    }
    return fields;
}

std::optional<std::string> Request::Find(std::string_view name) const {
    for (const Fields* fields : {&form, &query}) {
        for (auto field = fields->rbegin(); field != fields->rend(); ++field) {
            if (field->name == name) return field->value;
        }
    }
    return std::nullopt;
}

std::string Request::Header(const std::string& lowerCaseName) const {
    const auto found = headers.find(lowerCaseName);
    return found == headers.end() ? std::string() : found->second;
}

}  // namespace felt::server
