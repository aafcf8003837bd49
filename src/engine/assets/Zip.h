#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/DateTime.h"

struct zip;

namespace felt::engine {

// An open ZIP archive. It keeps reading the file that it opened, even after that is replaced. Any thread.
class ZipReader {
public:
    explicit ZipReader(zip* archive);

    // Null when the file is missing or is no archive.
    static std::shared_ptr<ZipReader> Open(const std::string& path);

    const std::vector<std::string>& Names() const { return mNames; }

    // The entry at that place in `Names`. Throws when it is damaged or absurdly large.
    std::string Read(size_t index);

private:
    std::unique_ptr<zip, void (*)(zip*)> mArchive;
    std::vector<std::string> mNames;
    std::mutex mMutex;
};

struct ZipEntry {
    std::string name;
    std::string bytes;
};

// The bytes of an archive, which depend on the arguments alone. `level` is deflate's; 0 stores the entries
// as they are. Throws when a name comes twice. Any thread.
std::string WriteZip(const std::vector<ZipEntry>& entries, int level = 0,
                     const DateTime& date = {2000, 1, 1, 12});

}  // namespace felt::engine
