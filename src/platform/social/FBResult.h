#pragma once

#include <functional>
#include <string>

#include "base/Value.h"

// What the social network answers, and the handlers that take it.
namespace felt::FBPlugin {

class AccessToken : public Object {
public:
    AccessToken(std::string token, std::string userId, std::string graphDomain)
        : TokenString(std::move(token)), UserId(std::move(userId)), GraphDomain(std::move(graphDomain)) {}

    const std::string TokenString;
    const std::string UserId;
    const std::string GraphDomain;
};

struct IFBResult {
    std::string Error;  // empty for none
    bool Cancelled = false;
    Value ResultDictionary;  // a map, or none
    std::string RawResult;
};

struct FBResult : IFBResult {};

struct FBLoginResult : FBResult {
    std::string TokenString;
    std::string UserId;
};

struct FBShareResult : FBResult {
    std::string PostId;
};

struct FBAppRequestResult : FBResult {
    std::string RequestId;
};

struct FBGraphRequestResult {
    std::string Response;
    std::string Error;
};

struct IGraphResult : IFBResult {
    Value ResultList;  // a list, or none
};

struct GraphResult : IGraphResult {
    // A reply that is neither a JSON object nor an array leaves only `RawResult`.
    explicit GraphResult(std::string reply);
};

template <class Result>
using FBPluginDelegate = std::function<void(const Result&)>;

using FBLoginResultDelegate = FBPluginDelegate<FBLoginResult>;
using FBShareDelegate = FBPluginDelegate<FBShareResult>;
using FBResultDelegate = FBPluginDelegate<FBResult>;
using FBGraphRequestDelegate = FBPluginDelegate<FBGraphRequestResult>;
using FBAppRequestDelegate = FBPluginDelegate<FBAppRequestResult>;

}  // namespace felt::FBPlugin
