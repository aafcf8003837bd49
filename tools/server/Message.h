#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace felt::server {

// A pair of a query or a field of a form, decoded.
struct Field {
    std::string name;
    std::string value;
    std::string fileName;  // only for a file
};

using Fields = std::vector<Field>;

Fields ParseQuery(std::string_view query);

struct Request {
    std::string method;
    std::string target;                          // the path and the query, as they were sent
    std::string path;                            // decoded
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;                            // empty for a multipart form
    Fields query;
    Fields form;
    int clientPort = 0;

    // The last field of that name in the form, or else in the query.
    std::optional<std::string> Find(std::string_view name) const;
    std::string Param(std::string_view name) const { return Find(name).value_or(""); }

    // Empty when there is no such header.
    std::string Header(const std::string& lowerCaseName) const;
};

struct Response {
    enum class Delivery {
        Whole,
        CutShort,  // half of the body, and then the connection closes
        Stalled,   // half of the body, and the rest once the server is released
        Silent,    // nothing until the server is released
    };

    std::string body;
    int status = 200;
    std::string contentType = "text/plain; charset=utf-8";
    std::map<std::string, std::string> headers;
    Delivery delivery = Delivery::Whole;
};

}  // namespace felt::server
