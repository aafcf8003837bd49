#pragma once

#include <cstdint>
#include <string>

#include "base/Object.h"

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
    // How often the item has been started; OnExecute adds one.
    int loadNum = 0;

    // The file's size, and how much of it is done, in bytes.
    virtual int64_t Length() const = 0;
    virtual int64_t LoadSize() const = 0;
};

}  // namespace felt
