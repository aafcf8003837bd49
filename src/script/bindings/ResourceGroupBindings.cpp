/*
 * Describes resource configuration and group loading to scripts. Records for assets and groups sit
 * at the bottom, ResCfg looks them up, and GameCfgMgr holds the current ResCfg behind a static
 * Instance. Loading is done by items sharing the ISceneLoad base, and its outcome is reported by
 * event classes that scripts can also construct. BindResourceGroup runs the four helpers in that
 * order, from data to events.
 */
#include "resources/AutoLoadAsset.h"
#include "resources/GameCfgMgr.h"
#include "resources/LoadGroup.h"
#include "script/binding/Class.h"

namespace felt::script {
namespace {

void BindConfigurationRecords(ScriptState& vm) {
    // PackageName has a getter without a setter, unlike the writable fields around it. No
    // constructor is registered, so scripts obtain these records through lookups such as
    // GetResInfo.
    Class<ResInfoData>(vm, "ResInfoData")
        .Field("ABName", &ResInfoData::ABName)
        .Field("path", &ResInfoData::path)
        .ReadOnlyField("name", &ResInfoData::name)  // the configuration is indexed by it
        .Field("type", &ResInfoData::type)
        .Field("isKeep", &ResInfoData::isKeep)
        .Field("isRes", &ResInfoData::isRes)
        .Field("isCarry", &ResInfoData::isCarry)
        .Field("isUiPack", &ResInfoData::isUiPack)
        .Property("PackageName", &ResInfoData::PackageName)
        .Method("IsDirty", &ResInfoData::IsDirty);

    // Being constructible, a group can be put together in a script and given to the LoadGroup
    // constructor or to the ResMgr.LoadGroup form that takes a group instead of a name.
    Class<ResGroupCfg>(vm, "ResGroupCfg")
        .Constructors<ResGroupCfg()>()
        .Field("sceneName", &ResGroupCfg::sceneName)
        .Field("BackThemeID", &ResGroupCfg::BackThemeID)
        .Field("isCarry", &ResGroupCfg::isCarry)
        .Field("keys", &ResGroupCfg::keys)
        .Method("IsContainAssets", &ResGroupCfg::IsContainAssets);

    // Bundles several groups with the game's identifier and version values. It has no constructor
    // here, in contrast to ResGroupCfg.
    Class<GameGroupCfg>(vm, "GameGroupCfg")
        .Field("gameID", &GameGroupCfg::gameID)
        .Field("BackThemeID", &GameGroupCfg::BackThemeID)
        .Field("Version", &GameGroupCfg::Version)
        .Field("versionNum", &GameGroupCfg::versionNum)
        .Field("isCarry", &GameGroupCfg::isCarry)
        .Field("groups", &GameGroupCfg::groups);
}

void BindConfiguration(ScriptState& vm) {
    // groups and gameGroups cannot be reassigned by scripts, which keeps the containers behind the
    // lookup methods from being swapped out. The game identifiers remain writable.
    Class<ResCfg>(vm, "ResCfg")
        .Field("MainGameID", &ResCfg::MainGameID)
        .Field("BrGameID", &ResCfg::BrGameID)
        .Field("MttGameID", &ResCfg::MttGameID)
        .Field("SngGameID", &ResCfg::SngGameID)
        .ReadOnlyField("groups", &ResCfg::groups)
        .ReadOnlyField("gameGroups", &ResCfg::gameGroups)
        .Property("resources", &ResCfg::Resources)
        .Method("GetResInfo", &ResCfg::GetResInfo)
        .Method("GetGroupInfo", &ResCfg::GetGroupInfo)
        .Method("GetGroupInfoByAssetName", &ResCfg::GetGroupInfoByAssetName)
        .Method("HasGroup", &ResCfg::HasGroup)
        .Method("GetAllGroupNames", &ResCfg::GetAllGroupNames)
        .Method("GetAssetsNames", &ResCfg::GetAssetsNames)
        .Method("GetGroupAllABNames", &ResCfg::GetGroupAllABNames);

    // Both configuration fields are writable, so assigning resCfg replaces the whole configuration
    // for whoever reads it from this shared instance. GetResInfo and GetGroupInfo exist here as
    // well as on ResCfg, so a script can ask the manager without fetching the configuration first.
    Class<GameCfgMgr>(vm, "GameCfgMgr")
        .StaticProperty("Instance", &GameCfgMgr::Instance)
        .Field("localGameCfg", &GameCfgMgr::localGameCfg)
        .Field("resCfg", &GameCfgMgr::resCfg)
        .Method("Init", &GameCfgMgr::Init)
        .Method("LoadResCfg", &GameCfgMgr::LoadResCfg)
        .Method("Clean", &GameCfgMgr::Clean)
        .Method("GetResInfo", &GameCfgMgr::GetResInfo)
        .Method("GetGroupInfo", &GameCfgMgr::GetGroupInfo)
        .Method("GetResABs", &GameCfgMgr::GetResABs)
        .Method("GetGroupABs", &GameCfgMgr::GetGroupABs);
}

void BindLoadItems(ScriptState& vm) {
    // The common face of the loadable items below: a script can call Load and read loaded without
    // knowing which kind it holds. isKeepInMemory is assigned through a setter, which lets a
    // derived item react to the change or forward it.
    Class<ISceneLoad>(vm, "ISceneLoad")
        .Field("fileName", &ISceneLoad::fileName)
        .Field("loaded", &ISceneLoad::loaded)
        .Property("isKeepInMemory", &ISceneLoad::IsKeepInMemory, &ISceneLoad::SetKeepInMemory)
        .Method("Load", &ISceneLoad::Load);

    // Built by a factory function under the name New, not by a registered constructor; its last
    // two arguments may be left out and become false and nullptr.
    Class<AutoLoadAsset, ISceneLoad>(vm, "AutoLoadAsset")
        .Function("New", &AutoLoadAsset::Create, Defaults(false, nullptr));
    // Takes a shared group record, so the loader and the script that made the record refer to the
    // same object, and later edits to it are visible to both.
    Class<LoadGroup, ISceneLoad>(vm, "LoadGroup")
        .Constructors<LoadGroup(std::shared_ptr<ResGroupCfg>)>()
        .Field("startTime", &LoadGroup::startTime);
}

void BindGroupEvents(ScriptState& vm) {
    // The payload is a string, passed to the constructor. The event name is a class constant, so
    // scripts can subscribe with ResLoadGroupEvent.LoadGroupFinish and avoid repeating the
    // literal.
    Class<ResLoadGroupEvent, EventDataOf<std::string>>(vm, "ResLoadGroupEvent")
        .Constructors<ResLoadGroupEvent(std::string)>()
        .Constant("LoadGroupFinish", ResLoadGroupEvent::LoadGroupFinish);

    // Names its constant eventName, as the two events further down do; ResLoadGroupEvent uses
    // LoadGroupFinish instead.
    Class<ResGroupLoadError, EventDataOf<std::string>>(vm, "ResGroupLoadError")
        .Constructors<ResGroupLoadError(std::string)>()
        .Constant("eventName", ResGroupLoadError::eventName);

    Class<LoadGroupItemErrorInfo>(vm, "LoadGroupItemErrorInfo")
        .Field("groupName", &LoadGroupItemErrorInfo::groupName)
        .Field("itemName", &LoadGroupItemErrorInfo::itemName);

    // Takes two strings, yet exposes one value. Its base is the plain EventData, not an
    // EventDataOf, so value has to be registered here, and it is read-only for scripts.
    Class<LoadGroupItemError, EventData>(vm, "LoadGroupItemError")
        .Constructors<LoadGroupItemError(std::string, std::string)>()
        .Constant("eventName", LoadGroupItemError::eventName)
        .ReadOnlyField("value", &LoadGroupItemError::value);

    // The counts are writable and Progress has a getter alone, so a script changes the progress
    // through the counts. The spelling currentCout is the name scripts must use.
    Class<GroupProgress>(vm, "GroupProgress")
        .Constructors<GroupProgress()>()
        .Field("groupName", &GroupProgress::groupName)
        .Field("allCount", &GroupProgress::allCount)
        .Field("currentCout", &GroupProgress::currentCout)
        .Property("Progress", &GroupProgress::Progress);

    // Registers the base under a script name of its own, just before the event that derives from
    // it. The shared_ptr payload means handlers see one GroupProgress, not separate copies.
    BindEventDataOf<std::shared_ptr<GroupProgress>>(vm, "EventDataOfGroupProgress");
    // The constructor takes a string and two 32-bit integers, so a script need not create the
    // GroupProgress payload itself.
    Class<LoadGroupProgress, EventDataOf<std::shared_ptr<GroupProgress>>>(vm, "LoadGroupProgress")
        .Constructors<LoadGroupProgress(std::string, int32_t, int32_t)>()
        .Constant("eventName", LoadGroupProgress::eventName);
}

}  // namespace

void BindResourceGroup(ScriptState& vm) {
    BindConfigurationRecords(vm);
    BindConfiguration(vm);
    BindLoadItems(vm);
    BindGroupEvents(vm);
}

}  // namespace felt::script
