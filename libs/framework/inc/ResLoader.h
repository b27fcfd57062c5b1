#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>

#include "comm/TeaCipher.h"  // sg_decrypt: one block under the table key (the frame key)
#include "engine/Data.h"
#include "engine/FileUtils.h"

// Reader of the enciphered configuration-table files: a head, then fixed-size records, the
// whole file TEA-enciphered block by block under the frame key (a tail under 8 bytes in plain).
// Every failure is a negative code; head rejections print one line each. The loader keeps no
// state between calls. It never reads past the file nor writes past the caller's buffer: a
// head whose records do not fit in the file is refused (-3), also for the versions whose size
// the format leaves unchecked and when a 32-bit product of the size check wraps; extra bytes a
// head names but the file lacks fail the load with -6.

constexpr int32_t TRES_FILE_MAGIC = 0x5345534D;  // "MSES" in file order
constexpr int RES_HEAD_V3_SIZE = 56;
constexpr int RES_HEAD_V4_SIZE = 96;
constexpr int RES_HEAD_V5_SIZE = 132;

// Return codes of the loader.
constexpr int RES_ERR_NULL = -11;        // a required pointer or path is null
constexpr int RES_ERR_READ = -2;         // missing, empty, or too short for its head
constexpr int RES_ERR_HEAD = -3;         // the head failed trl_check_head
constexpr int RES_ERR_UNIT = -5;         // the file's record size is below the caller's
constexpr int RES_ERR_BUFFER = -6;       // the caller's buffer cannot hold the records (or memory ran out)
constexpr int RES_ERR_NAME = -7;         // the name check failed

#pragma pack(push, 1)
struct tagTResHead {
    int32_t iMagic;
    int32_t iVersion;
    int32_t iUnit;
    int32_t iCount;
    char szName[32];
    char reserved48[8];
    char reserved56[76];
};

struct tagTResHeadExt {
    int32_t iDataOffset;
    int32_t iBuff;
};

struct tagTResHeadAll {
    tagTResHead stResHead;
    tagTResHeadExt stResHeadExt;
};
#pragma pack(pop)

static_assert(sizeof(tagTResHead) == 132, "table head");
static_assert(sizeof(tagTResHeadAll) == 140, "table head with extension");

// Deciphers every whole 8-byte block of `data` in place; a tail under 8 bytes stays as it is.
void decode_file_data(cocos2d::Data* data);

// Reads and deciphers the file, then fills `head` (zeroed first) as the version says.
// 0; -11 for a null argument; -2 when the file cannot be read or is too short for its head.
int trl_read_resheadAll(const char* path, tagTResHeadAll* head);

// As above, copying only the 132-byte stResHead part to `out`.
int trl_read_reshead(const char* path, void* out);

// Validates a head against the size of its file: 0 or -1, with one printed line per rejection.
int trl_check_head(tagTResHeadAll* head, int fileSize);

// Loads every record of the file at `path` into `buffer`, each cut to `recordSize` bytes, then
// a version-7 file's extra bytes. Returns the record count or a negative code. `name` may be
// null; bit 0 of `flags` set skips the name check.
int trl_specail_load(void* buffer, int bufferSize, int recordSize, const char* path, const char* name, int flags);

namespace res_loader_detail {

// The deciphered file and its checked head, read once for a typed load.
struct CheckedFile {
    cocos2d::Data data;
    tagTResHeadAll head;
};

// Reads, deciphers and checks the file for records of `recordSize` bytes held in a buffer of
// exactly the records (no room for extra bytes). 0 or a negative code.
int openForRecords(const char* path, int recordSize, CheckedFile& file);

// Copies `count` records of `recordSize` bytes from the checked file into `out`.
void copyRecords(const CheckedFile& file, int recordSize, void* out);

}  // namespace res_loader_detail

// Typed load used by every holder. `*records` receives an array (array new) of `*count`
// records, owned by the caller; on a failure `*count` is 0 and `*records` is null or an
// array the caller frees. The head is checked against the file before anything is
// allocated, so a negative or oversized count never reaches the allocation. 0 or a negative code.
template <typename T>
int LoadTemplateCfg(const char* path, T** records, int* count) {
    if (!path || !records || !count) return RES_ERR_NULL;
    *count = 0;
    *records = nullptr;
    res_loader_detail::CheckedFile file;
    int rc = res_loader_detail::openForRecords(path, static_cast<int>(sizeof(T)), file);
    if (rc < 0) return rc;
    const int n = file.head.stResHead.iCount;
    T* block = new (std::nothrow) T[static_cast<size_t>(n)];
    if (!block) return RES_ERR_BUFFER;
    *records = block;
    res_loader_detail::copyRecords(file, static_cast<int>(sizeof(T)), block);
    *count = n;
    return 0;
}

// A holder's record array, shared with the holder's copies and freed with the last of them,
// so a copy's records stay valid when its source loads again.
template <typename T>
using TableRecordArray = std::shared_ptr<T[]>;

// A holder's reload: lets go of its old records, then loads `path` in their place, `*records`
// and `*count` viewing the new array that `owner` now holds. Same results as LoadTemplateCfg;
// on a failure the holder is empty.
template <typename T>
int ReloadTemplateCfg(const std::string& path, TableRecordArray<T>& owner, T** records, int* count) {
    owner.reset();
    *records = nullptr;
    *count = 0;
    T* block = nullptr;
    int n = 0;
    const int rc = LoadTemplateCfg<T>(path.c_str(), &block, &n);
    owner.reset(block);
    if (rc < 0) {
        owner.reset();
        return rc;
    }
    *records = block;
    *count = n;
    return 0;
}

// The same for `name` ("excelData/Chinese.bin") resolved through the search paths.
template <typename T>
int ReloadTemplateCfg(const char* name, TableRecordArray<T>& owner, T** records, int* count) {
    return ReloadTemplateCfg<T>(cocos2d::FileUtils::getInstance()->fullPathForFilename(name ? name : ""), owner, records, count);
}
