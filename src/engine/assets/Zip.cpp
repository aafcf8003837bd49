/*
 * Reads and writes ZIP archives through libzip. Opening an archive lists its entry names, and an
 * entry's data is unpacked only when Read asks for it. Writing goes into a memory source: AddEntry
 * queues the entries, zip_close compresses them, and ReadAll then copies the finished bytes out.
 * Failures become exceptions, except that Open answers with null.
 */
#include "engine/assets/Zip.h"

#include <sys/stat.h>
#include <zip.h>

#include "base/Error.h"
#include "base/Files.h"

namespace felt::engine {
namespace {

constexpr zip_uint64_t kMaxEntryBytes = 256 << 20;
constexpr zip_uint32_t kPlainFileMode = S_IFREG | 0644;

// The library would write nothing at all for an archive without entries.
std::string EmptyArchive() {
    // The signature takes 4 bytes; the other 18 are counts, sizes and offsets, which are all zero
    // when there are no entries.
    constexpr size_t kEndRecordBytes = 22;
    std::string bytes = "PK\5\6";
    bytes.resize(kEndRecordBytes);
    return bytes;
}

void AddEntry(zip* archive, const ZipEntry& entry, int level, const DateTime& date) {
    // The source only points at the entry's bytes, so the entry must stay alive and unchanged
    // until zip_close has read it.
    zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_GUESS);
    if (index < 0) {
        // Adding takes over the source only when it succeeds. A name that is already in the
        // archive fails here.
        zip_source_free(source);
        throw Error("{}: {}", entry.name, zip_strerror(archive));
    }
    // To libzip, level 0 means deflate's default level, so 0 has to choose storing instead.
    zip_set_file_compression(archive, index, level > 0 ? ZIP_CM_DEFLATE : ZIP_CM_STORE, level);
    // Unix keeps the file mode in the upper 16 bits of the attributes.
    zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, kPlainFileMode << 16);
    // Without a fixed date the current time would get into the bytes. DOS counts years from 1980
    // and seconds in twos, so 2000-01-01 packs to 20 << 9 | 1 << 5 | 1 = 10273, and earlier years
    // become 1980.
    zip_file_set_dostime(archive, index, date.hour << 11 | date.minute << 5 | date.second / 2,
                         std::max(date.year - 1980, 0) << 9 | date.month << 5 | date.day, 0);
}

std::string ReadAll(zip_source_t* source) {
    zip_stat_t stat;
    if (zip_source_stat(source, &stat) < 0 || zip_source_open(source) < 0) {
        throw Error("cannot write an archive");
    }
    std::string bytes(static_cast<size_t>(stat.size), '\0');
    zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    return bytes;
}

}  // namespace

ZipReader::ZipReader(zip* archive) : mArchive(archive, zip_discard) {
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        const char* name = zip_get_name(archive, index, 0);
        // An unreadable name still takes its place, so that positions in mNames stay equal to the
        // archive's own indices.
        mNames.emplace_back(name ? name : "");
    }
}

std::shared_ptr<ZipReader> ZipReader::Open(const std::string& path) {
    zip* archive = Files::IsFile(path) ? zip_open(path.c_str(), ZIP_RDONLY, nullptr) : nullptr;
    return archive ? std::make_shared<ZipReader>(archive) : nullptr;
}

std::string ZipReader::Read(size_t index) {
    // Threads must not use one libzip handle at the same time. The file handle below is declared
    // after the lock, so it closes before the lock is released.
    const std::lock_guard lock(mMutex);
    const std::string& name = mNames.at(index);
    zip_stat_t stat;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(mArchive.get(), index, 0),
                                                                  zip_fclose);
    if (!file || zip_stat_index(mArchive.get(), index, 0, &stat) < 0) {
        throw Error("{}: {}", name, zip_strerror(mArchive.get()));
    }
    if (stat.size > kMaxEntryBytes) throw Error("{}: too large", name);

    // The checksum is verified by the read that meets the end.
    std::string bytes(static_cast<size_t>(stat.size), '\0');
    // Asks for one byte more than the declared size: 0 means that the data ended there, 1 that it
    // goes on, and -1 that reading failed.
    char beyond = 0;
    if (zip_fread(file.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(bytes.size()) ||
        zip_fread(file.get(), &beyond, 1) != 0) {
        throw Error("{}: damaged", name);
    }
    return bytes;
}

std::string WriteZip(const std::vector<ZipEntry>& entries, int level, const DateTime& date) {
    if (entries.empty()) return EmptyArchive();
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    std::unique_ptr<zip, decltype(&zip_discard)> archive(
        zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr), zip_discard);
    if (!archive) throw Error("cannot write an archive");
    // This comes after the null check because a failed open takes no hold. Without it, zip_close
    // would free the source before ReadAll could use it.
    zip_source_keep(buffer.get());  // the archive has taken our hold on it

    for (const ZipEntry& entry : entries) AddEntry(archive.get(), entry, level, date);
    if (zip_close(archive.get()) < 0) throw Error("cannot write an archive: {}", zip_strerror(archive.get()));
    archive.release();  // closing has freed it
    return ReadAll(buffer.get());
}

}  // namespace felt::engine
