/*
 * Builds the host activity that the desktop offers in place of a phone's. Each Add function here
 * makes one service object, fills in its methods and puts a getter for it on the activity, which
 * InstallActivity then makes current. Quick questions are answered by the return value; sharing,
 * photo picking and permission requests return nothing and send their result later as a message to
 * a named object.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "app/desktop/HostServices.h"
#include "app/desktop/Services.h"
#include "app/desktop/Simulation.h"
#include "base/Files.h"
#include "base/Regex.h"
#include "base/Text.h"
#include "engine/graphics/Texture.h"
#include "engine/system/Application.h"
#include "resources/LocalGameCfgData.h"

namespace felt::desktop {
namespace {

using engine::HostObject;
using Arguments = Value::List;

// The region of the user's locale, such as "GB" for "en_GB.UTF-8"; none when it names no region.
Value CountryCode() {
    static const Regex kRegion("^[a-z]+_([A-Z]{2})");
    // The first variable that is set and not empty decides, even when it names no region: with
    // LC_ALL=C and LANG=en_GB.UTF-8 the answer is none.
    for (const char* variable : {"LC_ALL", "LC_ADDRESS", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (!locale || !*locale) continue;
        const auto region = kRegion.Find(Text::ValidUtf8(locale), 1);
        return region ? Value(*region) : Value();
    }
    return {};
}

// The second number in statm counts resident pages: 2560 pages of 4096 bytes give 10.
double ResidentMegabytes() {
    const std::vector<std::string> pageCounts = Text::Split(Files::Read("/proc/self/statm"), ' ');
    const double pages = Text::ParseNumber(pageCounts.at(1)).value();
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

void AddUtilities(HostObject& activity) {
    const auto utilities = std::make_shared<HostObject>();
    for (const char* check :
         {"IsGoogleServicesAvailable", "IsGoogleServicesAvailableWithDialog", "IsUserResolvableError"}) {
        // The captured pointer outlives the loop because it points to a string literal.
        utilities->Define(check, [check](const Arguments&) {
            Note("host", fmt::format("{} answers 0", check));
            return 0;
        });
    }
    DefineAction(*utilities, "CopyTextToClipboard",
                 [](const Arguments& args) { engine::Application::CopyToClipboard(args.at(0).AsText()); });
    utilities->Define("GetCountryCode_Android", [](const Arguments&) { return CountryCode(); });
    utilities->Define("GetResidentMegabytes", [](const Arguments&) { return ResidentMegabytes(); });
    DefineConstant(*utilities, "getMac", "02:00:00:00:00:00");
    DefineConstant(activity, "GetSDKUtilsInstance", utilities);
}

void AddApps(HostObject& activity) {
    const auto packages = std::make_shared<HostObject>();
    DefineConstant(*packages, "getInstalledPackages", Value::List{Value::Map{{"packageName", "felt"}}});
    DefineConstant(activity, "getPackageManager", packages);

    DefineAction(activity, "startActivity",
                 [](const Arguments& args) { engine::Application::OpenUrl(args.at(0)["data"].AsText()); });
    // Sharing succeeds when the file exists. The caller's number comes back after a dollar sign,
    // so that the answer can be matched to its request: 7 gives "success$7".
    DefineAction(activity, "SendSharePhoto", [](const Arguments& args) {
        const std::string& path = args.at(1).AsText();
        Note("host", "sharing the photo " + path);
        SendLater(LocalGameCfgData::kCoreObjectName, "SendShareResult",
                  fmt::format("{}${}", Files::IsFile(path) ? "success" : "failure", args.at(4).AsInteger()));
    });
}

// A wash from green to gold; a cropped photo is square.
std::string MakePhoto(bool cropped) {
    constexpr int kHeight = 128;
    // 128 * 3 / 2 makes an uncropped photo 192 wide.
    const int width = cropped ? kHeight : kHeight * 3 / 2;
    std::vector<engine::Pixel> pixels;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < width; ++x) {
            // Grows along the diagonal from 0 to 318 / 320 in a photo of 192 by 128, so red and
            // green stay below 1.
            const float along = static_cast<float>(x + y) / static_cast<float>(width + kHeight);
            pixels.push_back(engine::Pixel::From({along, 0.4f + 0.4f * along, 0.25f, 1}));
        }
    }
    return engine::Texture(width, kHeight, std::move(pixels)).EncodePng();
}

void AddPhotoPicker(HostObject& activity) {
    const auto picker = std::make_shared<HostObject>();
    // The file is written before the message goes out, so the receiver finds it there. The message
    // holds only the name, to be joined to the persistent data path, and each pick replaces the
    // one before.
    DefineAction(*picker, "OpenPhoto", [](const Arguments& args) {
        constexpr const char* kFileName = "picked-photo.png";
        Note("photo picker", "picking a made-up photo");
        Files::Replace(Files::PathInside(engine::Application::PersistentDataPath(), kFileName),
                       MakePhoto(args.at(1).AsBool()));
        SendLater(args.at(0).AsText(), "GalleryImageReceiver", kFileName);
    });
    DefineConstant(activity, "GetPhotoPickerInstance", picker);
}

// Nothing is granted until it has been requested, and every request is granted.
void AddPermissions(HostObject& activity) {
    // Shared by the three methods below and kept alive by them after this function returns.
    struct State {
        std::string listener;
        std::set<std::string> granted;
    };
    const auto state = std::make_shared<State>();
    const auto permissions = std::make_shared<HostObject>();

    DefineAction(*permissions, "SetGameObjectName",
                 [state](const Arguments& args) { state->listener = args.at(0).AsText(); });
    // One missing permission makes the answer 0; an empty list gives 1.
    permissions->Define("checkPermission", [state](const Arguments& args) {
        const auto isGranted = [&](const Value& name) { return state->granted.contains(name.AsText()); };
        return std::ranges::all_of(args.at(0).AsList(), isGranted) ? 1 : 0;
    });
    // Grants are recorded before the listener hears of them, and also when there is no listener.
    // The names go out joined, as "A,B".
    DefineAction(*permissions, "requestPermission", [state](const Arguments& args) {
        std::string names;
        for (const Value& name : args.at(2).AsList()) {
            state->granted.insert(name.AsText());
            names += (names.empty() ? "" : ",") + name.AsText();
        }
        Note("permissions", "granting " + names);
        if (!state->listener.empty()) SendLater(state->listener, "onPermissionsGranted", names);
    });
    DefineConstant(activity, "GetPermissionInstance", permissions);
}

void AddWifi(HostObject& activity) {
    const auto wifi = std::make_shared<HostObject>();
    // The argument is the number of levels, so 5 gives 4, the highest, when online.
    wifi->Define("GetWIFISignalStrength", [](const Arguments& args) {
        Note("wifi", IsOnline() ? "full strength" : kNoNetwork);
        return IsOnline() ? args.at(0).AsInteger() - 1 : 0;
    });
    DefineConstant(activity, "GetWifiSignalInstance", wifi);
}

}  // namespace

void InstallActivity() {
    const auto activity = std::make_shared<HostObject>();
    for (const auto add :
         {AddUtilities, AddApps, AddPhotoPicker, AddPermissions, AddWifi, AddSocialPlugin, AddBilling}) {
        add(*activity);
    }
    // Comes last, so that no caller meets an activity with services missing.
    engine::Host::SetCurrentActivity(activity);
}

}  // namespace felt::desktop
