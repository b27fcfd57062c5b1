#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Fixture tables for the record tests. Rows are composed byte by byte at the offsets of the
// file format (not through the record structures), written as enciphered table files into a
// scratch directory put first among the search paths, and read back through the table store.
namespace records_test {

class RawRecord {
public:
    explicit RawRecord(size_t size) : bytes_(size, 0) {}

    RawRecord& i32(size_t offset, int32_t v) { return put(offset, &v, 4); }
    RawRecord& u32(size_t offset, uint32_t v) { return put(offset, &v, 4); }
    RawRecord& f32(size_t offset, float v) { return put(offset, &v, 4); }
    // Text without its terminator when it fills `width`.
    RawRecord& text(size_t offset, size_t width, const std::string& s) {
        EXPECT_LE(s.size(), width) << "fixture text too long";
        return put(offset, s.data(), s.size() < width ? s.size() : width);
    }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    RawRecord& put(size_t offset, const void* p, size_t n) {
        EXPECT_LE(offset + n, bytes_.size()) << "fixture field beyond the record";
        if (offset + n <= bytes_.size()) std::memcpy(bytes_.data() + offset, p, n);
        return *this;
    }
    std::vector<uint8_t> bytes_;
};

// A scratch directory with an "excelData" folder, first among the search paths while alive.
class FixtureDir {
public:
    FixtureDir();
    ~FixtureDir();
    FixtureDir(const FixtureDir&) = delete;
    FixtureDir& operator=(const FixtureDir&) = delete;

    // Writes "excelData/<table>.bin" holding `rows`, each `recordSize` bytes.
    void write(const std::string& table, size_t recordSize, const std::vector<RawRecord>& rows) const;
    // The name the holders load: "excelData/<table>.bin".
    static std::string tableName(const std::string& table) { return "excelData/" + table + ".bin"; }

private:
    std::string root_;
    std::vector<std::string> savedPaths_;
};

// One field or derived value that a feature reads, rendered as text, with its expected text.
struct FieldCase {
    std::string name;
    std::function<std::string()> actual;
    std::string expected;
};

inline void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

inline std::string caseName(const ::testing::TestParamInfo<FieldCase>& info) {
    std::string out;
    for (char c : info.param.name) out += (isalnum(static_cast<unsigned char>(c)) ? c : '_');
    return out;
}

template <typename T>
std::string str(T v) { return std::to_string(v); }
inline std::string str(const std::string& s) { return s; }

}  // namespace records_test
