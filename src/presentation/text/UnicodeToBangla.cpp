/*
 * Loads the built-in map once and runs each line through the Bijoy conversion with it; an error in
 * a line ends here, while one in the map reaches the caller of `Instance`.
 */
#include "presentation/text/UnicodeToBangla.h"

#include "base/Json.h"
#include "base/LogStream.h"
#include "base/Within.h"
#include "engine/assets/BuiltIn.h"
#include "presentation/text/Uni2Bijoy.h"

namespace felt {

UnicodeToBangla* UnicodeToBangla::Instance() {
    // If the constructor throws, the static stays uninitialised and the next call tries again.
    static const auto sInstance = std::make_shared<UnicodeToBangla>();
    return sInstance.get();
}

ConversionMap UnicodeToBangla::GetDicFromJson(const std::string& jsonPath) {
    const auto asset = engine::BuiltIn::LoadText(jsonPath);
    if (!asset) throw Error("there is no built-in text {}", jsonPath);
    return Within(jsonPath, [&] {
        const Value members = Json::Parse(asset->Text());
        ConversionMap map;
        for (const auto& [pattern, value] : members.AsMap()) {
            // A member that is not text still enters the map, without a replacement.
            map.Add(pattern, value.Is(Value::Kind::Text) ? std::optional(value.AsText()) : std::nullopt);
        }
        return map;
    });
}

std::string UnicodeToBangla::UnicodeConvert(const std::string& line) const {
    std::string converted;
    // The assignment is made only on success, so a failed line never gives half-converted text.
    Guarded([&] { converted = Uni2Bijoy::ConvertToASCII(ar, line); });
    return converted;
}

}  // namespace felt
