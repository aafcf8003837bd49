/*
 * Opens the update system to scripts: download types, file and version records, the version reply,
 * the two update managers, the loading screen and the APK download task. BindUpdate runs one
 * helper per group, and each helper writes its names into the same script state. Scripts reach the
 * managers through their Instance property, while plain records such as VerInfo can also be built
 * by a script. The strings are the names scripts use, so changing one breaks its callers even when
 * the C++ side still compiles.
 */
#include "resources/LocalGameCfgData.h"
#include "resources/ResCfg.h"
#include "script/binding/Class.h"
#include "update/childgames/ChildGameUpdateCfgMgr.h"
#include "update/scenes/StartBundles.h"
#include "update/screens/LoadingUI.h"
#include "update/tasks/DownAPKTask.h"
#include "update/version/HotUpdateRessMgr.h"

namespace felt::script {
namespace {

// Plain tables, because a server or a script may use a type that has no name here.
Table BindDownloadTypes(ScriptState& vm, const char* name) {
    using enum UpdateGameType;
    // The bare names come from the using enum above, which holds for this function only. The table
    // is returned so that a caller can chain further constants onto it.
    return Table(vm, name)
        .Constant("None", None)
        .Constant("First", First)
        .Constant("Optional", Optional)
        .Constant("Silent", Silent)
        .Constant("Increment", Increment)
        .Constant("WholePackage", WholePackage);
}

// Binds the type names that scripts compare against. Open sets of values become plain tables,
// while WhitelistType becomes a real Enum.
void BindTypes(ScriptState& vm) {
    // Gets just the six shared constants. HotUpdateType.Silent and UpdateGameType.Silent are
    // therefore the same C++ value, and a script may compare one with the other.
    BindDownloadTypes(vm, "HotUpdateType");
    // Starts from the same six constants and adds three that HotUpdateType does not have: Error,
    // LoadError and UpdateEnd.
    BindDownloadTypes(vm, "UpdateGameType")
        .Constant("Error", UpdateGameType::Error)
        .Constant("LoadError", UpdateGameType::LoadError)
        .Constant("UpdateEnd", UpdateGameType::UpdateEnd);
    // Names such as Increment, Optional and Silent also occur in UpdateGameType, but nothing here
    // ties the values of the two types together. A script must compare a value with the table of
    // its own type.
    Table(vm, "PhpUpdateGameType")
        .Constant("None", PhpUpdateGameType::None)
        .Constant("WholeForce", PhpUpdateGameType::WholeForce)
        .Constant("WholeNoForce", PhpUpdateGameType::WholeNoForce)
        .Constant("Increment", PhpUpdateGameType::Increment)
        .Constant("Optional", PhpUpdateGameType::Optional)
        .Constant("Silent", PhpUpdateGameType::Silent);
    // InWhitelist in BindVersionReply takes this type as its first argument, so scripts pass one
    // of these four names there.
    Enum<WhitelistType>(vm, "WhitelistType",
                        {{"NoWhitelist", WhitelistType::NoWhitelist},
                         {"IP", WhitelistType::IP},
                         {"Devices", WhitelistType::Devices},
                         {"Accounts", WhitelistType::Accounts}});
}

// Binds the records that describe bundles and versions. Each has a constructor without arguments,
// so a script can make an empty one and fill in its fields.
void BindFileLists(ScriptState& vm) {
    // The field names follow the C++ members letter for letter, including the small first letter.
    // Renaming a member needs the string kept as it is, or scripts lose the field.
    Class<ABInfo>(vm, "ABInfo")
        .Constructors<ABInfo()>()
        .Field("fileName", &ABInfo::fileName)
        .Field("sha1", &ABInfo::sha1)
        .Field("length", &ABInfo::length)
        .Field("groupName", &ABInfo::groupName)
        .Field("isCarry", &ABInfo::isCarry)
        .Field("assets", &ABInfo::assets)
        .Method("IsSame", &ABInfo::IsSame)
        .Method("ToString", &ABInfo::ToString);

    // ComparisonVer is bound as a Function and is called on the class, without an instance; its
    // last argument may be left out and is then false. CompareTo is a Method and needs a VerInfo
    // to start from.
    Class<VerInfo>(vm, "VerInfo")
        .Constructors<VerInfo()>()
        .Field("verNum", &VerInfo::verNum)
        .Field("verName", &VerInfo::verName)
        .Field("ver", &VerInfo::ver)
        .Field("baleGameID", &VerInfo::baleGameID)
        .Field("files", &VerInfo::files)
        .Function("ComparisonVer", &VerInfo::ComparisonVer, Defaults(false))
        .Method("CompareTo", &VerInfo::CompareTo)
        .Method("GetABDownLoadInfo", &VerInfo::GetABDownLoadInfo)
        .Method("Save", &VerInfo::Save)
        .Method("ToString", &VerInfo::ToString);

    // Size is the stored member, while SizeString goes through a getter and has no setter, so a
    // script changes the size through Size alone.
    Class<ComparisonInfo>(vm, "ComparisonInfo")
        .Constructors<ComparisonInfo()>()
        .Field("flag", &ComparisonInfo::flag)
        .Field("needDecompressionList", &ComparisonInfo::needDecompressionList)
        .Field("Size", &ComparisonInfo::Size)
        .Property("SizeString", &ComparisonInfo::SizeString)
        .Method("GetDecompression", &ComparisonInfo::GetDecompression);
}

// Binds the version reply and the types nested in it. The short aliases serve only this function;
// scripts see the full C++ names.
void BindVersionReply(ScriptState& vm) {
    using Reply = RemotelyVersionInfo;
    // InWhitelist is a static function in C++, yet it is bound as a Method. The lambda takes the
    // instance and ignores it, so a script can call it on a reply object like the methods beside
    // it. The answer depends on the two arguments passed, not on which reply was used for the
    // call.
    Class<Reply>(vm, "RemotelyVersionInfo")
        .Constructors<Reply()>()
        .Field("version_list", &Reply::version_list)
        .Field("whitelist_type", &Reply::whitelist_type)
        .Field("switch_list", &Reply::switch_list)
        .Field("address_list", &Reply::address_list)
        .Field("server_node_list", &Reply::server_node_list)
        .Field("diff_version_nums", &Reply::diff_version_nums)
        .Field("time", &Reply::time)
        .Method("IsWhitelist", &Reply::IsWhitelist)
        .Method("InWhitelist",
                [](Reply&, WhitelistType list, int32_t code) { return Reply::InWhitelist(list, code); })
        .Method("IsDisplayChildGame", &Reply::IsDisplayChildGame);

    using Offer = Reply::RemotelyInfo;
    // The dotted name mirrors the C++ nesting. The update settings are plain fields that a script
    // can fill in, while the three addresses at the end are properties with a getter and no
    // setter.
    Class<Offer>(vm, "RemotelyVersionInfo.RemotelyInfo")
        .Constructors<Offer()>()
        .Field("update_type", &Offer::update_type)
        .Field("is_force", &Offer::is_force)
        .Field("version", &Offer::version)
        .Field("permission", &Offer::permission)
        .Field("version_num", &Offer::version_num)
        .Field("total", &Offer::total)
        .Field("day_interval", &Offer::day_interval)
        .Field("day_times", &Offer::day_times)
        .Property("ResUrl", &Offer::ResUrl)
        .Property("ResOriginalURL", &Offer::ResOriginalURL)
        .Property("FullPackUrl", &Offer::FullPackUrl);

    using Addresses = Reply::AddressData;
    // InitData is a separate call and not part of the constructor, so an object made by a script
    // starts out without it having run.
    Class<Addresses>(vm, "RemotelyVersionInfo.AddressData")
        .Constructors<Addresses()>()
        .Field("ip", &Addresses::ip)
        .Field("port", &Addresses::port)
        .Field("resource_address", &Addresses::resource_address)
        .Field("url_address", &Addresses::url_address)
        .Field("android_address", &Addresses::android_address)
        .Field("ios_address", &Addresses::ios_address)
        .Method("InitData", &Addresses::InitData);

    Class<Reply::GameDisplay>(vm, "RemotelyVersionInfo.GameDisplay")
        .Constructors<Reply::GameDisplay()>()
        .Field("gameId", &Reply::GameDisplay::gameId)
        .Field("display", &Reply::GameDisplay::display);
}

// Binds the hot update manager and the result type nested in it.
void BindManager(ScriptState& vm) {
    using Mgr = HotUpdateRessMgr;
    // Variable binds static members, which exist once for the whole program, and Field binds
    // members of the instance. A script reads Mgr's Language on the class but verInfo on Instance.
    // No constructor is bound, so Instance is the way in. Where Defaults lists two values they
    // fill the last two arguments in order: Save gets false and false, HotUpdateDick gets 0 and 0.
    // AddPlayerPrefsCount and GetTimeStamp are static in C++; their lambdas drop the instance so
    // that scripts can call them as methods.
    Class<Mgr>(vm, "HotUpdateRessMgr")
        .StaticProperty("Instance", &Mgr::Instance)
        .Variable("Max_Request_Count", &Mgr::Max_Request_Count)
        .Variable("CHANEL_TYPE_KEY", &Mgr::CHANEL_TYPE_KEY)
        .Variable("Optional_Type_Key", &Mgr::Optional_Type_Key)
        .Variable("Pop_Last_Version", &Mgr::Pop_Last_Version)
        .Variable("Pop_Last_Time", &Mgr::Pop_Last_Time)
        .Variable("Pop_Day_Times", &Mgr::Pop_Day_Times)
        .Variable("Pop_Total_Times", &Mgr::Pop_Total_Times)
        .Variable("Last_Remote_Time", &Mgr::Last_Remote_Time)
        .Variable("Language", &Mgr::Language)
        .Field("verInfo", &Mgr::verInfo)
        .Field("varNum", &Mgr::varNum)
        .Field("IsWhitelist", &Mgr::IsWhitelist)
        .Field("isInGame", &Mgr::isInGame)
        .Field("IsUpdateServerNode", &Mgr::IsUpdateServerNode)
        .Property("IsWholeForce", &Mgr::IsWholeForce)
        .Field("allinfo", &Mgr::allinfo)
        .Field("downLoadInfo", &Mgr::downLoadInfo)
        .Field("updateGameType", &Mgr::updateGameType)
        .Field("IsVersionInfo", &Mgr::IsVersionInfo)
        .Method("Init", &Mgr::Init, Defaults(false))
        .Method("ParseVersionInfo", &Mgr::ParseVersionInfo)
        .Method("LoginUpdate", &Mgr::LoginUpdate)
        .Method("UpdateServerNodes", &Mgr::UpdateServerNodes, Defaults(false))
        .Method("RefreshLocalVerInfo", &Mgr::RefreshLocalVerInfo)
        .Method("GetLocalVerInfo", &Mgr::GetLocalVerInfo)
        .Method("GetDecompressionTaskList", &Mgr::GetDecompressionTaskList)
        .Method("GetDownList", &Mgr::GetDownList)
        .Method("Save", &Mgr::Save, Defaults(false, false))
        .Method("HotUpdateDick", &Mgr::HotUpdateDick, Defaults(0, 0))
        .Method("GetPhpUpdateGameType", &Mgr::GetPhpUpdateGameType, Defaults(false))
        .Method("GetCurPhpUpdateGameType", &Mgr::GetCurPhpUpdateGameType)
        .Method("AddPlayerPrefsCount", [](Mgr&, const std::string& key) { Mgr::AddPlayerPrefsCount(key); })
        .Method("GetTimeStamp", [](Mgr&) { return Mgr::GetTimeStamp(); })
        .Method("ShowLoadResErr", &Mgr::ShowLoadResErr);

    using Result = Mgr::DecompressionOrDownInfo;
    // Carries a comparison together with the remote and the local version. It can be built empty
    // by a script, unlike the manager it is nested in.
    Class<Result>(vm, "HotUpdateRessMgr.DecompressionOrDownInfo")
        .Constructors<Result()>()
        .Field("comparisonInfo", &Result::comparisonInfo)
        .Field("remoteVer", &Result::remoteVer)
        .Field("localVer", &Result::localVer);
}

// Binds the child game manager and its records. Mgr means ChildGameUpdateCfgMgr here, not the
// class that has the same alias in BindManager.
void BindChildGames(ScriptState& vm) {
    using Mgr = ChildGameUpdateCfgMgr;
    // The manager holds its records in childGameInfos, so a script walks from Instance to that
    // field and on to the single games.
    Class<Mgr>(vm, "ChildGameUpdateCfgMgr")
        .StaticProperty("Instance", &Mgr::Instance)
        .Field("childGameInfos", &Mgr::childGameInfos)
        .Method("InitInfo", &Mgr::InitInfo)
        .Method("LoadChildResCfg", &Mgr::LoadChildResCfg)
        .Method("SaveChildGameInfo", &Mgr::SaveChildGameInfo)
        .Method("GetChildGameInfos", &Mgr::GetChildGameInfos)
        .Method("GetABInfosByNameList", &Mgr::GetABInfosByNameList)
        .Method("IsNeedUpdate", &Mgr::IsNeedUpdate)
        .Method("GetUpdateAbInfos", &Mgr::GetUpdateAbInfos)
        .Method("StartUpdate", &Mgr::StartUpdate)
        .Method("UpdateChildGameInfoByGame", &Mgr::UpdateChildGameInfoByGame);

    // No constructor is bound for this type or for ChildGameInfos. Scripts work on the records
    // that C++ hands them and cannot add one of their own by calling the class.
    Class<ChildGameInfo>(vm, "ChildGameInfo")
        .Field("gameId", &ChildGameInfo::gameId)
        .Field("isUpdate", &ChildGameInfo::isUpdate)
        .Field("isCarry", &ChildGameInfo::isCarry)
        .Field("abInfos", &ChildGameInfo::abInfos)
        .Method("GetABInfoByFileName", &ChildGameInfo::GetABInfoByFileName)
        .Method("UpdateAbInfo", &ChildGameInfo::UpdateAbInfo);

    // The Update methods go through the whole collection object, while ChildGameInfo has its own
    // UpdateAbInfo for a script that already holds the single game.
    Class<ChildGameInfos>(vm, "ChildGameInfos")
        .Field("childGames", &ChildGameInfos::childGames)
        .Method("GetGameInfoByID", &ChildGameInfos::GetGameInfoByID)
        .Method("UpdateChildGameABInfoDataByName", &ChildGameInfos::UpdateChildGameABInfoDataByName)
        .Method("UpdateChildGameInfoData", &ChildGameInfos::UpdateChildGameInfoData)
        .Method("ToString", &ChildGameInfos::ToString);
}

void BindLoadingScreen(ScriptState& vm) {
    // Scripts can use the shared Instance or construct a LoadingUI of their own. The four tip
    // lists are static members of UpdateTipsCfg, so each getter ignores the object it is called on
    // and gives the same list for any LoadingUI. Their script names differ from the C++ ones:
    // eDats reads enDats and rDatas reads arDatas. Assigning IsLoadingProgress runs
    // SetIsLoadingProgress instead of writing a member. ShowUpdateWindow may be called without its
    // last two arguments, which are then both false.
    Class<LoadingUI>(vm, "LoadingUI")
        .Constructors<LoadingUI()>()
        .StaticProperty("Instance", &LoadingUI::Instance)
        .Property("IsLoadingProgress", &LoadingUI::IsLoadingProgress, &LoadingUI::SetIsLoadingProgress)
        .Property("datas", [](LoadingUI&) { return UpdateTipsCfg::cnDatas; })
        .Property("eDats", [](LoadingUI&) { return UpdateTipsCfg::enDats; })
        .Property("rDatas", [](LoadingUI&) { return UpdateTipsCfg::arDatas; })
        .Property("tDatas", [](LoadingUI&) { return UpdateTipsCfg::tDatas; })
        .Method("Show", &LoadingUI::Show)
        .Method("UpdateLoadingShow", &LoadingUI::UpdateLoadingShow)
        .Method("SetProgressBarValue", &LoadingUI::SetProgressBarValue)
        .Method("ShowProgress", &LoadingUI::ShowProgress)
        .Method("HideLoading", &LoadingUI::HideLoading)
        .Method("DestroyLoading", &LoadingUI::DestroyLoading)
        .Method("ShowChecking", &LoadingUI::ShowChecking)
        .Method("HideChecking", &LoadingUI::HideChecking)
        .Method("DestroyChecking", &LoadingUI::DestroyChecking)
        .Method("Hide", &LoadingUI::Hide)
        .Method("Destroy", &LoadingUI::Destroy)
        .Method("ShowUpdateWindow", &LoadingUI::ShowUpdateWindow, Defaults(false, false))
        .Method("GetTiShiType", &LoadingUI::GetTiShiType)
        .Method("Test", &LoadingUI::Test);
}

}  // namespace

void BindUpdate(ScriptState& vm) {
    // Types come first and the classes that use them later, so WhitelistType is already bound when
    // BindVersionReply adds InWhitelist. Keep a new type ahead of its users in the same way.
    BindTypes(vm);
    BindFileLists(vm);
    BindVersionReply(vm);
    BindManager(vm);
    BindChildGames(vm);
    BindLoadingScreen(vm);

    // Scripts get one constructor with five arguments: two strings, a bool, an action and a
    // failure callback. No defaults are given, so a script passes all of them. Whatever else it
    // calls on the task comes from TaskBase.
    Class<DownAPKTask, TaskBase>(vm, "DownAPKTask")
        .Constructors<DownAPKTask(std::string, std::string, bool, TaskBase::Action,
                                  TaskBase::FailureCallback)>();
    // ComUtil is also filled by BindText, BindClockFilesAndDevice, BindWaitsAndSeats and
    // BindRequests. Each opens the table by name and adds its own entries, so a name chosen here
    // must not clash with one of theirs.
    Table(vm, "ComUtil").Function("DecompressBytesStartUseAsset", &ComUtil::DecompressBytesStartUseAsset);
}

}  // namespace felt::script
