/*
 * Keeps opened bundles in a cache by name and fills it in two ways. A synchronous request opens
 * the file on the spot; an asynchronous one waits in `mWaitLoad` until `OnUpdate` moves it to
 * `mLoading`, starts it and, in a later step, hands it to `Finish`. Both ways store an entry even
 * when no bundle came of it, and report the name before the callbacks run. Callbacks may call back
 * into this class, which is why loads and listener lists are detached before they are used.
 */
#include "resources/ABMgr.h"

#include <algorithm>

#include "base/Error.h"
#include "base/Files.h"
#include "core/AppConst.h"
#include "core/log/Log.h"
#include "engine/system/Device.h"
#include "resources/ResMgr.h"

namespace felt {

using engine::Bundle;

namespace {

std::string PathOf(const std::string& name) {
    return AppConst::AppExternalDataPath() + "/" + name + AppConst::ExtName;
}

// Bundle names come from downloaded files: one that would lead out of the folder opens nothing.
std::string SafePathOf(const std::string& name) {
    return Files::IsPlainName(name + AppConst::ExtName) ? PathOf(name) : std::string();
}

void Release(const PackInfo& info) {
    if (info.ab) info.ab->Unload();
}

}  // namespace

ABMgr& ABMgr::Require() {
    if (!Instance()) throw Error("there is no bundle loader");
    return *Instance();
}

void ABMgr::LoadAB(const std::string& ABName, const BundleCallback& callBack, bool keepInMemory, bool async) {
    auto info = GetAB(ABName);
    if (!info && async) return Enqueue(ABName, keepInMemory).AddListener(callBack);
    if (!info) {
        Log::Debug("同步加载 AB ：" + PathOf(ABName));
        info = std::make_shared<PackInfo>(ABName, Bundle::Open(SafePathOf(ABName)), keepInMemory);
        mCacheABDic[ABName] = info;
        ReportIfUnopened(*info);
    }
    // Runs unguarded, so an exception from it reaches the caller, unlike one from a queued
    // listener.
    if (callBack) callBack(info->ab);
}

std::shared_ptr<PackInfo> ABMgr::GetAB(const std::string& ABName) const {
    const auto found = mCacheABDic.find(ABName);
    return found == mCacheABDic.end() ? nullptr : found->second;
}

void ABMgr::UnLoadAll(bool forced) {
    std::erase_if(mCacheABDic, [forced](const auto& entry) {
        if (entry.second->keepInMemory && !forced) return false;
        Release(*entry.second);
        return true;
    });
}

void ABMgr::UnLoadAB(const std::string& abName, bool immediate) {
    if (const auto info = GetAB(abName); info && !abName.ends_with("sound")) {
        Release(*info);
        mCacheABDic.erase(abName);
    }
    // Also done when the name was not cached or was spared.
    if (immediate) StartRoutine(Test());
}

engine::Routine ABMgr::Test() {
    co_await engine::NextFrame();
    // Looked up after the wait, as the asset cache may be gone by then.
    if (ResMgr* cache = ResMgr::Instance()) cache->StartRoutine(cache->GC());
}

void ABMgr::OnUpdate() {
    // With 4 processors a fifth load still starts when four are under way, and a sixth waits.
    while (!mWaitLoad.empty() && std::ssize(mLoading) <= engine::Device::ProcessorCount()) {
        mLoading.push_back(std::move(mWaitLoad.front()));
        mWaitLoad.pop_front();
        mLoading.back().Load();
    }
    // Going backwards, the erasure shifts only loads that have been looked at already.
    for (size_t i = mLoading.size(); i-- > 0;) {
        if (i >= mLoading.size() || !mLoading[i].IsDone()) continue;  // a listener may have emptied the list
        // Taken off the list before its listeners run: one of them may clear the list, and a new
        // request for the same name must not join a load that is already over.
        LoadPack load = std::move(mLoading[i]);
        mLoading.erase(mLoading.begin() + i);
        Finish(std::move(load));
    }
}

// Loads still pending are dropped without a call to their listeners.
void ABMgr::OnDestroy() {
    EventDispatcherNode::OnDestroy();
    UnLoadAll(true);
    mWaitLoad.clear();
    mLoading.clear();
}

// The pending load of that name, new if there is none.
ABMgr::LoadPack& ABMgr::Enqueue(const std::string& name, bool keepInMemory) {
    // Both lists are searched, so a name has at most one pending load.
    for (LoadPack& load : mLoading) {
        if (load.info->abName == name) return load;
    }
    for (LoadPack& load : mWaitLoad) {
        if (load.info->abName == name) return load;
    }
    Log::Debug("异步加载 AB ：" + PathOf(name));
    return mWaitLoad.emplace_back(LoadPack{.info = std::make_shared<PackInfo>(name, nullptr, keepInMemory)});
}

void ABMgr::Finish(LoadPack load) {
    // A synchronous load may have overtaken this one, and its bundle is in use by now.
    auto& cached = mCacheABDic[load.info->abName];
    // A new name has just got a null entry from `operator[]`. An entry without a bundle is
    // replaced too, so this load can make up for a synchronous one that failed.
    if (!cached || !cached->ab) {
        load.info->ab = load.request->Result();
        cached = load.info;
        ReportIfUnopened(*cached);
    }
    load.CallBack(cached->ab);
}

void ABMgr::ReportIfUnopened(const PackInfo& info) {
    if (!info.ab && unopened) Guarded([&] { unopened(info.abName); });
}

void ABMgr::LoadPack::Load() {
    request.emplace(SafePathOf(info->abName));
}

void ABMgr::LoadPack::AddListener(const BundleCallback& listener) {
    // A listener that is equal to one already waiting is called once.
    if (listener && std::find(listeners.begin(), listeners.end(), listener) == listeners.end()) {
        listeners.push_back(listener);
    }
}

void ABMgr::LoadPack::CallBack(std::shared_ptr<Bundle> bundle) {
    // The list is emptied before the first call, and each call is guarded so that a listener that
    // throws does not keep the others from their bundle.
    for (const BundleCallback& listener : std::exchange(listeners, {})) Guarded([&] { listener(bundle); });
}

}  // namespace felt
