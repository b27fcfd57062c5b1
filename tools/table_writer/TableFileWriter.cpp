/*
 * Builds a table file in memory and stores it enciphered. The data passes through three stages:
 * plainBytes lays out head, records, extra and trailing bytes, encipherInPlace runs TEA over the
 * whole blocks, and writeBytes puts the result on disk. RecordBytes fills single records, which
 * addRecord appends to the file's flat record bytes. Values set in the head are written as given,
 * without being checked against the data, so a head may contradict what follows it.
 */
#include "TableFileWriter.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "comm/FrameKey.h"

namespace table_writer {
namespace {

// TEA as the server's frames use it: 32 rounds, delta 0x9E3779B9, words (y, z).
constexpr uint32_t kDelta = 0x9E3779B9u;

// Each round changes y from z and then z from the new y, so the two lines cannot be swapped. The
// arithmetic relies on unsigned 32-bit wrap-around.
void teaEncipher(uint32_t& y, uint32_t& z, const uint32_t k[4]) {
    uint32_t sum = 0;
    for (int round = 0; round < 32; ++round) {
        sum += kDelta;
        y += ((z << 4) + k[0]) ^ (z + sum) ^ ((z >> 5) + k[1]);
        z += ((y << 4) + k[2]) ^ (y + sum) ^ ((y >> 5) + k[3]);
    }
}

void teaDecipher(uint32_t& y, uint32_t& z, const uint32_t k[4]) {
    // The sum the enciphering ends on: 32 times the delta, cut to 32 bits, which is 0xC6EF3720.
    uint32_t sum = kDelta << 5;
    for (int round = 0; round < 32; ++round) {
        // The rounds are undone backwards: z changed last, from the finished y, so it has to be
        // restored before y can be.
        z -= ((y << 4) + k[2]) ^ (y + sum) ^ ((y >> 5) + k[3]);
        y -= ((z << 4) + k[0]) ^ (z + sum) ^ ((z >> 5) + k[1]);
        sum -= kDelta;
    }
}

// Each byte is widened before its shift, since a plain byte would be promoted to a signed int and
// could overflow at 24 bits. The caller makes sure that four bytes exist from `at`.
uint32_t wordAt(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

void putWord(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * i));
}

// Each block is worked on alone, without chaining, so equal plain blocks give equal stored ones.
// With 20 bytes, the blocks at 0 and 8 are changed and the last 4 bytes stay as they are. The test
// adds to `at` because size() - 8 would wrap for a buffer under 8 bytes.
template <typename Cipher>
void eachBlock(std::vector<uint8_t>& bytes, Cipher cipher) {
    const uint32_t* key = FrameKey::words();
    for (size_t at = 0; at + 8 <= bytes.size(); at += 8) {
        uint32_t y = wordAt(bytes, at), z = wordAt(bytes, at + 4);
        cipher(y, z, key);
        putWord(bytes, at, y);
        putWord(bytes, at + 4, z);
    }
}

// For "out/a/t.bin" this makes "out" and then "out/a"; the part after the last slash is the file
// and is left alone. The search starts at 1 so that the leading slash of an absolute path does not
// yield an empty directory name.
bool makeParents(const std::string& path) {
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        const std::string dir = path.substr(0, slash);
        struct stat st;
        if (::stat(dir.c_str(), &st) != 0 && ::mkdir(dir.c_str(), 0755) != 0) return false;
    }
    return true;
}

}  // namespace

// The four bytes must lie inside the record: putWord does not check, while text and fill throw
// std::out_of_range past the end.
RecordBytes& RecordBytes::i32(size_t offset, int32_t value) {
    putWord(bytes_, offset, static_cast<uint32_t>(value));
    return *this;
}

RecordBytes& RecordBytes::f32(size_t offset, float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    putWord(bytes_, offset, bits);
    return *this;
}

RecordBytes& RecordBytes::text(size_t offset, size_t width, const std::string& value) {
    for (size_t i = 0; i < width; ++i) bytes_.at(offset + i) = i < value.size() ? uint8_t(value[i]) : 0;
    return *this;
}

RecordBytes& RecordBytes::fill(size_t offset, size_t width, uint8_t value) {
    for (size_t i = 0; i < width; ++i) bytes_.at(offset + i) = value;
    return *this;
}

void TableFile::addRecord(const RecordBytes& record) {
    records.insert(records.end(), record.bytes().begin(), record.bytes().end());
}

size_t headSizeFor(const TableFile& file) {
    if (file.version <= 3) return 56;
    if (file.version == 4) return 96;
    if (file.version == 5) return 132;
    // A negative offset counts as 0, because the cast would otherwise turn it into a huge size.
    return file.dataOffset < 0 ? 0 : static_cast<size_t>(file.dataOffset);
}

std::vector<uint8_t> plainBytes(const TableFile& file) {
    const size_t headSize = headSizeFor(file);
    // The head fields reach offset 140; a shorter head (data offset 136, say) is overlaid by
    // the records, exactly as a reader sees it.
    std::vector<uint8_t> head(headSize > 140 ? headSize : 140, 0);
    // A count that was set wins even when it disagrees with the records. Otherwise only whole
    // records count: 100 bytes at a unit of 24 give 4. A unit of 0 or less gives 0 and avoids the
    // division.
    const int32_t count =
        file.count ? *file.count : (file.unit > 0 ? int32_t(file.records.size() / size_t(file.unit)) : 0);
    putWord(head, 0, uint32_t(file.magic));
    putWord(head, 4, uint32_t(file.version));
    putWord(head, 8, uint32_t(file.unit));
    putWord(head, 12, uint32_t(count));
    // At most bytes 16 to 46 are filled, so byte 47 of the head stays zero and ends the name.
    for (size_t i = 0; i < 31 && i < file.name.size(); ++i) head[16 + i] = uint8_t(file.name[i]);
    if (file.version >= 6) {
        putWord(head, 132, uint32_t(file.dataOffset));
        putWord(head, 136, uint32_t(file.buff ? *file.buff : int32_t(file.extra.size())));
    }
    std::vector<uint8_t> payload(file.records);
    payload.insert(payload.end(), file.extra.begin(), file.extra.end());
    payload.insert(payload.end(), file.trailing.begin(), file.trailing.end());
    // Records start at the data offset even when it lies inside the 140 head bytes: they then
    // cover the head fields there, exactly as a reader of the file sees them.
    std::vector<uint8_t> out(head);
    // Grown first so that the copy fits, then cut to the true length. With a head of 56 and 20
    // payload bytes, the buffer starts at 140, the payload covers 56 to 75, and the cut leaves 76.
    // With a head of 140 and 48 payload bytes it grows to 188 and the cut changes nothing.
    if (out.size() < headSize + payload.size()) out.resize(headSize + payload.size());
    if (!payload.empty()) std::memcpy(out.data() + headSize, payload.data(), payload.size());
    out.resize(headSize + payload.size());
    if (file.truncateTo < out.size()) out.resize(file.truncateTo);
    return out;
}

// Any truncation has happened before the cipher runs, so the block grid follows the shortened
// length: a file cut to 150 bytes has 144 enciphered and 6 plain.
std::vector<uint8_t> fileBytes(const TableFile& file) {
    std::vector<uint8_t> bytes = plainBytes(file);
    encipherInPlace(bytes);
    return bytes;
}

void encipherInPlace(std::vector<uint8_t>& bytes) { eachBlock(bytes, teaEncipher); }
void decipherInPlace(std::vector<uint8_t>& bytes) { eachBlock(bytes, teaDecipher); }

bool writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    if (!makeParents(path)) return false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first in the condition so that the file is closed even after a short write. Its
    // result counts too, since buffered bytes may only fail to reach the disk then.
    return std::fclose(f) == 0 && ok;
}

bool writeTableFile(const std::string& path, const TableFile& file) { return writeBytes(path, fileBytes(file)); }

// The record sizes are not compared with `unit`. The count comes from the total of bytes, so
// records of another size would shift every later one.
TableFile simpleTable(int32_t unit, const std::vector<RecordBytes>& records, const std::string& name) {
    TableFile file;
    file.unit = unit;
    file.name = name;
    for (const RecordBytes& r : records) file.addRecord(r);
    return file;
}

}  // namespace table_writer
