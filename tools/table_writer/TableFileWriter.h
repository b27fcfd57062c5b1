#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Makes configuration-table files: a head of any version, records, optional extra bytes, the
// whole enciphered block by block (a tail under 8 bytes in plain) under the frame key. Every
// head field can be set to a lie, so tests can build the damaged files the loader must refuse.
namespace table_writer {

// One record's bytes, filled field by field at the offsets of the file format.
class RecordBytes {
public:
    explicit RecordBytes(size_t size) : bytes_(size, 0) {}

    RecordBytes& i32(size_t offset, int32_t value);
    RecordBytes& f32(size_t offset, float value);
    // Copies at most `width` bytes of `text`, zero-filling the rest of the field; a text of
    // exactly `width` bytes is stored without a terminator.
    RecordBytes& text(size_t offset, size_t width, const std::string& value);
    RecordBytes& fill(size_t offset, size_t width, uint8_t value);

    const std::vector<uint8_t>& bytes() const { return bytes_; }
    size_t size() const { return bytes_.size(); }

private:
    std::vector<uint8_t> bytes_;
};

struct TableFile {
    int32_t magic = 0x5345534D;
    int32_t version = 7;
    int32_t unit = 0;          // record stride in the file
    std::optional<int32_t> count;  // unset: records.size() / unit
    std::string name;          // szName, at most 31 bytes kept
    int32_t dataOffset = 140;  // versions 6 and later; the head is zero-padded up to it
    std::optional<int32_t> buff;   // head field of versions 6 and later; unset: extra.size()
    std::vector<uint8_t> records;  // count * unit bytes, in file order
    std::vector<uint8_t> extra;    // stored after the records
    std::vector<uint8_t> trailing; // appended after everything (to make a file too long)
    size_t truncateTo = SIZE_MAX;  // cut the plain file to this size before enciphering

    void addRecord(const RecordBytes& record);
};

// The head a version places its records behind: 56, 96, 132, or dataOffset.
size_t headSizeFor(const TableFile& file);

// The file as stored, before and after encipherment.
std::vector<uint8_t> plainBytes(const TableFile& file);
std::vector<uint8_t> fileBytes(const TableFile& file);

// Enciphers every whole 8-byte block in place (two little-endian words each).
void encipherInPlace(std::vector<uint8_t>& bytes);
void decipherInPlace(std::vector<uint8_t>& bytes);

// Writes fileBytes(file) to `path`, creating missing directories. False on an I/O error.
bool writeTableFile(const std::string& path, const TableFile& file);
bool writeBytes(const std::string& path, const std::vector<uint8_t>& bytes);

// A well-formed version-7 file of `records`, each `unit` bytes.
TableFile simpleTable(int32_t unit, const std::vector<RecordBytes>& records, const std::string& name = "");

}  // namespace table_writer
