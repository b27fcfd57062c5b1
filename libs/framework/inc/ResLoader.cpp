#include "inc/ResLoader.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/FileUtils.h"

namespace {

constexpr int kFirstHeadPart = 56;     // magic to the end of the 8 reserved bytes
constexpr int kExtendedHeadPart = 136; // versions 6 and later: up to iBuff
constexpr int kFullHead = static_cast<int>(sizeof(tagTResHeadAll));

// Reads and deciphers a whole file; false when it cannot be read, is empty, or is too large
// for the format's 32-bit sizes.
bool readDeciphered(const char* path, cocos2d::Data& data) {
    data = cocos2d::FileUtils::getInstance()->getDataFromFile(path);
    if (data.isNull() || data.getSize() > INT32_MAX) return false;
    decode_file_data(&data);
    return true;
}

// Fills a zeroed head from deciphered bytes; -2 when the file is shorter than what is copied.
int fillHead(const unsigned char* bytes, int size, tagTResHeadAll* head) {
    std::memset(head, 0, sizeof(*head));
    if (size < kFirstHeadPart) return RES_ERR_READ;
    std::memcpy(head, bytes, kFirstHeadPart);
    const int version = head->stResHead.iVersion;
    if (version <= 3) {
        head->stResHeadExt.iDataOffset = RES_HEAD_V3_SIZE;
    } else if (version == 4) {
        head->stResHeadExt.iDataOffset = RES_HEAD_V4_SIZE;
    } else if (version == 5) {
        head->stResHeadExt.iDataOffset = RES_HEAD_V5_SIZE;
    } else {
        if (size < kExtendedHeadPart) return RES_ERR_READ;
        std::memcpy(head, bytes, kExtendedHeadPart);
        // iBuff comes from the file only when the head reaches that far.
        const int more = head->stResHeadExt.iDataOffset < kFullHead ? head->stResHeadExt.iDataOffset : kFullHead;
        if (more > kExtendedHeadPart) {
            if (size < more) return RES_ERR_READ;
            std::memcpy(head, bytes, static_cast<size_t>(more));
        }
    }
    return 0;
}

int64_t extraBytes(const tagTResHeadAll& head) { return head.stResHeadExt.iBuff > 0 ? head.stResHeadExt.iBuff : 0; }

// Where the records end in the file.
int64_t recordsEnd(const tagTResHeadAll& head) {
    return static_cast<int64_t>(head.stResHeadExt.iDataOffset) +
           static_cast<int64_t>(head.stResHead.iUnit) * head.stResHead.iCount;
}

// The size checks of the format use 32-bit products; done unsigned so a wrap is defined.
int32_t product32(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

int32_t sum32(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

int checkFixedHead(const char* line, int headSize, const tagTResHead& h, int fileSize) {
    if (sum32(headSize, product32(h.iUnit, h.iCount)) != fileSize) {
        printf(line, headSize, h.iUnit, h.iCount, fileSize);
        return -1;
    }
    return 0;
}

// Everything a load checks before it touches the caller's memory. Extra bytes that the head
// names but the file lacks (versions whose size check leaves iBuff out) cannot be copied: the
// load fails as for a buffer that cannot hold them.
int checkLoad(const tagTResHeadAll& head, int recordSize, int64_t bufferSize, int fileSize) {
    if (head.stResHead.iUnit < recordSize) return RES_ERR_UNIT;
    const int64_t extra = extraBytes(head);
    if (extra + static_cast<int64_t>(recordSize) * head.stResHead.iCount > bufferSize) return RES_ERR_BUFFER;
    if (recordsEnd(head) + extra > fileSize) return RES_ERR_BUFFER;
    return 0;
}

void copyAll(const unsigned char* bytes, const tagTResHeadAll& head, int recordSize, unsigned char* out) {
    const int unit = head.stResHead.iUnit;
    const int count = head.stResHead.iCount;
    const unsigned char* from = bytes + head.stResHeadExt.iDataOffset;
    if (unit == recordSize) {
        std::memcpy(out, from, static_cast<size_t>(unit) * static_cast<size_t>(count));
    } else {
        for (int i = 0; i < count; ++i) {
            std::memcpy(out + static_cast<size_t>(i) * recordSize, from + static_cast<size_t>(i) * unit,
                        static_cast<size_t>(recordSize));
        }
    }
    if (head.stResHeadExt.iBuff > 0) {
        std::memcpy(out + static_cast<size_t>(recordSize) * count, from + static_cast<size_t>(unit) * count,
                    static_cast<size_t>(head.stResHeadExt.iBuff));
    }
}

// A stored name that fills its field has no terminator; compare within the field only.
bool sameName(const char* name, const char (&stored)[32]) {
    const size_t len = strnlen(stored, sizeof(stored));
    return std::strlen(name) == len && std::memcmp(name, stored, len) == 0;
}

}  // namespace

void decode_file_data(cocos2d::Data* data) {
    if (!data || data->isNull()) return;
    tea_decipher_bytes(data->getBytes(), static_cast<size_t>(data->getSize()));
}

int trl_read_resheadAll(const char* path, tagTResHeadAll* head) {
    if (!path || !head) return RES_ERR_NULL;
    cocos2d::Data data;
    if (!readDeciphered(path, data)) return RES_ERR_READ;
    return fillHead(data.getBytes(), static_cast<int>(data.getSize()), head);
}

int trl_read_reshead(const char* path, void* out) {
    if (!path || !out) return RES_ERR_NULL;
    tagTResHeadAll head;
    std::memset(&head, 0, sizeof(head));
    const int rc = trl_read_resheadAll(path, &head);
    std::memcpy(out, &head.stResHead, sizeof(head.stResHead));
    return rc;
}

int trl_check_head(tagTResHeadAll* pstHead, int fileSize) {
    // A null head is a caller's bug: stop in every build type, naming the condition.
    if (!pstHead) {
        std::fprintf(stderr, "Assertion failed: pstHead in %s:%d\n", __FILE__, __LINE__);
        std::abort();
    }
    const tagTResHead& h = pstHead->stResHead;
    const tagTResHeadExt& ext = pstHead->stResHeadExt;
    if (h.iMagic != TRES_FILE_MAGIC) {
        printf("error: TRES_FILE_MAGIC(%d) != pstHead->stResHead.iMagic(%d)\n", TRES_FILE_MAGIC, h.iMagic);
        return -1;
    }
    if (h.iUnit <= 0) {
        printf("error: pstHead->stResHead.iUnit(%d) <= 0\n", h.iUnit);
        return -1;
    }
    if (h.iCount < 0) {
        printf("pstHead->stResHead.iCount(%d) < 0\n", h.iCount);
        return -1;
    }
    switch (h.iVersion) {
        case 3:
            if (checkFixedHead("error: RES_HEAD_V3_SIZE(%d) + pstHead->stResHead.iUnit(%d) * "
                               "pstHead->stResHead.iCount(%d)            != iData(%d)\r\n",
                               RES_HEAD_V3_SIZE, h, fileSize) != 0)
                return -1;
            break;
        case 4:
            if (checkFixedHead("error: RES_HEAD_V4_SIZE(%d) + pstHead->stResHead.iUnit(%d) * "
                               "pstHead->stResHead.iCount(%d)            != iData(%d)\r\n",
                               RES_HEAD_V4_SIZE, h, fileSize) != 0)
                return -1;
            break;
        case 5:
            if (checkFixedHead("error: RES_HEAD_V5_SIZE(%d) + pstHead->stResHead.iUnit(%d) * "
                               "pstHead->stResHead.iCount(%d)            != iData(%d)\r\n",
                               RES_HEAD_V5_SIZE, h, fileSize) != 0)
                return -1;
            break;
        case 6:
            if (checkFixedHead("error: pstHead->stResHeadExt.iDataOffset(%d) + pstHead->stResHead.iUnit(%d) * "
                               "pstHead->stResHead.iCount(%d)            != iData(%d)\r\n",
                               ext.iDataOffset, h, fileSize) != 0)
                return -1;
            break;
        case 7: {
            const int32_t expected = sum32(sum32(ext.iDataOffset, ext.iBuff), product32(h.iUnit, h.iCount));
            if (static_cast<uint32_t>(fileSize) - static_cast<uint32_t>(expected) >= 4u) {
                printf("error: pstHead->stResHeadExt.iDataOffset(%d) + pstHead->stResHeadExt.iBuff(%d) + "
                       "pstHead->stResHead.iUnit(%d) * pstHead->stResHead.iCount(%d)            != iData(%d)\r\n",
                       ext.iDataOffset, ext.iBuff, h.iUnit, h.iCount, fileSize);
                return -1;
            }
            break;
        }
        default:
            break;
    }
    // The checks above are 32-bit and skip some versions; the records must still lie inside
    // the file before anything is copied from it (missing extra bytes fail the load instead).
    const int64_t end = recordsEnd(*pstHead);
    if (ext.iDataOffset < 0 || end > fileSize) {
        printf("error: data region of %lld bytes from offset %d exceeds the file size %d\n",
               static_cast<long long>(end - ext.iDataOffset), ext.iDataOffset, fileSize);
        return -1;
    }
    return 0;
}

int trl_specail_load(void* buffer, int bufferSize, int recordSize, const char* path, const char* name, int flags) {
    if (!buffer || !path) return RES_ERR_NULL;
    if (recordSize <= 0) return RES_ERR_UNIT;
    cocos2d::Data data;
    if (!readDeciphered(path, data)) return RES_ERR_READ;
    const int fileSize = static_cast<int>(data.getSize());
    tagTResHeadAll head;
    if (fillHead(data.getBytes(), fileSize, &head) != 0) return RES_ERR_READ;
    if (trl_check_head(&head, fileSize) != 0) return RES_ERR_HEAD;
    if (name && (flags & 1) == 0 && !sameName(name, head.stResHead.szName)) return RES_ERR_NAME;
    const int rc = checkLoad(head, recordSize, bufferSize, fileSize);
    if (rc < 0) return rc;
    copyAll(data.getBytes(), head, recordSize, static_cast<unsigned char*>(buffer));
    return head.stResHead.iCount;
}

namespace res_loader_detail {

int openForRecords(const char* path, int recordSize, CheckedFile& file) {
    if (!path) return RES_ERR_NULL;
    if (!readDeciphered(path, file.data)) return RES_ERR_READ;
    const int fileSize = static_cast<int>(file.data.getSize());
    if (fillHead(file.data.getBytes(), fileSize, &file.head) != 0) return RES_ERR_READ;
    if (trl_check_head(&file.head, fileSize) != 0) return RES_ERR_HEAD;
    // The buffer holds exactly the records: no room for a version-7 file's extra bytes.
    return checkLoad(file.head, recordSize, static_cast<int64_t>(recordSize) * file.head.stResHead.iCount, fileSize);
}

void copyRecords(const CheckedFile& file, int recordSize, void* out) {
    copyAll(file.data.getBytes(), file.head, recordSize, static_cast<unsigned char*>(out));
}

}  // namespace res_loader_detail
