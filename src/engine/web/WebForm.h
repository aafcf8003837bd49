#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"

namespace felt::engine {

// The fields of a POST, in the order in which they were added; a name may come twice. The form is
// URL-encoded until it holds a file, and multipart from then on.
class WebForm : public Object {
public:
    struct Field {
        std::string name;
        std::string value;
        std::optional<std::string> fileName;  // only for a file
        std::string mimeType;
    };

    struct Encoded {
        std::string contentType;
        std::string body;
    };

    static constexpr const char* kUrlEncoded = "application/x-www-form-urlencoded";

    void AddField(std::string name, std::string value);

    // Without a file name the file is called `name` + ".dat"; without a type it is plain bytes.
    void AddBinaryData(std::string name, std::string bytes, std::string fileName = {},
                       std::string mimeType = {});

    const std::vector<Field>& Fields() const { return mFields; }

    Encoded Encode() const;

private:
    Encoded EncodeAsQuery() const;
    Encoded EncodeAsParts() const;

    std::vector<Field> mFields;
};

}  // namespace felt::engine
