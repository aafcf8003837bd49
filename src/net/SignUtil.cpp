#include "net/SignUtil.h"

#include <algorithm>
#include <cctype>

#include "base/Digest.h"
#include "base/Error.h"
#include "base/Text.h"
#include "core/AppConst.h"
#include "core/SystemUtil.h"
#include "engine/system/Settings.h"

namespace felt::ComUtil {
namespace {

std::string SignTimeStamp(const std::string& timeStamp) {
    return MD5Encrypt(timeStamp + "###" + AppConst::wwwScretkey());
}

// As a dictionary has it: marks before digits before letters, whatever their case.
std::vector<int> DictionaryRanks(const std::string& key) {
    constexpr int kAfterEveryMark = 0x80;
    std::vector<int> ranks;
    for (const unsigned char c : Text::ToLower(key)) {
        ranks.push_back(c >= 0x80 || std::isalnum(c) ? c + kAfterEveryMark : c);
    }
    return ranks;
}

bool ComesBefore(const QueryPairs::value_type& a, const QueryPairs::value_type& b) {
    const auto order = DictionaryRanks(a.first) <=> DictionaryRanks(b.first);
    return order != 0 ? order < 0 : a.first > b.first;  // lower case first
}

// Values stay as the address spells them, escapes included.
QueryPairs OrderedPairs(const std::string& url) {
    const std::string request = url.substr(0, url.find('#'));
    const size_t mark = request.find('?');
    if (mark == std::string::npos) throw Error("an address to sign needs a query");

    QueryPairs pairs;
    for (const std::string& piece : Text::Split(request.substr(mark + 1), '&')) {
        const size_t equals = piece.find('=');
        if (equals == std::string::npos) throw Error("the query to sign has a piece without \"=\"");
        pairs.emplace_back(piece.substr(0, equals), piece.substr(equals + 1));
    }
    std::sort(pairs.begin(), pairs.end(), ComesBefore);
    const auto twice = std::adjacent_find(pairs.begin(), pairs.end(),
                                          [](const auto& a, const auto& b) { return a.first == b.first; });
    if (twice != pairs.end()) throw Error("the query to sign has the key \"{}\" twice", twice->first);
    return pairs;
}

}  // namespace

std::string SignUrl(const std::string& url) {
    if (!Text::Contains(url, "?m=")) return url;
    const std::string timeStamp = std::to_string(GetTimeStamp());
    return url + "&timestamp=" + timeStamp + "&sign=" + SignTimeStamp(timeStamp);
}

std::shared_ptr<engine::WebForm> SignForm(std::shared_ptr<engine::WebForm> form) {
    if (!form) return nullptr;
    const std::string timeStamp = std::to_string(GetTimeStamp());
    form->AddField("timestamp", timeStamp);
    form->AddField("sign", SignTimeStamp(timeStamp));
    return form;
}

std::string GetSign(const std::string& url, QueryPairs& pairs, std::string& baseUrl) {
    pairs = OrderedPairs(url);
    baseUrl = url.substr(0, url.find('?'));
    std::string values;
    for (const auto& [key, value] : pairs) values += value;
    return MD5Encrypt(values + AppConst::wwwScretkey());
}

std::string GetHTTPsign(const std::string& url) {
    std::string text;
    // A value ends at a further "=", as it does for the server.
    for (const auto& [key, value] : OrderedPairs(url)) text += key + value.substr(0, value.find('='));
    return Text::ToUpper(MD5Encrypt(text + engine::Settings::GetText("ComUtil", "paramSignKey")));
}

std::string MD5Encrypt(const std::string& text) {
    return MD5Utils::Encrypt(text);
}

}  // namespace felt::ComUtil
