#include "platform/host/PermissionHelper.h"

#include "platform/FirstUse.h"
#include "platform/ToScripts.h"
#include "platform/host/Activity.h"

namespace felt {
namespace {

constexpr int32_t kGranted = 1;

// None when the host has no permission object or fails.
Value CallHost(const std::string& method, const Value::List& arguments) {
    return Activity::OrElse(Value(), [&] {
        const auto service = Activity::FindService("GetPermissionInstance");
        return service ? service->Call(method, arguments) : Value();
    });
}

Value HostArray(const PermissionHelper::Permissions& permissions) {
    return Value::List(permissions.begin(), permissions.end());
}

PermissionHelper::Permissions ValuesOf(const TextPairs& table) {
    LogTableEntries(table);
    PermissionHelper::Permissions values;
    for (const auto& [key, value] : table) values.push_back(value);
    return values;
}

}  // namespace

PermissionHelper* PermissionHelper::Instance() {
    return ComponentOnFirstUse<PermissionHelper>(mPermissionGoName);
}

void PermissionHelper::Init(std::shared_ptr<PermissionData> pData) {
    mPermissionData = std::move(pData);
    CallHost("SetGameObjectName", {mPermissionGoName});
}

bool PermissionHelper::checkPermission(const Permissions& permissions) {
    return CallHost("checkPermission", {HostArray(permissions)}) == Value(kGranted);
}

void PermissionHelper::requestPermission(const std::string& tip, int32_t requestCode,
                                         const Permissions& permissions) {
    CallHost("requestPermission", {tip, requestCode, HostArray(permissions)});
}

bool PermissionHelper::checkPermission(const std::optional<TextPairs>& perms) {
    return perms && checkPermission(ValuesOf(*perms));
}

void PermissionHelper::requestPermission(const std::string& tip, int32_t requestCode,
                                         const std::optional<TextPairs>& perms) {
    if (perms) requestPermission(tip, requestCode, ValuesOf(*perms));
}

void PermissionHelper::onPermissionsGranted(const std::string& perms) {
    if (mPermissionData) ToScripts::Answer(mPermissionData->OnPermissionsGranted, perms);
}

void PermissionHelper::onPermissionsDenied(const std::string& perms) {
    if (mPermissionData) ToScripts::Answer(mPermissionData->OnPermissionsDenied, perms);
}

bool PermissionHelper::OnMessage(std::string_view method, const std::string& text) {
    using Self = PermissionHelper;
    return Activity::Route<Self>(this, method, text,
                                 {{"onPermissionsGranted", &Self::onPermissionsGranted},
                                  {"onPermissionsDenied", &Self::onPermissionsDenied}});
}

}  // namespace felt
