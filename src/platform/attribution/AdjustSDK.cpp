/*
 * Passes events, purchases and the push token on to the attribution SDK. The token and the
 * device's id arrive as window manager events, which are heard from the first frame until Clear;
 * the id is only stored and logged, while the token goes straight to the SDK.
 */
#include "platform/attribution/AdjustSDK.h"

#include "base/LogStream.h"
#include "platform/attribution/AttributionSdk.h"
#include "presentation/UIMgr.h"

namespace felt {
namespace {

constexpr const char* kTokenEvent = "CSFirebaseTokenReceived";
constexpr const char* kAdidEvent = "CSAdjustAdidReceived";

// Null for a null event, another event type or a payload that is not text. The pointer leads into
// the event, so use it only while the event lives.
const std::string* PayloadText(const std::shared_ptr<EventData>& event) {
    const auto* carrier = dynamic_cast<const EventDataLua*>(event.get());
    return carrier && carrier->value.Is(Value::Kind::Text) ? &carrier->value.AsText() : nullptr;
}

}  // namespace

void AdjustSDK::OnFirstFrame() {
    SetInstance();
    SDKInit();
}

void AdjustSDK::SDKInit() {
    LogStream::Message("Start Init SDK");
    if (UIMgr* bus = UIMgr::Instance()) {
        bus->AttachListener(kTokenEvent, Bind(this, &AdjustSDK::PushToken));
        bus->AttachListener(kAdidEvent, Bind(this, &AdjustSDK::GetAdid));
    }
}

void AdjustSDK::Clear() {
    if (UIMgr* bus = UIMgr::Instance()) {
        // Must name the same object and method as in SDKInit, since the listener is identified by
        // them.
        bus->DetachListener(kTokenEvent, Bind(this, &AdjustSDK::PushToken));
        bus->DetachListener(kAdidEvent, Bind(this, &AdjustSDK::GetAdid));
    }
}

void AdjustSDK::PushToken(const std::shared_ptr<EventData>& event) {
    if (const std::string* token = PayloadText(event)) AttributionSdk::Get().SetPushToken(*token);
}

void AdjustSDK::GetAdid(const std::shared_ptr<EventData>& event) {
    if (const std::string* id = PayloadText(event)) {
        adid = *id;
        LogStream::Message("AdjustSDK.adid==" + adid);
    }
}

void AdjustSDK::AddEvent(const std::string& str) {
    // No revenue marks a plain event; AddBuyEvent fills it in.
    AttributionSdk::Get().TrackEvent(str, std::nullopt);
}

void AdjustSDK::AddBuyEvent(const std::string& key, double value, const std::string& currencyType,
                            const std::string& transactionId) {
    AttributionSdk::Get().TrackEvent(key, AttributionSdk::Revenue{value, currencyType, transactionId});
}

}  // namespace felt
