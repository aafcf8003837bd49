/*
 * Each accessor returns a reference to a table that Named reads from the settings once and then
 * keeps.
 */
#include "platform/WXConstant.h"

#include "base/Json.h"
#include "engine/system/Settings.h"

namespace felt::WXConstant {
namespace {

constexpr int32_t kChannels[] = {8002, 8003, 8004};

Table Read(std::string_view name) {
    const Value& setting = engine::Settings::Get("WXConstant", name);
    Table table;
    for (const int32_t channel : kChannels) Json::FromValue(setting[std::to_string(channel)], table[channel]);
    return table;
}

Table& Named(const std::string& name) {
    static std::map<std::string, Table> sTables;
    // A table the scripts have replaced is not read again, as its name is present. References
    // handed out stay valid, since std::map does not move its entries.
    if (!sTables.contains(name)) sTables[name] = Read(name);
    return sTables[name];
}

}  // namespace

Table& WXAPPIDS() {
    return Named("WXAPPIDS");
}

Table& TransferWXAPPIDS() {
    return Named("TransferWXAPPIDS");
}

Table& XLAppID() {
    return Named("XLAppID");
}

Table& UMengAppID() {
    return Named("UMengAppID");
}

Table& UMengPushSecret() {
    return Named("UMengPushSecret");
}

}  // namespace felt::WXConstant
