#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"

namespace felt {

// One bundle file of a file list.
class ABInfo : public Object {
public:
    using List = std::vector<std::shared_ptr<ABInfo>>;

    std::string fileName;
    std::string sha1;
    int64_t length = 0;
    std::string groupName;
    bool isCarry = true;  // false for a child game's bundle, which is fetched on demand
    std::vector<std::string> assets;

    // The first entry of that file name, or null.
    static std::shared_ptr<ABInfo> Find(const List& entries, const std::string& fileName);

    // Where the device keeps the decoded bundle. Throws unless the file name is a plain one.
    std::string LocalPath() const;
    bool IsOnDevice() const;

    // Whether the digests are equal and the file exists. Its content is not looked at.
    bool IsSame(const ABInfo& remotely) const;

    std::shared_ptr<ABInfo> Clone() const;
    // Takes everything but the file name.
    void CopyFrom(const ABInfo& other);
    // Whether every field is the same, the file name included.
    bool HasFieldsOf(const ABInfo& other) const;

    std::string ToString() const;

    void Fields(auto&& field) {
        field("fileName", fileName);
        field("sha1", sha1);
        field("length", length);
        field("groupName", groupName);
        field("isCarry", isCarry);
        field("assets", assets);
    }
};

}  // namespace felt
