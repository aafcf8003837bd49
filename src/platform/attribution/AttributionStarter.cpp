/*
 * Starts attribution as soon as the component is created, and turns each successful session into
 * an event that AdjustSDK picks up to fill its `adid`.
 */
#include "platform/attribution/AttributionStarter.h"

#include "base/Json.h"
#include "base/LogStream.h"
#include "engine/system/Settings.h"
#include "platform/ToScripts.h"
#include "platform/attribution/AttributionSdk.h"

namespace felt {
namespace {

AttributionSdk::Config ReadConfig() {
    // The type of `field` selects the conversion, so one lambda reads both the texts and the
    // flags.
    const auto read = [](const char* name, auto& field) {
        Json::FromValue(engine::Settings::Get("AdjustSDK", name), field);
    };
    AttributionSdk::Config config;
    read("appToken", config.appToken);
    read("environment", config.environment);
    read("logLevel", config.logLevel);
    read("sendInBackground", config.sendInBackground);
    read("eventBuffering", config.eventBuffering);
    return config;
}

}  // namespace

void AttributionStarter::OnCreate() {
    AttributionSdk::Get().Start(ReadConfig(), [](const std::string& deviceId) {
        LogStream::Message("--->>>Adjust|GetAdjustSessionSuccess==" + deviceId);
        // AdjustSDK listens for this exact name, so change both together.
        ToScripts::Raise("CSAdjustAdidReceived", deviceId);
    });
}

}  // namespace felt
