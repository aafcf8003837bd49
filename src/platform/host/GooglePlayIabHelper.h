#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/Value.h"
#include "engine/scene/Component.h"

namespace felt {

using OnGooglePlayIabDelegate = std::function<void(const std::string& result)>;

// What a script gives to billing; each callback is optional.
class GooglePlayIabData : public Object {
public:
    std::string base64EncodedPublicKey;
    OnGooglePlayIabDelegate OnInitFinished;
    OnGooglePlayIabDelegate OnPayProductFinished;
    OnGooglePlayIabDelegate OnQueryFinished;
    OnGooglePlayIabDelegate OnQueryHistoryFinished;
    OnGooglePlayIabDelegate OnConsumeFinished;
    OnGooglePlayIabDelegate QuerySkuDetailsResponse;
};

// In-app billing: passes requests to the host, and its answers, unread and unlogged, to the callbacks.
// A request that the host fails is logged and gets no answer. Main thread only.
class GooglePlayIabHelper : public engine::Component {
public:
    static GooglePlayIabHelper* Instance();

    // Replaces the callbacks, and asks the host to set billing up until it has once succeeded.
    void Init(std::shared_ptr<GooglePlayIabData> data);
    void InitPayment(const std::string& base64EncodedPublicKey, const std::string& googlePayGoName);

    void PayForProduct(const std::string& serviceId, const std::string& inAppSecret);
    void QueryInventoryAsyc();
    void QueryInventoryAsyc(const std::string& info);
    void QueryInventoryHistoryAsyc();
    void ConsumeAsync(const std::string& info);

    // The host's answers.
    void GooglePayInitFinish(const std::string& result);
    void PayForProductFinished(const std::string& result);
    void QueryInventoryFinished(const std::string& respJsons);
    void QueryInventoryHistoryFinished(const std::string& respJsons);
    void ConsumeFinished(const std::string& result);
    void QuerySkuDetailsResponse(const std::string& result);

    bool OnMessage(std::string_view method, const std::string& text) override;

private:
    void Answer(const std::string& logLine, OnGooglePlayIabDelegate GooglePlayIabData::*callback,
                const std::string& result);

    static constexpr const char* mGooglePayGoName = "GooglePlayHelper";
    static inline bool mIsInitGooglePay = false;

    std::shared_ptr<GooglePlayIabData> mGooglePlayIabData;
};

}  // namespace felt
