/*
 * Registers assets, time, stored preferences, application settings and device facts with the
 * script state. Assets are classes with a common base, while the other parts are tables of
 * functions and static properties that need no object. BindSystem calls the five parts in turn,
 * and none of them uses a type that another one registers.
 */
#include "engine/assets/BuiltIn.h"
#include "engine/frame/Time.h"
#include "engine/system/Application.h"
#include "engine/system/Device.h"
#include "engine/system/Prefs.h"
#include "script/binding/Class.h"

namespace felt::script {
namespace {

using namespace engine;

void BindAssets(ScriptState& vm) {
    Enum<AssetType>(vm, "AssetType",
                    {{"Any", AssetType::Any},
                     {"Text", AssetType::Text},
                     {"Texture", AssetType::Texture},
                     {"AudioClip", AssetType::AudioClip},
                     {"Prefab", AssetType::Prefab}});

    // Asset comes before TextAsset, which names it as its base and so need not repeat `name` and
    // `type`. `type` has no setter.
    Class<Asset>(vm, "Asset").Field("name", &Asset::name).Property("type", &Asset::Type);
    Class<TextAsset, Asset>(vm, "TextAsset")
        .Field("bytes", &TextAsset::bytes)
        .Property("text", &TextAsset::Text);
    // With this default, a script that leaves out the type asks for AssetType::Any.
    Table(vm, "BuiltIn").Function("Load", &BuiltIn::Load, Defaults(AssetType::Any));
}

void BindTime(ScriptState& vm) {
    // `scale` is the one entry with a setter. `fixedDelta` is handed over as a value at
    // registration, while the others are bound to functions that supply the current value.
    Table(vm, "Time")
        .StaticProperty("now", &Time::Now)
        .StaticProperty("delta", &Time::Delta)
        .StaticProperty("unscaledNow", &Time::UnscaledNow)
        .StaticProperty("unscaledDelta", &Time::UnscaledDelta)
        .StaticProperty("realtime", &Time::Realtime)
        .StaticProperty("frameCount", &Time::FrameCount)
        .StaticProperty("scale", &Time::Scale, &Time::SetScale)
        .Constant("fixedDelta", Time::kFixedDelta);
}

void BindPrefs(ScriptState& vm) {
    // A script may leave out the last argument of GetInt and GetFloat, which then becomes 0.
    // GetString is bound without a default, so its arguments must be given in full.
    Table(vm, "Prefs")
        .Function("HasKey", &Prefs::HasKey)
        .Function("DeleteKey", &Prefs::DeleteKey)
        .Function("GetInt", &Prefs::GetInt, Defaults(0))
        .Function("GetFloat", &Prefs::GetFloat, Defaults(0))
        .Function("GetString", &Prefs::GetString)
        .Function("SetInt", &Prefs::SetInt)
        .Function("SetFloat", &Prefs::SetFloat)
        .Function("SetString", &Prefs::SetString)
        .Function("Save", &Prefs::Save);
}

void BindApplication(ScriptState& vm) {
    // Scripts can change the frame rate and the screen setting; the version, the two paths and
    // `isHeadless` have no setter.
    Table(vm, "Application")
        .StaticProperty("version", &Application::Version)
        .StaticProperty("persistentDataPath", &Application::PersistentDataPath)
        .StaticProperty("packagedDataPath", &Application::PackagedDataPath)
        .StaticProperty("isHeadless", &Application::IsHeadless)
        .StaticProperty("targetFrameRate", &Application::TargetFrameRate, &Application::SetTargetFrameRate)
        .StaticProperty("keepScreenAwake", &Application::KeepsScreenAwake, &Application::SetKeepScreenAwake)
        .Function("OpenUrl", &Application::OpenUrl)
        .Function("Quit", &Application::Quit);
}

void BindDevice(ScriptState& vm) {
    using Device::Reachability;
    // A script compares reachability with these names, so a value added to the enum needs a pair
    // here.
    Enum<Reachability>(vm, "Device.Reachability",
                       {{"NotReachable", Reachability::NotReachable},
                        {"CarrierNetwork", Reachability::CarrierNetwork},
                        {"LocalNetwork", Reachability::LocalNetwork}});

    // No entry has a setter, so scripts can read these facts but not replace them.
    Table(vm, "Device")
        .StaticProperty("reachability", &Device::NetworkReachability)
        .StaticProperty("uniqueIdentifier", &Device::UniqueIdentifier)
        .StaticProperty("operatingSystem", &Device::OperatingSystem)
        .StaticProperty("model", &Device::Model)
        .StaticProperty("language", &Device::Language);
}

}  // namespace

void BindSystem(ScriptState& vm) {
    BindAssets(vm);
    BindTime(vm);
    BindPrefs(vm);
    BindApplication(vm);
    BindDevice(vm);
}

}  // namespace felt::script
