#pragma once
#include <string>
#include <vector>

// Writes zip archives for the tests, the benchmarks and the sample data, with minizip's zip
// side. Entries go in the order given; a name ending in "/" is a directory entry.
namespace zip_writer {

struct Entry {
    std::string name;
    std::string data;
};

// False, with `error` filled, when the file cannot be written.
bool writeZip(const std::string& path, const std::vector<Entry>& entries, std::string& error);
// The archive's bytes; empty on failure.
std::string zipBytes(const std::vector<Entry>& entries);

}  // namespace zip_writer
