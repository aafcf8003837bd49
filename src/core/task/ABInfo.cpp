#include "core/task/ABInfo.h"

#include <algorithm>

#include "base/Files.h"
#include "base/Json.h"
#include "engine/system/Application.h"

namespace felt {

std::shared_ptr<ABInfo> ABInfo::Find(const List& entries, const std::string& fileName) {
    const auto found =
        std::ranges::find_if(entries, [&](const auto& entry) { return entry->fileName == fileName; });
    return found == entries.end() ? nullptr : *found;
}

std::string ABInfo::LocalPath() const {
    return Files::PathInside(engine::Application::PersistentDataPath(), fileName);
}

bool ABInfo::IsOnDevice() const {
    return Files::IsPlainName(fileName) && Files::IsFile(LocalPath());
}

bool ABInfo::IsSame(const ABInfo& remotely) const {
    return sha1 == remotely.sha1 && (engine::Application::kIsEditor || IsOnDevice());
}

std::shared_ptr<ABInfo> ABInfo::Clone() const {
    auto copy = std::make_shared<ABInfo>();
    copy->fileName = fileName;
    copy->CopyFrom(*this);
    return copy;
}

void ABInfo::CopyFrom(const ABInfo& other) {
    sha1 = other.sha1;
    length = other.length;
    groupName = other.groupName;
    isCarry = other.isCarry;
    assets = other.assets;
}

bool ABInfo::HasFieldsOf(const ABInfo& other) const {
    return fileName == other.fileName && sha1 == other.sha1 && length == other.length &&
           groupName == other.groupName && isCarry == other.isCarry && assets == other.assets;
}

std::string ABInfo::ToString() const {
    return Json::WriteRecord(*this);
}

}  // namespace felt
