#include "presentation/text/UnicodeToBangla.h"

#include "base/Json.h"
#include "base/LogStream.h"
#include "engine/assets/BuiltIn.h"
#include "presentation/text/Uni2Bijoy.h"

namespace felt {

UnicodeToBangla* UnicodeToBangla::Instance() {
    static const auto sInstance = std::make_shared<UnicodeToBangla>();
    return sInstance.get();
}

ConversionMap UnicodeToBangla::GetDicFromJson(const std::string& jsonPath) {
    const auto asset = engine::BuiltIn::LoadText(jsonPath);
    if (!asset) throw Error("there is no built-in text {}", jsonPath);
    try {
        const Value members = Json::Parse(asset->Text());
        ConversionMap map;
        for (const auto& [pattern, value] : members.AsMap())
            map.Add(pattern, value.Is(Value::Kind::Text) ? std::optional(value.AsText()) : std::nullopt);
        return map;
    } catch (const Error& error) {
        throw Error("{}: {}", jsonPath, error.what());
    }
}

std::string UnicodeToBangla::UnicodeConvert(const std::string& line) const {
    std::string converted;
    Guarded([&] { converted = Uni2Bijoy::ConvertToASCII(ar, line); });
    return converted;
}

}  // namespace felt
