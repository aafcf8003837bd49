#pragma once

#include "update/version/RemotelyVersionInfo.h"

namespace felt {

// Decides how often the player is offered a new app, and when the offer can no longer be put off. The
// counters live in the preferences, and all times are the server's.
class WholePackageLimits {
public:
    enum class Verdict { HeldBack, Offered, Forced };

    WholePackageLimits(const RemotelyVersionInfo& reply, const RemotelyVersionInfo::RemotelyInfo& offer)
        : mReply(reply), mOffer(offer) {}

    // An offer that is not held back counts as made.
    Verdict Decide();

private:
    void CheckCacheData();
    void UpdateCacheData();
    static void ResetCacheData();
    bool IsPopWholeWind();
    bool IsForceNum() const;
    int64_t SecondsSince(int64_t serverTime) const;

    const RemotelyVersionInfo& mReply;
    const RemotelyVersionInfo::RemotelyInfo& mOffer;
};

}  // namespace felt
