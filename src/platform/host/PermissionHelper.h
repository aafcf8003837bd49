#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "platform/TextPairs.h"

namespace felt {

using OnPermissionDelegate = std::function<void(const std::string& permissions)>;

// The callbacks for the outcome of a request; each is optional.
class PermissionData : public Object {
public:
    OnPermissionDelegate OnPermissionsGranted;
    OnPermissionDelegate OnPermissionsDenied;
};

// Checks and requests the phone's runtime permissions by their names. A host failure is logged: the check
// then says no, and the request gets no answer. Main thread only.
class PermissionHelper : public engine::Component {
public:
    using Permissions = std::vector<std::string>;

    static PermissionHelper* Instance();

    // Null clears the callbacks.
    void Init(std::shared_ptr<PermissionData> pData);

    bool checkPermission(const Permissions& permissions);
    void requestPermission(const std::string& tip, int32_t requestCode, const Permissions& permissions);

    // The same for the values of a script's table, which may be absent.
    bool checkPermission(const std::optional<TextPairs>& perms);
    void requestPermission(const std::string& tip, int32_t requestCode,
                           const std::optional<TextPairs>& perms);

    // The host's answers.
    void onPermissionsGranted(const std::string& perms);
    void onPermissionsDenied(const std::string& perms);

    bool OnMessage(std::string_view method, const std::string& text) override;

private:
    // Billing has an object of this name too; a message reaches whichever has the method.
    static constexpr const char* mPermissionGoName = "GooglePlayHelper";

    std::shared_ptr<PermissionData> mPermissionData;
};

}  // namespace felt
