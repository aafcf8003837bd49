-- An entry script that uses each of the phone's services. It prints what it wants the test to do, and
-- "services done" at its end, also after a failure. The test puts the helpers of Expect.lua in front.

local bridge = ScriptFramework.MorskLib.Instance
local arrived = {}

-- A callback whose arguments `take(name)` waits for.
local function note(name)
    return function(...)
        arrived[name] = arrived[name] or {}
        table.insert(arrived[name], {...})
    end
end

local function take(name)
    waitUntil(function() return arrived[name] and arrived[name][1] end)
    return unpack(table.remove(arrived[name], 1))
end

local function listen(...)
    for _, name in ipairs({...}) do
        UIMgr.Instance:AttachListener(name, function(event)
            local hasPayload, payload = pcall(function() return event.obj end)
            if hasPayload then note(name)(payload) else note(name)() end
        end)
    end
end

local billing = Quorvane.Payment.GooglePlayIabHelper.Instance
local ads = GoogleMobAdsHelper.Instance
local videos = RewardedVideoAdScene.Instance

local function setUpBilling()
    local data = Quorvane.Payment.GooglePlayIabData.New()
    data.OnInitFinished = note("billing")
    data.OnPayProductFinished = note("paid")
    data.OnQueryFinished = note("inventory")
    data.OnConsumeFinished = note("consumed")
    data.QuerySkuDetailsResponse = note("details")
    billing:Init(data)
    return take("billing")
end

local online, offline = {}, {}

function online.social()
    bridge:FBLogin(note("login"))
    local token = take("login")
    expectEqual({token.UserId, token.TokenString}, {"100001", "simulated-access-token"})
    bridge:GetMyInfo(note("profile"))
    assert(take("profile"):find("Sam Player"))

    expectError(function() bridge:FBShareLink("page.html", "", "", "") end, "FBShareLink", "absolute")
    bridge:FBShareLink("http://127.0.0.1/table", "Join me", "", "", note("shared"))
    expectEqual(take("shared"), "simulated-post")
    bridge:AppRequest("Join me", "Poker", note("request"))
    expectEqual({take("request")}, {0, "Success Response"})
    bridge:FBLogEventParams("sat", {seat = 2})
    bridge:FBLoginOut()
    assert(not bridge:FBIsLoggedIn())

    -- Without a callback for success, a login asks for no profile.
    bridge:FBLogin(nil, note("refused"))
    waitUntil(function() return bridge:FBIsLoggedIn() end)
    bridge:FBLoginOut()
end

function online.photos()
    listen("CSSendShareResultReceived")
    bridge:GetGalleryImage(note("photo"), true)
    local photo = take("photo")
    expectEqual(photo.width, photo.height)
    bridge:SendSharePhotoByAndroid("chat", AppConst.AppExternalDataPath .. "/picked-photo.png", "Look", "", 7)
    expectEqual(take("CSSendShareResultReceived"), 7)
end

function online.purchase()
    expectEqual(setUpBilling(), "success")
    billing:PayForProduct("chips", "order-secret")
    local purchase = take("paid")
    assert(purchase:find("simulated-purchase", 1, true))
    billing:QueryInventoryAsyc("chips")
    assert(take("details"):find("chips"))
    expectEqual(take("inventory"), "[" .. purchase .. "]")
    billing:ConsumeAsync(purchase)
    expectEqual(take("consumed"), purchase)
    billing:QueryInventoryAsyc()
    expectEqual(take("inventory"), "[]")
end

function online.permissions()
    local helper, data = Quorvane.Permission.PermissionHelper.Instance, Quorvane.Permission.PermissionData.New()
    data.OnPermissionsGranted = note("granted")
    helper:Init(data)
    assert(not helper:checkPermission({"camera"}) and not helper:checkPermission(nil))
    helper:requestPermission("To talk", 1, {"microphone", "camera"})
    expectEqual(take("granted"), "microphone,camera")
    assert(helper:checkPermission({"camera"}))
end

function online.firstAdNetwork()
    listen("CSRewardedAdLoaded", "CSRewardedAdOpening", "CSUserEarnedReward", "CSRewardedAdClosed")
    local handle = GoogleMobAdsHandle.New()
    handle:AddOnUserEarnedReward(note("handle"))
    handle.OnUserEarnedReward(1, "chip")
    expectEqual({take("handle")}, {1, "chip"})
    expectEqual(handle.OnAdLoad, nil)

    ads:InitMobAds("7", "unit", handle)
    take("CSRewardedAdLoaded")
    assert(ads:UserChoseToWatchAd())
    take("CSRewardedAdOpening")
    expectEqual(take("CSUserEarnedReward"), {10, "chips"})
    take("CSRewardedAdClosed")
    take("CSRewardedAdLoaded")
    assert(ads:IsExistLoadedAd() and not ads:CreateAndLoadRewardedAd():IsLoaded())
end

function online.secondAdNetwork()
    listen("FBRewardedVideoAdDidLoad", "FBRewardedVideoAdImpression", "FBRewardedVideoAdComplete")
    videos:InitRewardedVideoAd()
    videos:LoadRewardedVideo(7, 20, 1, 2)
    take("FBRewardedVideoAdDidLoad")
    local video = videos.rewardedVideoAd
    videos:ShowRewardedVideo()
    expectEqual(take("FBRewardedVideoAdImpression"), 1)
    expectEqual(take("FBRewardedVideoAdComplete"), {20, 2})
    waitUntil(function() return videos.didClose end)
    expectError(function() video:Dispose() end, "Dispose")
end

function online.voice()
    bridge:InitGVoice("app", "key", "7", 1)
    expectEqual({bridge:StartRecording(), bridge:StopRecordingAndUpload(5000, true)}, {0, 0})
    local uploaded, recording, id = take("OnUploadReccordFileComplete")
    assert(uploaded)
    local code, size = bridge:GetGVoiceFileParam(recording)
    assert(code == 0 and size > 0)

    bridge:DownloadRecordedFile("", 5000, true)
    local download = AppConst.AppExternalDataPath .. "/download.dat"
    expectEqual({take("OnDownloadRecordFileComplete")}, {true, download, id})
    expectEqual({take("OnPlayRecordFilComplete")}, {true, download})
    bridge:SpeechToText(id, 0, 5000)
    expectEqual({take("OnSpeechToText")}, {true, id, "Nice hand."})
end

function online.push()
    listen("CSFirebaseTokenReceived")
    local push = GoogleFirebaseHelper.Instance
    push:Init()
    expectEqual(take("CSFirebaseTokenReceived"), "simulated-push-token")
    push:OnTokenReceived(nil, {Token = "simulated-push-token-2"})
    expectEqual(take("CSFirebaseTokenReceived"), push:GetRegistrationToken())
    push:OnMessageReceived(nil, {Message = {Notification = {Title = "Hi", Body = "there"}, Data = {online = "1"}}})
    waitUntil(function() return ScriptFramework.AdjustSDK.Instance.Adid == "simulated-device" end)
end

function online.helpDesk()
    local desk = ScriptFramework.AIHelpSDK.Instance
    waitUntil(function() return desk.InitValue == "true" end)
    desk:robotClick()
    desk:manualClick()
end

function online.lifecycle()
    listen("OnApplicationFocus", "OnApplicationPause", "OnApplicationResume", "CSBatteryUpdate")
    print("please pause")
    take("OnApplicationPause")
    take("OnApplicationResume")
    expectEqual({(take("OnApplicationFocus")), (take("OnApplicationFocus"))}, {false, true})
    expectEqual(take("CallMethod"), "from the host")

    print("please plug in")
    expectEqual(take("CSBatteryUpdate"), {0.5, 1})
    expectEqual(PhoneStateMgr.Instance.GetBatteryStatus, 1)
end

function online.device()
    assert(bridge:GetUseMemory() > 1 and bridge:GetTextLeng("Royal", 30, 0) > 30)
    expectEqual({bridge:GetCountryCode(), bridge:GetPowerValue(), bridge:GetNetworkType()}, {"NZ", 0.5, 1})
    expectEqual(WXConstant.WXAPPIDS[8003], WXConstant.TransferWXAPPIDS[8003])
    WXConstant.XLAppID = {[1] = "mine"}
    expectEqual(WXConstant.XLAppID, {"mine"})

    if not pingIsAllowed then return end
    listen("CSPingUpdate")
    assert(take("CSPingUpdate") >= 0)
    expectEqual(PhoneStateMgr.Instance.internetReachability, 2)
end

function offline.everything()
    listen("CSRewardedAdFailedToLoad", "FBRewardedVideoAdDidLoadError")
    bridge:FBLogin(nil, note("no login"))
    expectEqual({take("no login")}, {false, "no network"})
    expectEqual(setUpBilling(), "no network")
    ads:InitMobAds("7", "unit")
    for _ = 1, 4 do expectEqual(take("CSRewardedAdFailedToLoad"), "no network") end
    assert(ads:IsLoadedAdAllFailed())
    videos:LoadRewardedVideo(7, 20, 1, 2)
    take("FBRewardedVideoAdDidLoadError")
end

local function runSideBySide(checks)
    local running = 0
    for _ in pairs(checks) do running = running + 1 end
    for name, check in pairs(checks) do
        Routine.Start(function()
            local ok, problem = pcall(check)
            print(name .. (ok and " passed" or " FAILED: " .. tostring(problem)))
            running = running - 1
            if running == 0 then print("services done") end
        end)
    end
end

return {
    Main = function() runSideBySide(bridge:GetNetworkType() == 0 and offline or online) end,
    CallMethod = function(_, name, args) note(name)(unpack(args)) end,
}
