#pragma once
#include <memory>
#include <string>
#include <vector>

#include "MapDataWalkEnabel.h"

namespace mapcore_test {

// A walk grid drawn as text: '.' walkable, anything else blocked. The first line is the top
// row (the highest y), the last line is row 0, as the map is seen on screen.
inline std::string cellBytes(const std::vector<std::string>& art) {
    const int rows = static_cast<int>(art.size());
    const int columns = rows ? static_cast<int>(art[0].size()) : 0;
    std::string bytes(static_cast<size_t>(columns * rows), '\0');
    for (int y = 0; y < rows; ++y) {
        const std::string& line = art[static_cast<size_t>(rows - 1 - y)];
        for (int x = 0; x < columns; ++x) bytes[static_cast<size_t>(x + y * columns)] = line[static_cast<size_t>(x)] == '.' ? 1 : 0;
    }
    return bytes;
}

inline std::unique_ptr<fightNS::MapDataWalkEnabel> walkGrid(const std::vector<std::string>& art) {
    auto walk = std::make_unique<fightNS::MapDataWalkEnabel>();
    int width = art.empty() ? 0 : static_cast<int>(art[0].size()) * 20;
    walk->initData(cellBytes(art), width, static_cast<int>(art.size()) * 20);
    return walk;
}

}  // namespace mapcore_test
