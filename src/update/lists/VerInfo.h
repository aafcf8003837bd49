#pragma once

#include <string_view>

#include "core/task/ABInfo.h"
#include "update/lists/UpdateType.h"

namespace felt {

// What one file list needs from another.
class ComparisonInfo : public Object {
public:
    HotUpdateType flag = HotUpdateType::None;
    ABInfo::List needDecompressionList;  // to unpack or download, in the order of the other list
    float Size = 0;                      // in MiB

    std::shared_ptr<ABInfo> GetDecompression(const std::string& fileName) const;

    // Such as "1.50MB".
    std::string SizeString() const;
};

// A file list: every bundle of one version of the content. The device keeps one, the installed app
// carries one, and the storage server has one for each version.
class VerInfo : public Object {
public:
    // The dotted version of a device that holds no list.
    static constexpr const char* kNoVersion = "0.0.0";

    int32_t verNum = 0;
    std::string verName;  // the list's file name without ".txt"
    std::string ver;
    int32_t baleGameID = 0;
    ABInfo::List files;

    // A real game's list has some thousand entries; these bounds are far above that, and keep a list that a
    // server made up within what a phone can hold.
    static constexpr size_t kMostFiles = 100'000;
    static constexpr size_t kMostBytesHeld = 48 << 20;  // as the entries are counted while they are read

    // Throws when the text is no list, or passes a bound. It must have "ver" and "files", and every file name
    // must be a plain one that ends in ".bytes".
    static std::shared_ptr<VerInfo> Parse(std::string_view text);

    // What `local` needs from the packaged list (`isBd`) or from a remote one; nothing from none.
    static std::shared_ptr<ComparisonInfo> ComparisonVer(const VerInfo& local, const VerInfo* remoteVer,
                                                         bool isBd);

    // WholePackage when `newVer` has a higher major part, Optional when it is newer in a lesser part,
    // else None. A part that is not a number counts as 0.
    HotUpdateType CompareTo(const VerInfo& newVer) const;

    std::shared_ptr<ABInfo> GetABDownLoadInfo(const std::string& fileName) const;

    // Updates the entry of that file name, or appends `ab` itself.
    void Save(const std::shared_ptr<ABInfo>& ab);

    // Drops the entries whose files `other` does not name.
    void KeepOnlyFilesOf(const VerInfo& other);

    // Makes this list's child-game entries those of `other`.
    void TakeChildGameFilesOf(const VerInfo& other);

    std::string FileName() const { return verName + ".txt"; }

    // The same text as a plain record's writer gives. Each entry's text is kept from one call to the next,
    // so that a list which is saved after each change to it costs little more than the change.
    std::string ToString() const;

    void Fields(auto&& field) {
        field("verNum", verNum);
        field("verName", verName);
        field("ver", ver);
        field("baleGameID", baleGameID);
        field("files", files);
    }

private:
    // An entry as it was when its text was made; the text serves as long as the entry has not changed.
    struct EntryText {
        std::shared_ptr<ABInfo> entry;  // a copy
        std::string text;
    };

    mutable std::vector<EntryText> mTexts;  // by position in `files`
};

}  // namespace felt
