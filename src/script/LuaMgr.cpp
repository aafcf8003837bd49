/*
 * Keeps the text of script bundles in memory and runs a script VM on top of it. The bundles come
 * first: AddFile copies their scripts into mLuaFiles, and StartGame then creates the VM, binds the
 * native side and loads the entry module. File requests made through TzLoadLua end in
 * GetLuaFileByte, which searches the bundles in order of arrival. OnDestroy and the engine's
 * shutdown phase both lead to DisposeVm, which may therefore run twice.
 */
#include "script/LuaMgr.h"

#include <algorithm>
#include <filesystem>

#include "base/Files.h"
#include "base/Text.h"
#include "core/AppConst.h"
#include "core/log/Log.h"
#include "engine/frame/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "presentation/UIMgr.h"
#include "resources/ABMgr.h"
#include "script/binding/ScriptRoutine.h"
#include "script/bindings/ScriptBinder.h"
#include "script/modules/NativeModules.h"
#include "update/repair/DamagedBundles.h"

namespace felt {
namespace {

using namespace script;

constexpr const char* kEntryFile = "Main.lua";
constexpr const char* kEntryModule = "Main";

LuaMgr::ScriptMap ReadScripts(engine::Bundle& bundle) {
    LuaMgr::ScriptMap scripts;
    for (const auto& asset : bundle.LoadAllAssets(engine::AssetType::Text)) {
        const std::string key = Text::ToLower(asset->name);
        // The cast is unchecked and relies on the Text filter above. emplace leaves an existing
        // entry alone: after "Rule", an asset named "rule" changes nothing and is logged.
        if (!scripts.emplace(key, static_cast<const engine::TextAsset&>(*asset).bytes).second) {
            Log::Error(
                fmt::format("The bundle {} has the script {} twice; the first stays", bundle.name, key));
        }
    }
    return scripts;
}

}  // namespace

LuaMgr* LuaMgr::Instance() {
    static const auto mInstance = std::make_shared<LuaMgr>();
    return mInstance.get();
}

void LuaMgr::Init() {
    mLoader = std::make_unique<TzLoadLua>();
}

void LuaMgr::StartGame() {
    Log::Debug("开始游戏");
    // A script may end the host at any step.
    const auto vm = std::make_shared<ScriptState>();
    // The local pointer keeps the VM object alive until this method returns, even when a script's
    // step resets mLua.
    mLua = vm;
    // The VM must not outlast the engine, whether or not OnDestroy gets that far.
    engine::FrameLoop::Subscribe(engine::FrameLoop::Phase::Shutdown, Bind(this, &LuaMgr::DisposeVm));

    vm->Start();
    NativeModules::Open(*vm);
    BindFramework();

    vm->DoFile(kEntryFile);
    mMainLua = vm->Require(kEntryModule);
    // Looked up once, since CallMethod goes through it on each call; DisposeVm empties it again.
    mCallMethod = mMainLua.GetFunction("CallMethod");
    mMainLua.GetFunction("Main").Call();
}

void LuaMgr::BindFramework() {
    ScriptBinder::Bind(*mLua);
    if (bindApp) bindApp(*mLua);
    if (engine::Component* carrier = startUpObject ? startUpObject() : nullptr) {
        mLooper = carrier->Owner().AddComponent<ScriptLooper>(mLua);
    }
    ScriptRoutine::Register(*mLua, Shared(UIMgr::Instance()));
    mLua->Publish();
}

void LuaMgr::CallMethod(const std::string& module, const std::string& func, const Value::List& args) {
    mCallMethod.Call(module, func, args);
}

void LuaMgr::ShowExit() {
    mMainLua.GetFunction("OnShowExit").Call();
}

// Copies mLua first, so that the VM object outlives a script that ends the host during the call.
void LuaMgr::GoToSceneLoginScene() {
    if (const auto vm = mLua) vm->Require(kEntryModule).GetFunction("GoToSceneLoginScene").Call();
}

void LuaMgr::GC() {
    if (const auto vm = mLua) vm->Collect();
}

void LuaMgr::OnDestroy() {
    // The table leaves the member before the call, so a second OnDestroy, even one made by the
    // script, does not run the hook again.
    std::exchange(mMainLua, {}).GetFunction("OnDestroy").Call();
    // Skipped when the hook throws; the shutdown subscription from StartGame then ends the VM.
    DisposeVm();
}

// Drops the script handles before the VM is disposed. Each pointer is taken out of its member
// before use, so a nested or repeated call finds null and passes over it.
void LuaMgr::DisposeVm() {
    mMainLua = {};
    mCallMethod = {};
    if (const auto looper = std::exchange(mLooper, nullptr)) looper->Destroy();
    if (const auto vm = std::exchange(mLua, nullptr)) vm->Dispose();
}

// Drops the folder and the case: "scripts/Game" gives "game". Paths that differ only in these
// share one entry in the store.
std::string LuaMgr::BundleKey(const std::string& path) {
    return Text::ToLower(Files::FileName(path));
}

void LuaMgr::AddFile(const std::string& path, engine::Bundle* bundle) {
    if (!bundle) return;
    const std::string key = BundleKey(path);
    auto entry = std::ranges::find(mLuaFiles, key, &decltype(mLuaFiles)::value_type::first);
    // A new bundle goes to the end, while one that is added again keeps its place, and with it its
    // precedence in GetLuaFileByte.
    if (entry == mLuaFiles.end()) entry = mLuaFiles.insert(entry, {key, {}});
    entry->second = ReadScripts(*bundle);
    // The bytes were copied into strings above, so the store needs nothing from the bundle any
    // more.
    if (ABMgr* loader = ABMgr::Instance()) loader->UnLoadAB(key, false);
}

// Expects a finished key, such as TzLoadLua makes: the lookup is exact, so "Main" misses a script
// stored as "main".
std::optional<std::string> LuaMgr::GetLuaFileByte(const std::string& fileName) const {
    for (const auto& [bundle, scripts] : mLuaFiles) {
        if (const auto found = scripts.find(fileName); found != scripts.end()) return found->second;
    }
    Log::Warning("lua文件查找失败 fileName=" + fileName);
    // A script that is asked for and missing may have been lost to damage since its bundle was checked.
    for (const auto& [bundle, scripts] : mLuaFiles) DamagedBundles::Suspect(bundle);
    return std::nullopt;
}

// More than a plain query: a miss logs the warning and marks the bundles as suspect, like any
// other failed lookup.
bool LuaMgr::HasEntry() const {
    return GetLuaFileByte(Text::ToLower(kEntryModule)).has_value();
}

void LuaMgr::EeditorLoadLuaFile(const std::string& root, const std::string& luaPath, ScriptMap& dic) const {
    namespace fs = std::filesystem;
    std::vector<fs::directory_entry> entries(fs::directory_iterator(luaPath), {});
    // The iterator's order is unspecified; sorting makes it repeatable which of two files with one
    // key wins.
    std::sort(entries.begin(), entries.end());

    for (const fs::directory_entry& entry : entries) {
        const std::string path = entry.path();
        if (!entry.is_regular_file() || !std::ranges::count(AppConst::LuaExtNames, Files::Extension(path))) {
            continue;
        }
        const std::string key = AppConst::ToValidFileName(root, path);
        // Here the last file wins, unlike in ReadScripts. Subfolders are read after the files, so
        // their scripts replace equal keys from this folder.
        if (!dic.insert_or_assign(key, Files::Read(path)).second) {
            Log::Error("发现重复的lua文件 名称为" + key);
        }
    }
    for (const fs::directory_entry& entry : entries) {
        // Linked folders are left out, since a link to a parent folder would make the recursion
        // endless.
        if (entry.is_directory() && !entry.is_symlink()) EeditorLoadLuaFile(root, entry.path(), dic);
    }
}

}  // namespace felt
