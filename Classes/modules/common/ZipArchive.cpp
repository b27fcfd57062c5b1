/*
 * Puts minizip behind an object that owns its handle, opened on a path or on a byte string that it
 * keeps. A caller opens the archive, moves with first() and next(), and at each stop asks for the
 * name or extracts, both of which act on the entry the handle stands on. For an archive in memory
 * the mem functions serve as minizip's file calls and share one Memory, with its bytes and read
 * position. An archive without entries is held as a null handle, which the methods test for before
 * calling the library.
 */
#include "modules/common/ZipArchive.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include <minizip/unzip.h>

#include "engine/DataFiles.h"
#include "engine/WholeFile.h"

namespace fightNS {

// The callbacks get this object as their stream. `at` stays between 0 and the size of `bytes`:
// memSeek refuses a position beyond the end and memRead stops there.
struct ZipArchive::Memory {
    std::string bytes;
    ZPOS64_T at = 0;
};

namespace {

// The memory itself becomes the stream, so nothing is allocated here and memClose has nothing to
// free.
voidpf memOpen(voidpf opaque, const void*, int mode) {
    if ((mode & ZLIB_FILEFUNC_MODE_WRITE) != 0) return nullptr;  // read only
    return opaque;
}

// A short count tells minizip that the data ended: with 10 bytes and `at` at 8, a request for 4
// copies 2, and the next one gets 0.
uLong memRead(voidpf, voidpf stream, void* buf, uLong size) {
    auto* m = static_cast<ZipArchive::Memory*>(stream);
    if (m->at >= m->bytes.size()) return 0;
    const uLong n = static_cast<uLong>(std::min<ZPOS64_T>(size, m->bytes.size() - m->at));
    std::memcpy(buf, m->bytes.data() + m->at, n);
    m->at += n;
    return n;
}

uLong memWrite(voidpf, voidpf, const void*, uLong) { return 0; }

ZPOS64_T memTell(voidpf, voidpf stream) { return static_cast<ZipArchive::Memory*>(stream)->at; }

// The position just past the last byte is allowed, as a seek from the end with offset 0 lands
// there. One byte further gives -1 and leaves `at` as it was.
long memSeek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    auto* m = static_cast<ZipArchive::Memory*>(stream);
    ZPOS64_T base = 0;
    switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET: base = 0; break;
    case ZLIB_FILEFUNC_SEEK_CUR: base = m->at; break;
    case ZLIB_FILEFUNC_SEEK_END: base = m->bytes.size(); break;
    default: return -1;
    }
    if (base + offset > m->bytes.size()) return -1;
    m->at = base + offset;
    return 0;
}

int memClose(voidpf, voidpf) { return 0; }

// The library cannot open an archive whose end record is its first byte, which is what an
// archive without entries is: an end record alone, counting no entries.
bool isEmptyArchive(const std::string& head) {
    // 22 bytes is the fixed size of an end record, and testing it first keeps the indexes in
    // range. Bytes 10 and 11 are the low and high half of the total entry count.
    return head.size() >= 22 && head.compare(0, 4, "PK\x05\x06") == 0 && head[10] == 0 && head[11] == 0;
}
int memError(voidpf, voidpf) { return 0; }

}  // namespace

ZipArchive::ZipArchive(void* handle, std::unique_ptr<Memory> memory) : m_zip(handle), m_memory(std::move(memory)) {}

// The handle is closed in the body, while m_memory still exists: closing calls memClose on that
// memory, and members are destroyed only afterwards.
ZipArchive::~ZipArchive() {
    if (m_zip != nullptr) unzClose(m_zip);
}

std::unique_ptr<ZipArchive> ZipArchive::openFile(const std::string& path) {
    unzFile z = unzOpen64(path.c_str());
    // A null handle can mean a missing file, a damaged one or an archive without entries, so the
    // first 22 bytes are read to tell the last case apart.
    if (z == nullptr) {
        FILE* f = std::fopen(path.c_str(), "rb");
        if (f == nullptr) return nullptr;
        char head[22];
        const size_t n = std::fread(head, 1, sizeof head, f);
        std::fclose(f);
        if (!isEmptyArchive(std::string(head, n))) return nullptr;
    }
    return std::unique_ptr<ZipArchive>(new ZipArchive(z, nullptr));
}

std::unique_ptr<ZipArchive> ZipArchive::openMemory(std::string bytes) {
    auto memory = std::make_unique<Memory>();
    memory->bytes = std::move(bytes);
    zlib_filefunc64_def funcs{};
    funcs.zopen64_file = memOpen;
    funcs.zread_file = memRead;
    funcs.zwrite_file = memWrite;
    funcs.ztell64_file = memTell;
    funcs.zseek64_file = memSeek;
    funcs.zclose_file = memClose;
    funcs.zerror_file = memError;
    // A bare pointer, still valid after the unique_ptr moves into the archive because the Memory
    // object itself stays where it is.
    funcs.opaque = memory.get();
    unzFile z = unzOpen2_64("memory", &funcs);
    if (z == nullptr && !isEmptyArchive(memory->bytes)) return nullptr;
    return std::unique_ptr<ZipArchive>(new ZipArchive(z, std::move(memory)));
}

long ZipArchive::count() const {
    if (m_zip == nullptr) return 0;
    unz_global_info64 info{};
    if (unzGetGlobalInfo64(m_zip, &info) != UNZ_OK) return -1;
    return static_cast<long>(info.number_entry);
}

bool ZipArchive::first() { return m_zip != nullptr && unzGoToFirstFile(m_zip) == UNZ_OK; }
bool ZipArchive::next() { return m_zip != nullptr && unzGoToNextFile(m_zip) == UNZ_OK; }

bool ZipArchive::currentName(std::string& name) {
    if (m_zip == nullptr) return false;
    char buffer[kNameLimit + 2];
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(m_zip, &info, buffer, sizeof buffer, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
    // size_filename is the full length even when the buffer was too small, so a cut-off name is
    // caught here: 511 passes, 512 is refused.
    if (info.size_filename > kNameLimit) return false;
    name.assign(buffer, static_cast<size_t>(info.size_filename));
    return true;
}

// Nothing is created until the entry opens, and commit() comes last, once the checksum is known.
// `block` must be above 0, since a read of no bytes returns 0 and would pass for the end of the
// entry.
ZipArchive::Copy ZipArchive::extractCurrent(const std::string& target, size_t block, int& readError) {
    readError = 0;
    if (m_zip == nullptr || unzOpenCurrentFile(m_zip) != UNZ_OK) return Copy::OpenFailed;
    cocos2d::WholeFile::Options options;
    options.tempSuffix = ".part";
    cocos2d::WholeFile out(target, options);
    if (!out.good()) {
        unzCloseCurrentFile(m_zip);
        return Copy::CreateFailed;
    }
    std::vector<char> buffer(block);
    Copy result = Copy::Done;
    for (;;) {
        const int n = unzReadCurrentFile(m_zip, buffer.data(), static_cast<unsigned>(buffer.size()));
        if (n < 0) {
            readError = n;
            result = Copy::ReadFailed;
            break;
        }
        if (n == 0) break;
        if (!out.write(buffer.data(), static_cast<size_t>(n))) {
            result = Copy::CreateFailed;
            break;
        }
    }
    // A damaged entry shows up as a CRC error only when it is closed.
    const int closed = unzCloseCurrentFile(m_zip);
    // The result of closing counts only for an entry copied to its end; after a failed read or
    // write the first error is kept.
    if (result == Copy::Done && closed != UNZ_OK) {
        readError = closed;
        result = Copy::ReadFailed;
    }
    if (result == Copy::Done && !out.commit()) result = Copy::CreateFailed;
    return result;
}

bool ZipArchive::safeEntryName(const std::string& name) {
    // Archives name folders with "/" alone, so a "\\" is a name made to mislead.
    return name.find('\\') == std::string::npos && cocos2d::isDataName(name);
}

}  // namespace fightNS
