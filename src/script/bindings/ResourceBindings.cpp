/*
 * Lets scripts load and release resources through two managers, ABMgr for bundles and ResMgr for
 * assets, each reached by a static property and each an EventDispatcherNode. Ordinary methods are
 * bound directly. Methods that return a Routine go through Started, which launches the routine on
 * its manager instead of handing scripts one that has not begun.
 */
#include "engine/audio/AudioClip.h"
#include "resources/ABMgr.h"
#include "resources/ResMgr.h"
#include "script/binding/Class.h"

namespace felt::script {

using namespace engine;

namespace {

// A manager's routine runs on that manager from the call on. The script gets it, to wait for or to stop.
template <class Manager, class... Args>
auto Started(Routine (Manager::*routine)(Args...)) {
    // The member pointer is captured by value because the closure outlives this call. Args is
    // deduced from the routine's signature, so the bound function has the same parameters and
    // default arguments line up with them. By-value arguments are moved into the routine, as the
    // closure needs them no more.
    return [routine](Manager& self, Args... args) {
        return self.StartRoutine((self.*routine)(std::move(args)...));
    };
}

void BindBundles(ScriptState& vm) {
    // No Unload: the bundles that scripts get belong to ABMgr.
    Class<Bundle>(vm, "Bundle")
        .Field("name", &Bundle::name)
        .Method("AssetNames", &Bundle::AssetNames)
        .Method("LoadAsset", &Bundle::LoadAsset, Defaults(AssetType::Any))
        .Method("LoadAllAssets", &Bundle::LoadAllAssets, Defaults(AssetType::Any));

    // The name and the bundle are read-only, so a script cannot make the record point at another
    // bundle; keepInMemory stays writable.
    Class<PackInfo>(vm, "PackInfo")
        .ReadOnlyField("abName", &PackInfo::abName)
        .ReadOnlyField("ab", &PackInfo::ab)
        .Field("keepInMemory", &PackInfo::keepInMemory);

    // Omitted trailing flags are false: LoadAB fills in up to two, UnLoadAB one.
    Class<ABMgr, EventDispatcherNode>(vm, "ABMgr")
        .StaticProperty("Instance", &ABMgr::Instance)
        .Method("LoadAB", &ABMgr::LoadAB, Defaults(false, false))
        .Method("GetAB", &ABMgr::GetAB)
        .Method("UnLoadAll", &ABMgr::UnLoadAll)
        .Method("UnLoadAB", &ABMgr::UnLoadAB, Defaults(false))
        .Method("Test", Started(&ABMgr::Test));
}

void BindAssetCache(ScriptState& vm) {
    using Text = const std::string&;
    using AssetCallback = ResMgr::AssetCallback;
    using Callback = ResMgr::Callback;
    // Fills type and callback together, in that order. Both users of this list end in those two
    // parameters, so a new user must do so as well.
    const Value::List anyType = Defaults(AssetType::Any, nullptr);
    // LoadAsset has two script forms. A name with a callback matches the first; a name alone fits
    // the second, where the defaults turn LoadAsset(name) into LoadAsset(name, AssetType::Any,
    // nullptr). The property name Intstance is what scripts must write, matching the C++ member.
    // ResIsUiPack, WriteAllBytes and CreateDirectoryFor are called on the class, without a
    // manager.
    Class<ResMgr, EventDispatcherNode>(vm, "ResMgr")
        .StaticProperty("Intstance", &ResMgr::Intstance)
        .Method("Init", &ResMgr::Init)
        .Method("GetAsset", &ResMgr::GetAsset)
        .Method("LoadAsset", [](ResMgr& self, Text name, AssetCallback done) { self.LoadAsset(name, done); })
        .Method(
            "LoadAsset",
            [](ResMgr& self, Text name, AssetType type, AssetCallback done) {
                // Here the type reaches the manager explicitly, whereas the shorter form leaves
                // the choice to the C++ overload without one.
                self.LoadAsset(name, type, done);
            },
            anyType)
        .Method("GetAssetAsync", &ResMgr::GetAssetAsync)
        .Method("LoadAll", &ResMgr::LoadAll)
        .Method("LoadGroup", Pick<Text, Callback>(&ResMgr::LoadGroup))
        .Method("LoadGroup", Pick<const std::shared_ptr<ResGroupCfg>&, Text, Callback>(&ResMgr::LoadGroup))
        .Method("PushRes", &ResMgr::PushRes)
        .Method("UnLoadAll", &ResMgr::UnLoadAll, Defaults(false))
        .Method("UnLoadAsset", &ResMgr::UnLoadAsset, Defaults(false))
        .Method("GC", Started(&ResMgr::GC))
        .Method("CleanAllGC", &ResMgr::CleanAllGC)
        .Method("TryAddUiRes", &ResMgr::TryAddUiRes)
        .Method("TryUnLoadUiRes", &ResMgr::TryUnLoadUiRes)
        .Method("GetABRefCount", &ResMgr::GetABRefCount)
        .Method("LogAll", &ResMgr::LogAll)
        .Method("LoadAssetAsync", Started(&ResMgr::LoadAssetAsync), anyType)
        .Method("PrLoadAudioClip", Started(&ResMgr::PrLoadAudioClip))
        .Method("DownloadFile", &ResMgr::DownloadFile)
        .Function("ResIsUiPack", &ResMgr::ResIsUiPack)
        .Function("WriteAllBytes", &ResMgr::WriteAllBytes)
        .Function("CreateDirectoryFor", &ResMgr::CreateDirectoryFor);
}

}  // namespace

void BindResource(ScriptState& vm) {
    BindBundles(vm);
    BindAssetCache(vm);
}

}  // namespace felt::script
