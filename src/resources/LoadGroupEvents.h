#pragma once

#include <cstdint>
#include <string>

#include "core/EventData.h"

// The events that load groups queue on the asset cache.
namespace felt {

// A group has loaded; the value is its name.
class ResLoadGroupEvent : public EventDataOf<std::string> {
public:
    static constexpr const char* LoadGroupFinish = "FramworkEventDefLoadGroupFinish";

    explicit ResLoadGroupEvent(std::string groupName) : EventDataOf(LoadGroupFinish, std::move(groupName)) {}
};

// There is no group of that name.
class ResGroupLoadError : public EventDataOf<std::string> {
public:
    static constexpr const char* eventName = "ResGroupLoadError";

    explicit ResGroupLoadError(std::string groupName) : EventDataOf(eventName, std::move(groupName)) {}
};

class LoadGroupItemErrorInfo : public Object {
public:
    std::string groupName;
    std::string itemName;  // a bundle or an asset
};

class LoadGroupItemError : public EventDataOf<std::shared_ptr<LoadGroupItemErrorInfo>> {
public:
    static constexpr const char* eventName = "LoadGroupItemError";

    LoadGroupItemError(std::string groupName, std::string itemName)
        : EventDataOf(eventName, std::make_shared<LoadGroupItemErrorInfo>()) {
        value->groupName = std::move(groupName);
        value->itemName = std::move(itemName);
    }
};

class GroupProgress : public Object {
public:
    std::string groupName;
    int32_t allCount = 0;
    int32_t currentCout = 0;

    // From 0 to 1; 0 for an empty group.
    float Progress() const { return allCount == 0 ? 0 : static_cast<float>(currentCout) / allCount; }
};

// Only the scripts raise this one.
class LoadGroupProgress : public EventDataOf<std::shared_ptr<GroupProgress>> {
public:
    static constexpr const char* eventName = "LoadGroupProgress";

    LoadGroupProgress(std::string groupName, int32_t allCount, int32_t currentCout)
        : EventDataOf(eventName, std::make_shared<GroupProgress>()) {
        value->groupName = std::move(groupName);
        value->allCount = allCount;
        value->currentCout = currentCout;
    }
};

}  // namespace felt
