#include "platform/host/GooglePlayIabHelper.h"

#include <fmt/core.h>

#include "base/Text.h"
#include "platform/FirstUse.h"
#include "platform/ToScripts.h"
#include "platform/host/Activity.h"

namespace felt {
namespace {

void CallBilling(const std::string& method, const Value::List& arguments = {}) {
    Guarded([&] { Activity::Service("GetGooglePlayInstance")->Call(method, arguments); });
}

}  // namespace

GooglePlayIabHelper* GooglePlayIabHelper::Instance() {
    return ComponentOnFirstUse<GooglePlayIabHelper>(mGooglePayGoName);
}

void GooglePlayIabHelper::Init(std::shared_ptr<GooglePlayIabData> data) {
    if (!data) {
        LogStream::Error("GooglePlayIabHelper|Init()|googlePlayIabData = null");
        return;
    }
    mGooglePlayIabData = std::move(data);
    if (!mIsInitGooglePay) InitPayment(mGooglePlayIabData->base64EncodedPublicKey, mGooglePayGoName);
}

void GooglePlayIabHelper::InitPayment(const std::string& base64EncodedPublicKey,
                                      const std::string& googlePayGoName) {
    Guarded([&] {
        const Value answer = Activity::Call("InitGooglePlayIab", {base64EncodedPublicKey, googlePayGoName});
        if (const auto object = answer.AsObject<engine::HostObject>()) {
            LogStream::Message("payInstance: " + object->ToString());
        }
    });
}

void GooglePlayIabHelper::PayForProduct(const std::string& serviceId, const std::string& inAppSecret) {
    Guarded([&] { Activity::Call("PayForProduct", {serviceId, inAppSecret}); });
}

void GooglePlayIabHelper::QueryInventoryAsyc() {
    CallBilling("QueryInventoryAsyc");
}

void GooglePlayIabHelper::QueryInventoryAsyc(const std::string& info) {
    CallBilling("QueryInventoryAsyc", {info});
}

void GooglePlayIabHelper::QueryInventoryHistoryAsyc() {
    CallBilling("QueryPurchaseHistoryAsync");
}

void GooglePlayIabHelper::ConsumeAsync(const std::string& info) {
    CallBilling("ConsumeAsync", {info});
}

void GooglePlayIabHelper::GooglePayInitFinish(const std::string& result) {
    const bool succeeded = result == "success";
    if (succeeded) mIsInitGooglePay = true;
    // Alone among the answers, this one is a status and tells of no purchase.
    Answer(fmt::format("GooglePayInitFinish:{}:{}", result, Text::FromBool(succeeded)),
           &GooglePlayIabData::OnInitFinished, result);
}

void GooglePlayIabHelper::PayForProductFinished(const std::string& result) {
    Answer("PayForProductFinished", &GooglePlayIabData::OnPayProductFinished, result);
}

void GooglePlayIabHelper::QueryInventoryFinished(const std::string& respJsons) {
    Answer("QueryInventoryFinished", &GooglePlayIabData::OnQueryFinished, respJsons);
}

void GooglePlayIabHelper::QueryInventoryHistoryFinished(const std::string& respJsons) {
    Answer("QueryInventoryHistoryFinished", &GooglePlayIabData::OnQueryHistoryFinished, respJsons);
}

void GooglePlayIabHelper::ConsumeFinished(const std::string& result) {
    Answer("ConsumeFinished", &GooglePlayIabData::OnConsumeFinished, result);
}

void GooglePlayIabHelper::QuerySkuDetailsResponse(const std::string& result) {
    Answer("QuerySkuDetailsResponse", &GooglePlayIabData::QuerySkuDetailsResponse, result);
}

bool GooglePlayIabHelper::OnMessage(std::string_view method, const std::string& text) {
    using Self = GooglePlayIabHelper;
    return Activity::Route<Self>(this, method, text,
                                 {{"GooglePayInitFinish", &Self::GooglePayInitFinish},
                                  {"PayForProductFinished", &Self::PayForProductFinished},
                                  {"QueryInventoryFinished", &Self::QueryInventoryFinished},
                                  {"QueryInventoryHistoryFinished", &Self::QueryInventoryHistoryFinished},
                                  {"ConsumeFinished", &Self::ConsumeFinished},
                                  {"QuerySkuDetailsResponse", &Self::QuerySkuDetailsResponse}});
}

void GooglePlayIabHelper::Answer(const std::string& logLine,
                                 OnGooglePlayIabDelegate GooglePlayIabData::*callback,
                                 const std::string& result) {
    LogStream::Message(logLine);
    if (mGooglePlayIabData) ToScripts::Answer(*mGooglePlayIabData.*callback, result);
}

}  // namespace felt
