/*
 * Holds back, makes or forces the offer of a whole package, by counters that outlast the app in
 * the preferences. Decide runs the steps in a fixed order: CheckCacheData may clear the daily
 * count that IsPopWholeWind reads next, and only an offer that passes is counted or forces a
 * reset.
 */
#include "update/version/WholePackageLimits.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/system/Prefs.h"
#include "update/version/HotUpdateRessMgr.h"

namespace felt {
namespace {

namespace Prefs = engine::Prefs;
using Mgr = HotUpdateRessMgr;

constexpr int64_t kSecondsPerDay = 86400;

// The pause after which the daily count starts anew. It is 0.4 days; offers are tuned to that.
constexpr int64_t kDayWindowSeconds = 34560;

int64_t StoredTime(const std::string& key) {
    return Text::ParseInteger(Prefs::GetString(key, "0")).value_or(0);
}

}  // namespace

WholePackageLimits::Verdict WholePackageLimits::Decide() {
    CheckCacheData();
    if (!mOffer.IsForced() && !IsPopWholeWind()) return Verdict::HeldBack;

    Prefs::SetString(Mgr::Pop_Last_Version, mOffer.version);
    // Forcing clears the counters, so a later offer that can be put off starts from zero.
    if (mOffer.IsForced() || IsForceNum()) {
        ResetCacheData();
        return Verdict::Forced;
    }
    UpdateCacheData();
    return Verdict::Offered;
}

void WholePackageLimits::CheckCacheData() {
    // The gap runs from the previous decision, not from the last offer: two decisions 30000
    // seconds apart keep the daily count, and 34560 seconds clear it.
    if (SecondsSince(StoredTime(Mgr::Last_Remote_Time)) >= kDayWindowSeconds) {
        Prefs::SetInt(Mgr::Pop_Day_Times, 0);
    }
    Prefs::SetString(Mgr::Last_Remote_Time, std::to_string(mReply.time));
}

void WholePackageLimits::UpdateCacheData() {
    Mgr::AddPlayerPrefsCount(Mgr::Pop_Day_Times);
    Mgr::AddPlayerPrefsCount(Mgr::Pop_Total_Times);
    // Reaching the daily limit starts the silence. With `day_times` 2 the second offer notes the
    // time and clears the daily count for when the silence ends.
    if (Prefs::GetInt(Mgr::Pop_Day_Times) != mOffer.day_times) return;
    Prefs::SetString(Mgr::Pop_Last_Time, std::to_string(mReply.time));
    Prefs::SetInt(Mgr::Pop_Day_Times, 0);
}

void WholePackageLimits::ResetCacheData() {
    Prefs::SetInt(Mgr::Pop_Last_Time, 0);
    Prefs::SetInt(Mgr::Pop_Day_Times, 0);
    Prefs::SetInt(Mgr::Pop_Total_Times, 0);
}

bool WholePackageLimits::IsPopWholeWind() {
    // Another version than the last one offered starts afresh and is let through without a look at
    // the limits.
    if (Prefs::GetString(Mgr::Pop_Last_Version, "0") != mOffer.version) {
        ResetCacheData();
        return true;
    }
    const int64_t silenceBegan = StoredTime(Mgr::Pop_Last_Time);
    // The division drops part days, so with `day_interval` 3 the silence lasts until 259200
    // seconds have passed. A stored time of 0 means that there is none.
    if (silenceBegan != 0 && SecondsSince(silenceBegan) / kSecondsPerDay < mOffer.day_interval) return false;
    return Prefs::GetInt(Mgr::Pop_Total_Times) < mOffer.total &&
           Prefs::GetInt(Mgr::Pop_Day_Times) < mOffer.day_times;
}

bool WholePackageLimits::IsForceNum() const {
    // Permission plays no part in this count. With `diff_version_nums` 2, two unforced whole
    // packages in the list make the offer forced.
    const auto skipped = std::ranges::count_if(mReply.version_list, [](const auto& version) {
        return version->update_type == UpdateGameType::WholePackage && !version->IsForced();
    });
    return skipped >= mReply.diff_version_nums || mReply.IsExistForceVer();
}

// Unsigned, so that absurd times from a server wrap instead of overflowing.
int64_t WholePackageLimits::SecondsSince(int64_t serverTime) const {
    return static_cast<int64_t>(static_cast<uint64_t>(mReply.time) - static_cast<uint64_t>(serverTime));
}

}  // namespace felt
