#pragma once

#include <cstdint>
#include <string>

#include "platform/Sdk.h"

namespace felt {

// The request and the answer of a desktop's file dialog.
struct OpenFileName {
    int32_t structSize = 0;
    void* dlgOwner = nullptr;
    void* instance = nullptr;
    std::string filter;
    std::string customFilter;
    int32_t maxCustFilter = 0;
    int32_t filterIndex = 0;
    std::string file;
    int32_t maxFile = 0;
    std::string fileTitle;
    int32_t maxFileTitle = 0;
    std::string initialDir;
    std::string title;
    int32_t flags = 0;
    int16_t fileOffset = 0;
    int16_t fileExtension = 0;
    std::string defExt;
    void* custData = nullptr;
    void* hook = nullptr;
    std::string templateName;
    void* reservedPtr = nullptr;
    int32_t reservedInt = 0;
    int32_t flagsEx = 0;
};

// Neither the phone nor the Linux desktop has one.
class FileDialogSdk : public Sdk<FileDialogSdk> {
public:
    static constexpr const char* kName = "save-file dialog";

    virtual bool AskForFile(OpenFileName& record) = 0;
};

namespace LocalDialog {

// True when the user confirmed a file, which is then in `file` and `fileTitle`. Throws without a dialog.
inline bool GetSaveFileName(OpenFileName& record) {
    return FileDialogSdk::Get().AskForFile(record);
}

}  // namespace LocalDialog

}  // namespace felt
