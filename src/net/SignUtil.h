#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/web/WebForm.h"

// The three ways in which a request shows the web API that it is the app's own. Any thread.
namespace felt::ComUtil {

// The time-stamp signature. Only an address that contains "?m=" is signed; a null form stays null.
std::string SignUrl(const std::string& url);
std::shared_ptr<engine::WebForm> SignForm(std::shared_ptr<engine::WebForm> form);

using QueryPairs = std::vector<std::pair<std::string, std::string>>;

// The query-value signature, the query's pairs in the order of their keys, and the address without its
// query. Throws unless the query is made of key=value pairs with distinct keys.
std::string GetSign(const std::string& url, QueryPairs& pairs, std::string& baseUrl);

// The key-value signature, made with the setting `ComUtil.paramSignKey`. Throws as GetSign does.
std::string GetHTTPsign(const std::string& url);

std::string MD5Encrypt(const std::string& text);

}  // namespace felt::ComUtil
