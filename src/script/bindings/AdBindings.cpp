/*
 * Makes the rewarded ad classes callable from scripts. BindAd runs three binders on one VM: the
 * first registers the event handle, the second an ad class, its load states and the helper, the
 * third another ad class and its scene. Most entries pair a script name with a member pointer,
 * while the event handlers go through lambdas that adapt their arguments. The compiler checks the
 * pointers but not the names, so changing a string breaks scripts without a build error.
 */
#include "platform/ads/GoogleMobAdsHelper.h"
#include "platform/ads/RewardedVideoAdScene.h"
#include "script/binding/Class.h"

namespace felt::script {
namespace {

using Helper = GoogleMobAdsHelper;
using Ad = const Helper::Ad&;

// An event appears twice, as a field such as OnAdLoad and as a method such as AddOnAdLoad, so a
// new event needs both entries to match the rest.
void BindHandle(ScriptState& vm) {
    using Handle = GoogleMobAdsHandle;
    Class<Handle>(vm, "GoogleMobAdsHandle")
        .Constructors<Handle()>()
        .Field("OnAdLoad", &Handle::OnAdLoad)
        .Field("OnAdFailedToLoad", &Handle::OnAdFailedToLoad)
        .Field("OnAdOpening", &Handle::OnAdOpening)
        .Field("OnAdFailedToShow", &Handle::OnAdFailedToShow)
        .Field("OnUserEarnedReward", &Handle::OnUserEarnedReward)
        .Field("OnAdClosed", &Handle::OnAdClosed)
        .Method("AddOnAdLoad", &Handle::AddOnAdLoad)
        .Method("AddOnAdFailedToLoad", &Handle::AddOnAdFailedToLoad)
        .Method("AddOnAdOpening", &Handle::AddOnAdOpening)
        .Method("AddOnAdFailedToShow", &Handle::AddOnAdFailedToShow)
        .Method("AddOnUserEarnedReward", &Handle::AddOnUserEarnedReward)
        .Method("AddOnAdClosed", &Handle::AddOnAdClosed);
}

void BindFirstNetwork(ScriptState& vm) {
    Class<RewardedAd>(vm, "RewardedAd")
        .Method("Load", &RewardedAd::Load)
        .Method("IsLoaded", &RewardedAd::IsLoaded)
        .Method("Show", &RewardedAd::Show);

    // A script that calls a handler gives the event's arguments as a table: {Message} or {Amount, Type}.
    using enum Helper::AdLoadState;
    // The texts are tied to the enumerators by hand, so one that is added in C++ has to be added
    // here too. CheckEnum refuses a value that a bound enumeration does not list.
    Enum<Helper::AdLoadState>(vm, "GoogleMobAdsHelper.AdLoadState",
                              {{"Loading", Loading}, {"Successed", Successed}, {"Failed", Failed}});

    // The loaded, opening and closed handlers take the event's arguments as an unnamed Value and
    // drop it, so scripts can call them in the same form as the handlers that use theirs.
    Class<Helper, engine::Component>(vm, "GoogleMobAdsHelper")
        .StaticProperty("Instance", &Helper::Instance)
        .Constant("MaxCacheCount", Helper::MaxCacheCount)
        .Constant("MaxLoadCount", Helper::MaxLoadCount)
        .Method("InitMobAds", &Helper::InitMobAds)
        .Method("CreateRewardedAd", &Helper::CreateRewardedAd)
        .Method("CreateAndLoadRewardedAd", &Helper::CreateAndLoadRewardedAd)
        .Method("ReloadFailedRewardedAd", &Helper::ReloadFailedRewardedAd)
        .Method("ReloadRewardedAd", &Helper::ReloadRewardedAd)
        .Method("IsExistLoadedAd", &Helper::IsExistLoadedAd)
        .Method("IsLoadedAdAllFailed", &Helper::IsLoadedAdAllFailed)
        .Method("UserChoseToWatchAd", &Helper::UserChoseToWatchAd)
        .Method("HandleRewardedAdLoaded", [](Helper& self, Ad ad, Value) { self.HandleRewardedAdLoaded(ad); })
        .Method("HandleRewardedAdOpening",
                [](Helper& self, Ad ad, Value) { self.HandleRewardedAdOpening(ad); })
        .Method("HandleRewardedAdClosed", [](Helper& self, Ad ad, Value) { self.HandleRewardedAdClosed(ad); })
        .Method("HandleRewardedAdFailedToLoad",
                [](Helper& self, Ad ad, const PlainValue& args) {
                    // The entry is looked up by key, which takes a PlainValue; ReadValue would
                    // give the table as a mere reference. {Message = "timeout"} passes on
                    // "timeout".
                    self.HandleRewardedAdFailedToLoad(ad, args.value["Message"].AsText());
                })
        .Method("HandleRewardedAdFailedToShow",
                [](Helper& self, Ad ad, const PlainValue& args) {
                    self.HandleRewardedAdFailedToShow(ad, args.value["Message"].AsText());
                })
        .Method("HandleUserEarnedReward", [](Helper& self, Ad ad, const PlainValue& args) {
            // Amount goes over as a number and Type as text, in the order in which the C++ handler
            // takes them.
            self.HandleUserEarnedReward(ad, args.value["Amount"].AsNumber(), args.value["Type"].AsText());
        });
}

void BindSecondNetwork(ScriptState& vm) {
    // No constructor is registered here, so this entry lets scripts dispose of an ad but not make
    // one.
    Class<RewardedVideoAd>(vm, "RewardedVideoAd").Method("Dispose", &RewardedVideoAd::Dispose);

    using Scene = RewardedVideoAdScene;
    Class<Scene, EventDispatcherNode>(vm, "RewardedVideoAdScene")
        .StaticProperty("Instance", &Scene::Instance)
        .Field("rewardedVideoAd", &Scene::rewardedVideoAd)
        .Field("isLoaded", &Scene::isLoaded)
        .Field("didClose", &Scene::didClose)
        .Method("InitRewardedVideoAd", &Scene::InitRewardedVideoAd)
        .Method("LoadRewardedVideo", &Scene::LoadRewardedVideo)
        .Method("ShowRewardedVideo", &Scene::ShowRewardedVideo)
        .Method("NextScene", &Scene::NextScene);
}

}  // namespace

void BindAd(ScriptState& vm) {
    BindHandle(vm);
    BindFirstNetwork(vm);
    BindSecondNetwork(vm);
}

}  // namespace felt::script
