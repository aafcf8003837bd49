#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Object.h"
#include "core/task/ABInfo.h"

namespace felt {

// One item of a task runner, which starts it and then polls its two flags on the main thread.
class ITask : public Object {
public:
    virtual bool IsFailure() const = 0;
    virtual bool IsFinished() const = 0;
    virtual std::string TaskName() const = 0;

    // Starts or restarts the work.
    virtual void OnExecute() = 0;
    virtual std::string FailureInfo() = 0;

    // Clears both flags.
    virtual void Rest() = 0;
};

// An item that fetches one file of a file list. A serial runner weighs it by its size and retries it.
class LoadTask : public ITask {
public:
    // The file-list entry of the file. Its `length` is the file's size in bytes, by which a runner weighs
    // the item; an item without an entry weighs nothing.
    const std::shared_ptr<ABInfo> ab;

    // How often the item has been started; OnExecute adds one.
    int loadNum = 0;

    // How much of the file is done, in bytes.
    virtual int64_t LoadSize() const = 0;

protected:
    explicit LoadTask(std::shared_ptr<ABInfo> entry = std::make_shared<ABInfo>()) : ab(std::move(entry)) {}
};

}  // namespace felt
