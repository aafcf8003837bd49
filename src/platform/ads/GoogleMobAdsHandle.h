/*
 * Stores a script's ad callbacks, each wrapped by its Add method so that an exception from the
 * script does not reach the code that calls it.
 */
#pragma once

#include <functional>
#include <string>

#include "base/LogStream.h"
#include "base/Object.h"

namespace felt {

using OnMobAdLoad = std::function<void()>;
using OnMobAdFailedToLoad = std::function<void(const std::string& message)>;
using OnMobAdOpening = std::function<void()>;
using OnMobAdFailedToShow = std::function<void(const std::string& message)>;
using OnMobAdUserEarnedReward = std::function<void(double amount, const std::string& type)>;
using OnMobAdClosed = std::function<void()>;

// Holds a script's callbacks for the ad events. The helper keeps it, but reports through events.
class GoogleMobAdsHandle : public Object {
public:
    // Assigning to a field directly skips the wrapper that the Add methods put around the
    // function.
    OnMobAdLoad OnAdLoad;
    OnMobAdFailedToLoad OnAdFailedToLoad;
    OnMobAdOpening OnAdOpening;
    OnMobAdFailedToShow OnAdFailedToShow;
    OnMobAdUserEarnedReward OnUserEarnedReward;
    OnMobAdClosed OnAdClosed;

    // Each sets its field to a callback that logs the function's failure.
    void AddOnAdLoad(OnMobAdLoad function) { OnAdLoad = Logging(std::move(function)); }
    void AddOnAdFailedToLoad(OnMobAdFailedToLoad function) {
        OnAdFailedToLoad = Logging(std::move(function));
    }
    void AddOnAdOpening(OnMobAdOpening function) { OnAdOpening = Logging(std::move(function)); }
    void AddOnAdFailedToShow(OnMobAdFailedToShow function) {
        OnAdFailedToShow = Logging(std::move(function));
    }
    void AddOnUserEarnedReward(OnMobAdUserEarnedReward function) {
        OnUserEarnedReward = Logging(std::move(function));
    }
    void AddOnAdClosed(OnMobAdClosed function) { OnAdClosed = Logging(std::move(function)); }

private:
    // Args are deduced from the field's type, so one template serves them all: for
    // OnMobAdUserEarnedReward they are double and const std::string&.
    template <class... Args>
    static std::function<void(Args...)> Logging(std::function<void(Args...)> function) {
        // An empty function stays empty, so a caller can still test the field; a wrapper around it
        // would look set and fail at each call.
        if (!function) return nullptr;
        return [function = std::move(function)](Args... args) { Guarded([&] { function(args...); }); };
    }
};

}  // namespace felt
