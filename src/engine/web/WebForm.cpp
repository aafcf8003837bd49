/*
 * Collects form fields and encodes them as a body with its matching content type. Encode picks the
 * layout from the fields: one file among them turns the whole form into parts, otherwise it
 * becomes a query string. An empty form gives an empty body.
 */
#include "engine/web/WebForm.h"

#include <fmt/core.h>

#include <algorithm>
#include <random>

#include "base/Text.h"
#include "engine/web/Url.h"

namespace felt::engine {
namespace {

// No text may end its own quotes or its header line.
std::string HeaderSafe(const std::string& text) {
    return Text::ReplaceAll(Text::ReplaceAll(Text::ReplaceAll(text, "\"", "%22"), "\r", "%0D"), "\n", "%0A");
}

std::string RandomBoundary() {
    std::random_device random;
    // Holds 128 random bits. The values are not searched for the boundary; its randomness is what
    // keeps the two apart.
    return fmt::format("felt{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

}  // namespace

void WebForm::AddField(std::string name, std::string value) {
    mFields.push_back({std::move(name), std::move(value)});
}

void WebForm::AddBinaryData(std::string name, std::string bytes, std::string fileName, std::string mimeType) {
    // Has to come before `name` is moved. A file name is set in either case, and that marks the
    // field as a file.
    if (fileName.empty()) fileName = name + ".dat";
    if (mimeType.empty()) mimeType = "application/octet-stream";
    mFields.push_back({std::move(name), std::move(bytes), std::move(fileName), std::move(mimeType)});
}

WebForm::Encoded WebForm::Encode() const {
    const auto isFile = [](const Field& field) { return field.fileName.has_value(); };
    return std::any_of(mFields.begin(), mFields.end(), isFile) ? EncodeAsParts() : EncodeAsQuery();
}

WebForm::Encoded WebForm::EncodeAsQuery() const {
    std::string body;
    for (const Field& field : mFields) {
        // After one field the body holds at least "=", even for an empty name and value, so this
        // test finds the first. "a b" with "1&2" gives "a%20b=1%262".
        if (!body.empty()) body += '&';
        body += Url::Escape(field.name) + "=" + Url::Escape(field.value);
    }
    return {kUrlEncoded, std::move(body)};
}

WebForm::Encoded WebForm::EncodeAsParts() const {
    const std::string boundary = RandomBoundary();
    std::string body;
    for (const Field& field : mFields) {
        body += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"", boundary,
                            HeaderSafe(field.name));
        if (field.fileName) {
            body += fmt::format("; filename=\"{}\"\r\nContent-Type: {}", HeaderSafe(*field.fileName),
                                HeaderSafe(field.mimeType));
        }
        // The blank line ends the part's headers; the value follows as raw bytes.
        body.append("\r\n\r\n").append(field.value).append("\r\n");
    }
    body += "--" + boundary + "--\r\n";
    return {"multipart/form-data; boundary=" + boundary, std::move(body)};
}

}  // namespace felt::engine
