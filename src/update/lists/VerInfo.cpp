/*
 * Reads, compares, edits and writes file lists. `Parse` lets in only lists whose entries exist and
 * have acceptable names, and the comparisons rely on that when they dereference entries. Entries
 * are shared pointers: a comparison's result, and entries appended from another list, are the same
 * objects as in their source, so a later change in place shows in both. Writing reuses the text of
 * entries that have not changed.
 */
#include "update/lists/VerInfo.h"

#include <array>
#include <unordered_map>

#include "base/Files.h"
#include "base/Json.h"
#include "base/Text.h"
#include "update/version/HotUpdateRessMgr.h"

namespace felt {
namespace {

constexpr float kBytesPerMebibyte = 1024 * 1024;

// The first entry of each file name, so that two long lists are matched in linear time.
using Index = std::unordered_map<std::string_view, ABInfo*>;

// The keys are views into the entries' own names, so an index must not outlive the entries or a
// change of their names. `emplace` leaves an existing key alone, which is why the first duplicate
// wins.
Index IndexOf(const ABInfo::List& entries) {
    Index index(entries.size());
    for (const auto& entry : entries) index.emplace(entry->fileName, entry.get());
    return index;
}

std::array<int64_t, 3> PartsOf(const std::string& dottedVersion) {
    std::array<int64_t, 3> parts{};
    const std::vector<std::string> pieces = Text::Split(dottedVersion, '.');
    if (pieces.size() < parts.size()) return parts;
    for (size_t i = 0; i < parts.size(); ++i) parts[i] = Text::ParseInteger(pieces[i]).value_or(0);
    return parts;
}

HotUpdateType FlagFor(const VerInfo& local, const VerInfo& other, bool isPackaged) {
    if (local.ver == VerInfo::kNoVersion) return HotUpdateType::First;
    // For a remote list the answer is the type that the manager holds at this moment, so it must
    // be set before the comparison.
    if (!isPackaged) return HotUpdateRessMgr::Instance()->updateGameType;
    // Equal numbers unpack the package too: 7 against a local 7 gives First, 6 against 7 gives
    // None.
    return other.verNum >= local.verNum ? HotUpdateType::First : HotUpdateType::None;
}

// A child game's entry says what the version has, not what the device holds, so it vouches for nothing.
bool Holds(const Index& local, const ABInfo& wanted) {
    const auto held = local.find(wanted.fileName);
    return held != local.end() && held->second->isCarry && held->second->IsSame(wanted);
}

}  // namespace

std::shared_ptr<ABInfo> ComparisonInfo::GetDecompression(const std::string& fileName) const {
    return ABInfo::Find(needDecompressionList, fileName);
}

std::string ComparisonInfo::SizeString() const {
    return fmt::format("{:.2f}MB", Size);
}

std::shared_ptr<VerInfo> VerInfo::Parse(std::string_view text) {
    // The entries are made as they are read, so that their text is never held whole as values.
    ABInfo::List files;
    const auto addFile = [&files](const Value& element) {
        // Checked before the entry is added, so a list of exactly `kMostFiles` passes and one more
        // throws.
        if (files.size() == kMostFiles) throw Error("it has more than {} files", kMostFiles);
        try {
            if (element.IsNone()) throw Error("a list holds null");
            Json::FromValue(element, *files.emplace_back(std::make_shared<ABInfo>()));
        } catch (const Error& error) {
            throw Error("files: {}", error.what());
        }
    };
    const Value document = Json::Parse(text, {"files", addFile, kMostBytesHeld});
    if (document["ver"].IsNone() || document["files"].IsNone()) throw Error("this is no file list");
    auto list = std::make_shared<VerInfo>();
    Json::FromValue(document, *list);
    // This must follow `FromValue`, whose fields include `files` and which would otherwise write
    // over the entries gathered above.
    list->files = std::move(files);
    for (const auto& entry : list->files) {
        if (!Files::IsPlainName(entry->fileName) || !entry->fileName.ends_with(".bytes")) {
            throw Error("\"{}\" is not the name of a bundle file", entry->fileName);
        }
    }
    return list;
}

std::shared_ptr<ComparisonInfo> VerInfo::ComparisonVer(const VerInfo& local, const VerInfo* remoteVer,
                                                       bool isBd) {
    auto result = std::make_shared<ComparisonInfo>();
    if (remoteVer) result->flag = FlagFor(local, *remoteVer, isBd);
    // Also the way out when there is no remote list: the flag is still None then, and the loop
    // below would dereference null.
    if (result->flag == HotUpdateType::None) return result;

    const Index held = IndexOf(local.files);
    for (const auto& entry : remoteVer->files) {
        // First takes the whole list, child games included. Otherwise child-game entries are
        // passed over, and a carried one is taken unless the local list holds the same as carried.
        // An entry that has moved from a child game to the main package is therefore fetched, even
        // with an equal digest.
        if (result->flag != HotUpdateType::First && (!entry->isCarry || Holds(held, *entry))) continue;
        result->needDecompressionList.push_back(entry);
        result->Size += static_cast<float>(entry->length) / kBytesPerMebibyte;
    }
    return result;
}

HotUpdateType VerInfo::CompareTo(const VerInfo& newVer) const {
    // Tested before `kNoVersion`, so two lists at "0.0.0" need nothing from each other.
    if (ver == newVer.ver) return HotUpdateType::None;
    if (ver == kNoVersion) return HotUpdateType::WholePackage;
    const auto held = PartsOf(ver);
    const auto offered = PartsOf(newVer.ver);
    if (held[0] < offered[0]) return HotUpdateType::WholePackage;
    // Arrays compare part by part as numbers, so "1.9.0" to "1.10.0" is Optional, which a
    // comparison of text would miss. "1.2.0" to "2.0.0" has already returned WholePackage, and
    // "2.0.0" to "1.9.9" gives None.
    return held < offered ? HotUpdateType::Optional : HotUpdateType::None;
}

std::shared_ptr<ABInfo> VerInfo::GetABDownLoadInfo(const std::string& fileName) const {
    return ABInfo::Find(files, fileName);
}

void VerInfo::Save(const std::shared_ptr<ABInfo>& ab) {
    if (!ab) return;
    if (const auto held = GetABDownLoadInfo(ab->fileName)) {
        // Copied into the existing entry, so that whoever holds a pointer to it sees the new
        // values and its position stays the same.
        held->CopyFrom(*ab);
    } else {
        files.push_back(ab);
    }
}

void VerInfo::KeepOnlyFilesOf(const VerInfo& other) {
    if (&other == this) return;
    const Index named = IndexOf(other.files);
    std::erase_if(files, [&](const auto& entry) { return !named.contains(entry->fileName); });
}

void VerInfo::TakeChildGameFilesOf(const VerInfo& other) {
    if (&other == this) return;
    const Index named = IndexOf(other.files);
    // Carried entries stay whether or not `other` names them; only child-game entries can be
    // dropped here.
    std::erase_if(files,
                  [&](const auto& entry) { return !entry->isCarry && !named.contains(entry->fileName); });
    for (const auto& entry : other.files) {
        if (!entry->isCarry) Save(entry);
    }
}

std::string VerInfo::ToString() const {
    // Everything but the entries, which go between the brackets of an empty "files" at the end.
    Value::Map head;
    // `Fields` is not const because reading a record uses it too; this callback only reads.
    const_cast<VerInfo&>(*this).Fields([&head](const char* key, const auto& field) {
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, ABInfo::List>) {
            head.emplace_back(key, Value::List());
        } else {
            head.emplace_back(key, Json::ToValue(field));
        }
    });
    std::string text = Json::Write(head);
    // The splice works only if `files` is written last and empty. Otherwise the plain writer does
    // the whole job. Cutting two characters turns `"files":[]}` into `"files":[`, ready for the
    // entries.
    if (!text.ends_with("[]}")) return Json::WriteRecord(*this);
    text.resize(text.size() - 2);

    // Texts are kept by position, so removing an entry shifts those behind it and their texts are
    // made again. This const method writes to the cache, so calls on one list must not overlap.
    mTexts.resize(files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        if (i > 0) text += ',';
        const ABInfo* entry = files[i].get();
        if (!entry) {
            text += "null";
            continue;
        }
        EntryText& kept = mTexts[i];
        // `Save` changes entries in place, so the same pointer does not mean the same content. The
        // fields are compared with a clone taken when the text was made.
        if (!kept.entry || !kept.entry->HasFieldsOf(*entry)) kept = {entry->Clone(), entry->ToString()};
        text += kept.text;
    }
    return text += "]}";
}

}  // namespace felt
