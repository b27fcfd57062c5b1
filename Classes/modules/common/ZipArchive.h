#pragma once
#include <memory>
#include <string>

namespace fightNS {

// One zip archive read with minizip, from a file or from bytes in memory (through I/O
// callbacks of our own, since the library has no memory stream). Entries are visited in
// archive order with first() and next(). Not shared between threads.
class ZipArchive {
public:
    enum class Copy { Done, OpenFailed, CreateFailed, ReadFailed };

    static constexpr size_t kNameLimit = 511;

    // Null when the archive cannot be opened.
    static std::unique_ptr<ZipArchive> openFile(const std::string& path);
    static std::unique_ptr<ZipArchive> openMemory(std::string bytes);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // The entry count; -1 when the archive's global information cannot be read.
    long count() const;
    bool first();
    bool next();
    // The current entry's name; false when its information cannot be read or the name is
    // longer than kNameLimit.
    bool currentName(std::string& name);

    // Writes the current entry to `target` in blocks of `block` bytes, under a temporary name
    // that is renamed when the entry is whole: a failure leaves no half file and keeps a file
    // that was there. `readError` gets the library's code of a failed read.
    Copy extractCurrent(const std::string& target, size_t block, int& readError);

    // A name that may be written under a folder: a data name (not empty, not absolute, no drive
    // letter, no ".." segment) with no "\\".
    static bool safeEntryName(const std::string& name);

    // The bytes of an archive opened from memory, read by the I/O callbacks.
    struct Memory;

private:
    ZipArchive(void* handle, std::unique_ptr<Memory> memory);

    void* m_zip;  // null for an archive without entries
    std::unique_ptr<Memory> m_memory;
};

}  // namespace fightNS
